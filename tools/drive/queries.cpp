/*
 * Answers a script's questions about what the program shows, as JSON text. Query takes the name
 * off the line and passes the rest to the handler found in kQueries, which takes off its own
 * arguments. What is then left is the value that Driver expects, so a handler must take exactly
 * what belongs to it. An empty Answer means that there is no such thing to ask about, unlike the
 * JSON null, which is a value that a script can expect.
 */
#include "drive/queries.h"

#include <map>

#include "base/charset.h"
#include "drive/json.h"
#include "platform/automation/automation.h"
#include "shell/bars/status_line.h"
#include "store/lines/line_store.h"

namespace {

using Answer = std::optional<std::string>;

std::string JsonBool(bool value) { return value ? "true" : "false"; }

std::string ShownArray(std::vector<std::string> texts) {
    for (std::string& text : texts) text = ShownToUtf8(text);
    return JsonArray(texts);
}

Answer TitleOf(Window window) { return window ? JsonString(ShownToUtf8(GetCaption(window))) : "null"; }

Answer Document(Arguments&) {
    std::vector<std::string> lines;
    // wLastLine is itself a line, so 2 gives three lines. Without a document window the answer is
    // an empty array, not a missing one.
    for (int n = 0; IsWindow(hwndCurDoc) && n <= doc.wLastLine; ++n) lines.push_back(ToUtf8(ViewLine(n).text));
    return JsonArray(lines);
}

Answer Pane(Arguments& arguments) {
    const std::vector<std::string> panes = GetStatusPanes();
    const size_t index = arguments.Number();
    // A negative number turns into a huge size_t and so fails the same test as one past the end.
    return index < panes.size() ? JsonString(ShownToUtf8(panes[index])) : Answer();
}

Answer ControlValue(Window control) {
    // Rows win over text, and the caption serves only when there is neither.
    if (const auto rows = automation::RowsOf(control)) return JsonArray(*rows);
    const Path text = GetPath(GetParent(control), GetWindowId(control));  // only standard controls have one
    return text.empty() ? TitleOf(control) : JsonString(text.string());
}

// A question about the control whose id comes next.
template <class Ask>
auto AboutControl(Ask ask) {
    // The control is found by its id alone, then handed on as parent and id, the form that the
    // dialog calls take. An absent control ends here, so ask is not called for one.
    return [ask](Arguments& arguments) -> Answer {
        const Window control = automation::FindControlOnScreen(arguments.Number());
        return control ? ask(GetParent(control), GetWindowId(control)) : Answer();
    };
}

// For expect pane 2 "Ready", the pane handler takes the 2 and leaves "Ready" to be compared.
const std::map<std::string, std::function<Answer(Arguments&)>> kQueries = {
    {"document", Document},
    {"status", [](Arguments&) { return ShownArray(GetStatusPanes()); }},
    {"pane", Pane},
    {"box", [](Arguments&) { return JsonStringOrNull(automation::BoxText()); }},
    {"dialog", [](Arguments&) { return TitleOf(automation::TopDialog()); }},
    {"title", [](Arguments&) { return TitleOf(automation::ActiveDocument()); }},
    {"focus", [](Arguments&) { return std::to_string(GetWindowId(GetFocus())); }},
    {"enabled", [](Arguments& id) { return JsonBool(automation::CanChooseCommand(id.Number())); }},
    {"ticked", [](Arguments& id) { return JsonBool(automation::IsCommandChecked(id.Number())); }},
    {"clipboard", [](Arguments& type) { return JsonString(automation::ClipboardBytes(type.Word())); }},
    {"control", AboutControl([](Window dialog, int id) { return ControlValue(GetDlgItem(dialog, id)); })},
    {"rows", AboutControl([](Window dialog, int id) { return ShownArray(GetItems(dialog, id)); })},
    {"selected", AboutControl([](Window dialog, int id) { return std::to_string(GetSelectedItem(dialog, id)); })},
    {"checked", AboutControl([](Window dialog, int id) { return JsonBool(IsChecked(dialog, id)); })},
    {"usable",
     [](Arguments& id) {
         const Window control = automation::FindControlOnScreen(id.Number());
         return JsonBool(IsWindowVisible(control) && IsWindowEnabled(control));
     }},
    {"reachable",
     [](Arguments& id) { return JsonBool(automation::CanReach(automation::FindControlOnScreen(id.Number()))); }},
};

}  // namespace

std::optional<std::string> Query(Arguments& arguments) {
    const auto query = kQueries.find(arguments.Word());
    return query == kQueries.end() ? Answer() : query->second(arguments);
}
