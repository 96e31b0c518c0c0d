/*
 * Fills combo boxes from the search history or from the field names in the entry form, and records
 * new entries. The history keeps its number of slots, so each new entry pushes out the oldest.
 */
#include "search/dialogs/search_lists.h"

#include <algorithm>
#include <utility>

#include "platform/controls.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "transfer/import/form_fields.h"

void FillSearchHistory(Window dialog, int combo) {
    for (const std::string& entry : rgszSearchHistory)
        if (!entry.empty()) AddItem(dialog, combo, entry);
}

// Text that cannot be read becomes an empty entry, which FillSearchHistory passes over.
void PushSearchHistory(Window dialog, int control) {
    std::shift_right(rgszSearchHistory.begin(), rgszSearchHistory.end(), 1);
    rgszSearchHistory.front() = GetTypedText(dialog, control, TextReading::kLiteral).value_or("");
}

void FillFieldNames(Window dialog, int combo) {
    AddItems(dialog, combo, FindFieldNames(ReadFormText(), doc.header.chField));
}

void FillFieldList(Window dialog, int combo) {
    if (doc.header.entryFormChain != 0) FillFieldNames(dialog, combo);
    else FillSearchHistory(dialog, combo);
}

void SelectOrAddItem(Window dialog, int combo, std::string_view text) {
    if (text.empty()) return SelectItem(dialog, combo, kNoItem);
    const std::vector<std::string> rows = GetItems(dialog, combo);
    const auto found = std::ranges::find(rows, text);
    SelectItem(dialog, combo, found == rows.end() ? AddItem(dialog, combo, text) : found - rows.begin());
}

// Blanks and control characters start a new word. With ':' as field character, "Name: Ann City:"
// yields "Name:" and "City:"; a ':' standing alone is no name.
std::vector<std::string> FindFieldNames(std::string_view text, char fieldCharacter) {
    std::vector<std::string> names;
    std::string word;
    for (const char c : text) {
        if (c <= ' ') word.clear();
        else word += c;
        if (c == fieldCharacter && word.size() > 1) names.push_back(std::exchange(word, {}));
    }
    return names;
}
