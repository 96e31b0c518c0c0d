/*
 * Holds the search dialogs' shared checks on typed text, and fills and reads their boxes. While
 * the user types, WatchFieldBox and the TakeBack functions correct the text in place; when a
 * dialog accepts its input, the Require and Accept functions read the text again and hand it on. A
 * refusal comes back as an empty optional after the user has been told, so the caller only has to
 * stop. The `prompted` flag belongs to the caller and decides whether a box is held to the rules
 * for field names.
 */
#include "search/dialogs/dialog_parts.h"

#include "base/text.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace query {
namespace {

constexpr int kLongestPrompt = 120;
constexpr int kComparisonWidth = 6;

}  // namespace

Node ClosingButtons(int helpButton) {
    return Buttons{Button{IDOK, "&OK"}, Button{IDCANCEL, "Cancel"}, Button{helpButton, "&Help"}};
}

bool IsDefiningReport() { return doc.fDefineReport || doc.fNewReport; }
bool IsDefiningReportOrMerge() { return IsDefiningReport() || doc.fMailMerge; }

bool IsEdit(const Message& message, int control) {
    return message.IsNotice(control, Notice::kChange) || message.IsNotice(control, Notice::kSelChange);
}

bool HasText(Window dialog, int control) { return !IsTextEmpty(dialog, control); }

void AskToCorrect(Window dialog, int control, std::string_view text) {
    WarningBeep();
    MessageBox(dialog, text, kProductName, MB_ICONINFORMATION);
    SetFocus(dialog, control);
}

std::optional<std::string> RequireText(Window dialog, int control, std::string_view complaint, size_t characters) {
    if (HasText(dialog, control)) return TakeTypedText(dialog, control, TextReading::kRequest, characters);
    AskToCorrect(dialog, control, complaint);
    return std::nullopt;
}

// `isAllowed` gets the place a character would have in the kept text, not its place in the typed
// text. The caret goes where the last character was taken out: with digits only, "12a3" becomes
// "123" with the caret at 2, before the "3".
bool TakeBackCharacters(Window dialog, int control, const std::function<bool(char, size_t)>& isAllowed) {
    // A text that the file cannot hold is left for the refusal when it is taken: rewritten here, it would hold "?".
    const std::optional<std::string> typed = GetTypedText(dialog, control, TextReading::kLiteral);
    if (!typed) return false;
    std::string kept;
    std::optional<int> caret;
    for (const char c : *typed) {
        if (isAllowed(c, kept.size())) kept += c;
        else caret = kept.size();
    }
    // Text with nothing to take out is not written back, which leaves the caret alone and ends the
    // matter if SetText brings another change notice.
    if (!caret) return false;
    WarningBeep();
    SetText(dialog, control, kept);
    SelectText(dialog, control, {*caret, *caret});
    return true;
}

void TakeBackNonDigits(Window dialog, int control) {
    TakeBackCharacters(dialog, control, [](char c, size_t) { return IsDigit(c); });
}

void TakeBackBlanks(Window dialog, int control) {
    if (!TakeBackCharacters(dialog, control, [](char c, size_t) { return c != ' '; })) return;
    // Read before the message box and set again after it, so that typing goes on where the blank
    // was.
    const TextRange caret = GetTextSelection(dialog, control);
    MessageBox(dialog, strings::kFieldHasBlank, kProductName, MB_ICONINFORMATION);
    SelectText(dialog, control, caret);
}

void WatchFieldBox(Window dialog, const Message& message, int control, bool& prompted) {
    if (!IsEdit(message, control)) return;
    // A chosen row or a text without blanks counts as a field name, so even a one-word prompt ends
    // `prompted`. While it is still set, blanks are left in the text.
    if (message.notice == Notice::kSelChange ||
        !Contains(GetTypedText(dialog, control, TextReading::kLiteral).value_or(""), ' '))
        prompted = false;
    else if (!prompted) TakeBackBlanks(dialog, control);
}

std::optional<std::string> AcceptFieldName(Window dialog, int control) {
    const std::optional<std::string> typed = TakeTypedText(dialog, control, TextReading::kRequest);
    if (!typed) return std::nullopt;
    const std::string name(TrimRight(*typed));
    // Trailing blanks are gone by now, so this refuses those in front or inside: with '[' as the
    // field character, "Name[ " passes as "Name[", but "First Name[" does not.
    if (Contains(name, ' ')) {
        AskToCorrect(dialog, control, strings::kFieldHasBlank);
        return std::nullopt;
    }
    SetText(dialog, control, name);
    if (name.ends_with(doc.header.chField)) return name;
    AskToCorrect(dialog, control, strings::kFieldUnterminated);
    return std::nullopt;
}

std::optional<std::string> RequireFieldName(Window dialog, int control) {
    // The empty box is caught first, because AcceptFieldName would complain of a missing field
    // character instead.
    return RequireText(dialog, control, strings::kFieldRequired) ? AcceptFieldName(dialog, control) : std::nullopt;
}

std::optional<Operand> AcceptFieldOrPrompt(Window dialog, int control, bool prompted) {
    // A prompt is free wording, so it skips the checks for blanks and for the field character.
    if (prompted) {
        const std::optional<std::string> prompt = TakeTypedText(dialog, control, TextReading::kPrompt);
        return prompt ? std::optional<Operand>({std::string(TrimRight(*prompt)), true}) : std::nullopt;
    }
    if (const std::optional<std::string> name = AcceptFieldName(dialog, control)) return Operand{*name};
    return std::nullopt;
}

void ShowOperand(Window dialog, int combo, const Operand& operand) {
    if (operand.prompted) MakeRoomForPrompt(dialog, combo);
    if (operand.text.empty()) SelectItem(dialog, combo, 0);
    else SelectOrAddItem(dialog, combo, operand.text);
}

void MakeRoomForPrompt(Window dialog, int control) { SetTextLimit(dialog, control, kLongestPrompt); }

Node ComparisonList(int id) { return DropList{id}.Chars(kComparisonWidth); }

void FillComparisons(Window dialog, int list, std::string_view selected) {
    for (const std::string_view comparison : kComparisons) AddItem(dialog, list, comparison);
    SelectItem(dialog, list, FindItem(dialog, list, selected));
}

std::string_view GetComparison(Window dialog, int list) {
    const std::string row = GetSelectedItemText(dialog, list);
    std::string_view text = row;
    return TakeComparison(text);
}

}  // namespace query
