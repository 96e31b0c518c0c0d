/*
 * Runs the modal dialog that builds one field element: a word held by a field, or a test that the
 * field is empty or not empty. The element travels through szFieldElement: Open parses it into the
 * controls, and Accept writes it back only when both texts were accepted. The two test boxes act
 * as one three-way choice, with no tick meaning a word search, and ShowTest keeps the other
 * controls in line with it. The fieldPrompted flag lives as long as the dialog and tells Accept
 * whether the field box holds a prompt and not a field name.
 */
#include "base/text.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/search_lists.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

namespace query {
namespace {

enum Control {
    kWord = 451,
    kField = 452,
    kMultiLine = 456,
    kEmpty = 458,
    kPrompt = 459,
    kNotEmpty = 461,
    kHelp = 14500
};
constexpr int kMaxWord = 100, kMaxField = 70;

const DialogTemplate kInField{
    "INFIELD", "Search in Field ",
    Column{Form{Label{"&Word or Phrase"}, Combo{kWord}.Limit(kMaxWord).MinChars(36),  //
                Gap{},
                Row{CheckBox{kEmpty, "&Empty"}, CheckBox{kNotEmpty, "&Not Empty"}, CheckBox{kPrompt, "Word &Prompt"}},
                Label{"in &Field"}, Combo{kField}.Limit(kMaxField),  //
                Gap{}, CheckBox{kMultiLine, "&Multi-line field"}},
           ClosingButtons(kHelp)}};

// Empty is looked at first, but ShowTest never leaves both boxes ticked, so the order does not
// matter to the user.
FieldElement::Test ChosenTest(Window dialog) {
    if (IsChecked(dialog, kEmpty)) return FieldElement::kIsEmpty;
    return IsChecked(dialog, kNotEmpty) ? FieldElement::kIsNotEmpty : FieldElement::kHoldsWord;
}

// Sets both boxes from one value, which is what makes them exclude each other. For an empty or
// not-empty test the word and its two options are also cleared, so that Accept does not pick up
// leftovers from greyed controls.
void ShowTest(Window dialog, FieldElement::Test test) {
    SetChecked(dialog, kEmpty, test == FieldElement::kIsEmpty);
    SetChecked(dialog, kNotEmpty, test == FieldElement::kIsNotEmpty);
    for (const Control control : {kWord, kPrompt, kMultiLine})
        Enable(dialog, control, test == FieldElement::kHoldsWord);
    if (test == FieldElement::kHoldsWord) return;
    SelectItem(dialog, kWord, kNoItem);
    SetChecked(dialog, kPrompt, false);
    SetChecked(dialog, kMultiLine, false);
}

// The box has already changed when the click arrives. Ticking Not Empty while Empty is ticked
// therefore clears Empty, and unticking either one falls back to the word search and enables the
// word again.
void OnTestClicked(Window dialog, Control box, FieldElement::Test test) {
    ShowTest(dialog, IsChecked(dialog, box) ? test : FieldElement::kHoldsWord);
}

// A stored prompt counts as one only while a report or merge is being defined; elsewhere the
// prompt box is hidden and stays clear.
void Open(Window dialog, bool& fieldPrompted) {
    const bool mayPrompt = IsDefiningReportOrMerge();
    const FieldElement element = ParseFieldElement(szFieldElement);
    FillSearchHistory(dialog, kWord);
    FillFieldList(dialog, kField);
    ShowOperand(dialog, kWord, element.word);
    ShowOperand(dialog, kField, element.field);
    Show(dialog, kPrompt, mayPrompt);
    SetChecked(dialog, kPrompt, mayPrompt && element.word.prompted);
    SetChecked(dialog, kMultiLine, element.multiLine);
    // Must follow the filling of the word and the boxes, because for an empty or not-empty test it
    // clears them again.
    ShowTest(dialog, element.test);
    fieldPrompted = mayPrompt && element.field.prompted;
}

// A text of several words may be the prompt, reworded.
void OnWordEdited(Window dialog, Notice notice) {
    // Choosing from the list, or a text without a space, ends the prompt: "Invoice number" keeps
    // the tick and "Invoice" clears it. A text that can't be read counts as empty and clears it
    // too.
    if (notice == Notice::kSelChange || !Contains(GetTypedText(dialog, kWord, TextReading::kLiteral).value_or(""), ' '))
        SetChecked(dialog, kPrompt, false);
}

// A refused field or word returns before EndDialog, so the dialog stays open with szFieldElement
// and the histories unchanged.
void Accept(Window dialog, bool fieldPrompted) {
    const std::optional<Operand> field = AcceptFieldOrPrompt(dialog, kField, fieldPrompted);
    if (!field) return;
    // Read before the word, since the tick decides how the typed text is to be read.
    const bool prompted = IsChecked(dialog, kPrompt);
    const std::optional<std::string> word = TakeTypedText(dialog, kWord, RequestReading(prompted));
    if (!word) return;
    szFieldElement = FormatFieldElement({ChosenTest(dialog), {*word, prompted}, *field, IsChecked(dialog, kMultiLine)});
    PushSearchHistory(dialog, kField);
    PushSearchHistory(dialog, kWord);
    EndDialog(dialog, 1);
}

bool INFIELDMSGPROC(Window dialog, const Message& message, bool& fieldPrompted) {
    if (message.id == WM_INITDIALOG) Open(dialog, fieldPrompted);
    else if (IsEdit(message, kWord)) OnWordEdited(dialog, message.notice);
    else if (IsEdit(message, kField)) WatchFieldBox(dialog, message, kField, fieldPrompted);
    else if (message.IsCommand(kEmpty)) OnTestClicked(dialog, kEmpty, FieldElement::kIsEmpty);
    else if (message.IsCommand(kNotEmpty)) OnTestClicked(dialog, kNotEmpty, FieldElement::kIsNotEmpty);
    else if (message.IsCommand(kPrompt)) OnPromptBoxClicked(dialog, kPrompt, kWord);
    else if (message.IsCommand(IDOK)) Accept(dialog, fieldPrompted);
    else return HandleCancelAndHelp(dialog, message, cmd::kSearchInField, kHelp);

    // Reached after each message handled above, so OK follows every edit and click. It needs a
    // field, and a word too unless one of the two test boxes is ticked.
    const bool needsWord = ChosenTest(dialog) == FieldElement::kHoldsWord;
    Enable(dialog, IDOK, HasText(dialog, kField) && (!needsWord || HasText(dialog, kWord)));
    return true;
}

}  // namespace

bool RunInFieldDialog(Window owner) { return RunDialog(kInField, owner, INFIELDMSGPROC); }

}  // namespace query
