/*
 * Runs the modal dialog that compares a field with a number, reading and writing the element in
 * NumericRequestText. The value box has two modes, told apart by the prompt box: ticked it holds
 * the text of a prompt, clear it accepts only the characters of a number. ShowValue switches
 * between the modes, OnValueEdited enforces them, and Accept reads and stores the value
 * accordingly.
 */
#include "base/text.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/search_lists.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"

namespace query {
namespace {

enum Control { kField = 480, kComparison = 481, kValue = 482, kPrompt = 485, kHelp = 14600 };
constexpr int kMaxField = 120, kMaxValue = 70;

const DialogTemplate kNumeric{
    "NUMERIC", "Numeric Search",
    Column{Group{"Select documents with",
                 Form{Label{"&Field"}, Row{Combo{kField}.Limit(kMaxField), ComparisonList(kComparison)},
                      Label{"&Numeric Value"}, Edit{kValue}.Limit(kMaxValue),  //
                      Gap{}, CheckBox{kPrompt, "Numeric Value P&rompt"}}},
           ClosingButtons(kHelp)}};

// The tick is set before the text, because OnValueEdited filters an edited text while the box is
// clear and would strip the letters of a prompt.
void ShowValue(Window dialog, const Operand& value) {
    SetChecked(dialog, kPrompt, value.prompted);
    if (value.prompted) MakeRoomForPrompt(dialog, kValue);
    SetText(dialog, kValue, value.text);
}

void Open(Window dialog, bool& fieldPrompted) {
    NumericElement element = ParseNumericElement(NumericRequestText);
    // Prompts belong to report definitions. Elsewhere a prompted field is emptied and a prompted
    // value replaced by the default one, which also leaves fieldPrompted false below.
    if (!IsDefiningReport()) {
        if (element.field.prompted) element.field = {};
        if (element.value.prompted) element.value = NumericElement{}.value;
    }
    Show(dialog, kPrompt, IsDefiningReport());
    FillFieldList(dialog, kField);
    ShowOperand(dialog, kField, element.field);
    FillComparisons(dialog, kComparison, element.comparison);
    ShowValue(dialog, element.value);
    fieldPrompted = element.field.prompted;
    Enable(dialog, IDOK);
}

// Checks characters and not the form of the number: "-1,250.50" passes, while in "12-3" the sign
// is refused because it stands at place 2.
bool FitsNumber(char c, size_t place) { return IsDigit(c) || Contains(".,", c) || (place == 0 && Contains("+-", c)); }

void OnValueEdited(Window dialog) {
    // Emptying the box ends the prompt. This comes before the filter, so that the next characters
    // typed are already held to a number.
    if (!HasText(dialog, kValue)) SetChecked(dialog, kPrompt, false);
    if (!IsChecked(dialog, kPrompt)) TakeBackCharacters(dialog, kValue, FitsNumber);
    Enable(dialog, IDOK, HasText(dialog, kValue));
}

void OnPromptClicked(Window dialog) {
    // Unticking discards the prompt and puts the default value back, since the prompt's text would
    // not fit a number.
    if (!IsChecked(dialog, kPrompt)) return ShowValue(dialog, NumericElement{}.value);
    // What the box holds becomes the prompt's default, which must say what the user wrote.
    const std::optional<std::string> typed = TakeTypedText(dialog, kValue, TextReading::kRequest);
    // EditPrompt runs only on a text that was accepted. A refused text and a cancelled prompt both
    // end in nullopt, and the tick is taken back.
    const std::optional<std::string> prompt = typed ? EditPrompt(dialog, *typed, PromptFor::kText) : std::nullopt;
    if (prompt) ShowValue(dialog, {*prompt, true});
    else SetChecked(dialog, kPrompt, false);
}

void Accept(Window dialog, bool fieldPrompted) {
    // Either refusal, of the field or of the value, returns with the dialog still open and
    // NumericRequestText unchanged.
    const std::optional<Operand> field = AcceptFieldOrPrompt(dialog, kField, fieldPrompted);
    if (!field) return;
    // Outside a prompt the box keeps only the characters of a number, so it is taken as it stands.
    const bool prompted = IsChecked(dialog, kPrompt);
    const std::optional<std::string> text =
        TakeTypedText(dialog, kValue, prompted ? TextReading::kPrompt : TextReading::kLiteral);
    if (!text) return;
    Operand value{*text, prompted};
    // Only a typed number is brought into the form that numberFormat asks for; the text of a
    // prompt must stay as it is.
    if (!value.prompted) value.text = NormalizeNumber(value.text, numberFormat);
    NumericRequestText = FormatNumericElement({*field, GetComparison(dialog, kComparison), value});
    PushSearchHistory(dialog, kField);
    EndDialog(dialog, 1);
}

bool NUMERICMSGPROC(Window dialog, const Message& message, bool& fieldPrompted) {
    if (message.id == WM_INITDIALOG) {
        Open(dialog, fieldPrompted);
    } else if (IsEdit(message, kField)) {
        WatchFieldBox(dialog, message, kField, fieldPrompted);
        // Comes after WatchFieldBox has dealt with the edit. Both boxes must be filled here for
        // OK.
        Enable(dialog, IDOK, HasText(dialog, kField) && HasText(dialog, kValue));
    } else if (IsEdit(message, kValue)) {
        OnValueEdited(dialog);
    } else if (message.IsCommand(kPrompt)) {
        OnPromptClicked(dialog);
    } else if (message.IsCommand(IDOK)) {
        Accept(dialog, fieldPrompted);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kNumericSearch, kHelp);
    }
    return true;
}

}  // namespace

bool RunNumericDialog(Window owner) { return RunDialog(kNumeric, owner, NUMERICMSGPROC); }

}  // namespace query
