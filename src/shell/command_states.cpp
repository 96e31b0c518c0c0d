/*
 * Spreads a command's enabled and checked states over three menus, its tool button and its catalog
 * entry. Setters write to them together; the queries read one place back, the main menu first.
 */
#include "shell/command_states.h"

#include "shell/bars/button_bar.h"
#include "shell/bars/button_catalog.h"
#include "shell/menus.h"
#include "shell/routing/router.h"

namespace {

ButtonGroup GroupOf(int id) {
    const ButtonCatalogEntry* entry = FindCatalogEntry(id);
    return entry ? entry->group : ButtonGroup::kNone;
}

void CheckMenuItems(int id, bool check) {
    for (const Menu menu : {hMenuMain, hMenuNoDoc, hMenuPopup}) CheckMenuItem(menu, id, check);
}

}  // namespace

void EnableFrameMenuItem(int id, bool enable) {
    for (const Menu menu : {hMenuMain, hMenuNoDoc, hMenuPopup}) EnableMenuItem(menu, id, enable);
}

void SetCommandEnabled(int id, bool enable) {
    // The permission can only take away: a request to disable always stands.
    enable = enable && IsCommandAllowed(id);
    EnableFrameMenuItem(id, enable);
    SetToolButtonState(id, enable ? ButtonState::kEnabled : ButtonState::kGreyed);
    for (ButtonCatalogEntry& entry : ButtonCatalog()) {
        if (entry.command == id) entry.enabled = enable;
    }
}

bool IsCommandEnabled(int id) {
    // The catalog answers for a command that has a button but no item in the main menu; with
    // neither, the permission alone decides.
    if (HasMenuItem(hMenuMain, id)) return IsMenuItemEnabled(hMenuMain, id);
    const ButtonCatalogEntry* entry = FindCatalogEntry(id);
    return entry ? entry->enabled : IsCommandAllowed(id);
}

void CheckCommand(int id) {
    // kNone has to be left out, or checking one ungrouped command would clear the menu marks of
    // all the other ungrouped ones.
    if (const ButtonGroup group = GroupOf(id); group != ButtonGroup::kNone) {
        for (const ButtonCatalogEntry& entry : ButtonCatalog()) {
            if (entry.group == group && entry.command != id) CheckMenuItems(entry.command, false);
        }
    }
    SetToolButtonState(id, ButtonState::kDown);
    CheckMenuItems(id, true);
}

void UncheckCommand(int id) {
    // So SetCommandChecked(id, false) does nothing for a member of a group; check the member that
    // takes its place.
    if (GroupOf(id) != ButtonGroup::kNone) return;
    SetToolButtonState(id, ButtonState::kUp);
    CheckMenuItems(id, false);
}

void SetCommandChecked(int id, bool checked) { checked ? CheckCommand(id) : UncheckCommand(id); }

bool IsCommandChecked(int id) { return IsMenuItemChecked(hMenuMain, id); }
