/*
 * Replaces the Edit menu's object entry to suit the selected object. Its class decides the shape:
 * one command for a single verb, or a submenu with a command for each verb that the id range has
 * room for. Without a selected object, or for a static one, a plain entry stands there greyed.
 */
#include <fmt/format.h>

#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/strings.h"
#include "editor/objects/object_commands.h"
#include "shell/commands.h"
#include "store/lines/document_state.h"

namespace {

std::optional<ObjectClass> SelectedObjectClass() {
    const OleObjectRecord* object = doc.fObjectSelected ? doc.objects->Find(doc.nSelectedObject) : nullptr;
    if (!object || object->type == ObjectType::kStatic) return {};
    return FindObjectClass(*object);
}

MenuItem VerbItem(const ObjectClass& objectClass) {
    const std::string title = fmt::format("{} {}", EscapeMnemonics(objectClass.name), strings::kObjectItem);
    if (objectClass.verbs.size() <= 1) {
        // A class "Chart" that names no verbs gives "Edit Chart &Object".
        const std::string verb = objectClass.verbs.empty() ? strings::kEditVerb : objectClass.verbs.front();
        return {cmd::kFirstObjectVerb, fmt::format("{} {}", verb, title)};
    }
    std::vector<MenuItem> items;
    int command = cmd::kFirstObjectVerb;
    for (const std::string& verb : objectClass.verbs)
        if (command <= cmd::kLastObjectVerb) items.emplace_back(command++, verb);
    return MenuItem(title, std::move(items)).Id(cmd::kObject);
}

}  // namespace

void BuildObjectVerbMenu(Menu menu) {
    // The entry for a single verb has that verb's id.
    const int current = HasMenuItem(menu, cmd::kObject) ? cmd::kObject : cmd::kFirstObjectVerb;
    const std::optional<ObjectClass> objectClass = SelectedObjectClass();
    const MenuItem item = objectClass ? VerbItem(*objectClass) : MenuItem(cmd::kObject, strings::kObjectItem);
    // The plain entry is replaced only when its text differs, so repeated calls without an object
    // do not rebuild it.
    if (objectClass || GetMenuItemText(menu, current) != item.text) ReplaceMenuItem(menu, current, item);
    EnableMenuItem(menu, item.id, objectClass.has_value());
}
