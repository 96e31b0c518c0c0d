/*
 * Runs the dialog that edits ProximityRequestText. On opening, that text is parsed into two words
 * and a Structure; clicks then change the Structure in State, the controls are redrawn from it,
 * and OK formats everything back into the text. The words stay in their combo boxes until OK, save
 * that State keeps the second one while its box is emptied for a first-structure request. Nothing
 * is stored until both words have been accepted, so a refused word leaves the old request in
 * place.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/expander.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "search/dialogs/structure_controls.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

namespace query {
namespace {

// clang-format off
enum Control {
    // kStructure below hands on just kWords and kBefore, the first button of each group, so the
    // buttons behind them have to keep their order here.
    kSecondLabel = 380, kNearWord, kFirstStructure, kOutputDocument, kOutputStructures, kFirstWord, kSecondWord,
    kWords, kLines, kSentences, kParagraphs, kQuantityLabel, kQuantity, kDirection, kBefore, kEitherSide, kAfter, kSame,
    kPromptFirst = 400, kPromptSecond, kHelp = 12000,
};
// clang-format on
constexpr StructureControls kStructure{kQuantityLabel, kQuantity, kWords, kDirection, kBefore};
constexpr int kMaxWord = 80;

Node Options() {
    return Row{Group{"Proximity Type: ", Column{Radio{kNearWord, "Wo&rd or Phrase"},
                                                Radio{kFirstStructure, "&First Structure"}, Label{"of each document"}}},
               Group{"Output Form:", Column{Radio{kOutputDocument, "Doc&ument"},
                                            Radio{kOutputStructures, "Selec&ted Structure(s)"}.MinChars(24)}}};
}

const DialogTemplate kVicinity{
    "VICINITY", "Proximity Search",
    Column{Label{"Select documents where Word or Phrase &1"}, Combo{kFirstWord}.Limit(kMaxWord).MinChars(48),
           CheckBox{kPromptFirst, "Pro&mpt Word or Phrase 1"},
           Row{Label{"is"}, Gap{}, Label{kQuantityLabel, "&Qty."}, Edit{kQuantity}.Limit(kMaxQuantityDigits).Chars(4)},
           Row{Group{"Structure: ", Column{Radio{kWords, "&Word(s)  "}, Radio{kLines, "&Line(s)  "},
                                           Radio{kSentences, "&Sentence(s)"}, Radio{kParagraphs, "&Paragraph(s)"}}},
               Group{"Direction: ", Column{Radio{kBefore, "&Before"}, Radio{kEitherSide, "On &either side of"},
                                           Radio{kAfter, "&After"}, Radio{kSame, "&In the same word"}.MinChars(24)}}
                   .Id(kDirection)},
           Label{kSecondLabel, "Word or Phrase &2"},
           Row{Combo{kSecondWord}.Limit(kMaxWord), Button{kOptionsButton, "Op&tions >>"}},
           CheckBox{kPromptSecond, "Prompt Wor&d or Phrase 2"}, Panel{kOptionsPanel, Options()},
           Buttons{Button{IDOK, "&OK"}, Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// Outlasts a request for the first structure, which has none.
int lastQuantity = 1;

// The buttons are drawn from `structure`. `secondWord` is up to date only while structure.first is
// set; at other times the box itself holds the word.
struct State {
    Structure structure;
    std::string secondWord;  // while its box is blank
    bool mayOutput = true;
};

// Quantity 1 before the word is one unit, but quantity 1 on either side already takes the plural,
// as there is one on each side. Has to run again whenever unit, quantity or direction changes.
void NameUnit(Window dialog, const Structure& structure) {
    const std::string_view unit = UnitName(structure.unit);
    const bool several = structure.quantity > 1 || structure.direction == Structure::kEitherSide;
    SetText(dialog, kSame, fmt::format(strings::kInTheSameUnit, unit));
    SetText(dialog, kFirstStructure, fmt::format(strings::kFirstUnit, unit));
    SetText(dialog, kOutputStructures,
            several ? fmt::format(strings::kSelectedUnits, unit) : fmt::format(strings::kSelectedUnit, unit));
}

// Checking and greying are separate: the structure button can be greyed and still carry the mark
// that structure.output gives it.
void ShowOutput(Window dialog, const State& state) {
    SetChecked(dialog, state.structure.output ? kOutputStructures : kOutputDocument);
    Enable(dialog, kOutputStructures, state.mayOutput && !state.structure.first);
}

// Redraws all that depends on the type. With `first` set it empties the second box, so
// state.secondWord must have been filled before.
void ShowType(Window dialog, const State& state) {
    const bool first = state.structure.first;
    SetChecked(dialog, first ? kFirstStructure : kNearWord);
    ShowStructure(dialog, kStructure, state.structure);
    NameUnit(dialog, state.structure);
    ShowOutput(dialog, state);
    SelectOrAddItem(dialog, kSecondWord, first ? "" : state.secondWord);
    // Emptying the box sends no notice, so OnWordEdited does not clear this mark. Going back does
    // not restore it either; OnTypeClicked may ask for it anew.
    if (first) SetChecked(dialog, kPromptSecond, false);
    for (const Control control : {kSecondLabel, kSecondWord, kPromptSecond}) Enable(dialog, control, !first);
}

// Prompts exist only while a report or merge is being defined. Elsewhere the box is hidden and
// unchecked, so TakeWord reads even an operand that came in as a prompt as plain text.
void OpenWord(Window dialog, Control combo, Control promptBox, const Operand& word) {
    FillSearchHistory(dialog, combo);
    ShowOperand(dialog, combo, word);
    Show(dialog, promptBox, IsDefiningReportOrMerge());
    SetChecked(dialog, promptBox, word.prompted && IsDefiningReportOrMerge());
}

void Open(Window dialog, State& state) {
    const ProximityElement element = ParseProximityElement(ProximityRequestText);
    OpenWord(dialog, kFirstWord, kPromptFirst, element.first);
    OpenWord(dialog, kSecondWord, kPromptSecond, element.second);
    // Read before ShowType, which empties the box when the request is for a first structure.
    state.secondWord = GetTypedText(dialog, kSecondWord, TextReading::kLiteral).value_or("");
    state.structure = element.structure;
    if (state.structure.first) {
        // Gives the user a usable quantity on switching back to two words: a last quantity of 5
        // stays 5, and 0 becomes 1.
        state.structure.quantity = std::max(lastQuantity, 1);
        ChooseFirstStructure(state.structure, true);
    }
    ShowType(dialog, state);
    // Opened at once when an option departs from the usual, so that the choice is not hidden.
    ExpandDialog(dialog, state.structure.first || state.structure.output);
}

void OnTypeClicked(Window dialog, State& state, bool first) {
    // A second click on First Structure must stop here, or the emptied box would overwrite the
    // word that was kept.
    if (first == state.structure.first) return;
    if (first) state.secondWord = GetTypedText(dialog, kSecondWord, TextReading::kLiteral).value_or("");
    ChooseFirstStructure(state.structure, first);
    ShowType(dialog, state);

    // The question is only for a phrase that returns to its box in a report or merge. "new york"
    // is asked about, "york" is not, and neither is a lone blank, since FormatOperand ignores the
    // prompt mark on a single character.
    if (first || !IsDefiningReportOrMerge() || state.secondWord.size() <= 1 || !Contains(state.secondWord, ' ')) return;
    const std::string question = fmt::format(strings::kAskSecondWordPrompt, state.secondWord);
    SetChecked(dialog, kPromptSecond, ShowMessage(question, MB_YESNO | MB_ICONQUESTION) == IDYES);
}

// A report's output is what its layout says.
void ShowOptions(Window dialog, State& state) {
    state.mayOutput = !IsDefiningReportOrMerge();
    ShowOutput(dialog, state);
    ExpandDialog(dialog, true);
}

// A prompt needs a text as its label, so the mark goes when the box becomes empty.
void OnWordEdited(Window dialog, Control combo, Control promptBox) {
    if (!HasText(dialog, combo)) SetChecked(dialog, promptBox, false);
}

// The mark is read first because it decides how the text is read. Without a value the caller must
// leave the dialog open.
std::optional<Operand> TakeWord(Window dialog, Control combo, Control promptBox) {
    const bool prompted = IsChecked(dialog, promptBox);
    const std::optional<std::string> text = TakeTypedText(dialog, combo, RequestReading(prompted));
    return text ? std::optional<Operand>({*text, prompted}) : std::nullopt;
}

void Accept(Window dialog, const State& state) {
    const std::optional<Operand> first = TakeWord(dialog, kFirstWord, kPromptFirst);
    if (!first) return;
    // With a structure chosen in place of the second word, that box is not searched.
    const std::optional<Operand> second =
        state.structure.first ? Operand{GetTypedText(dialog, kSecondWord, TextReading::kLiteral).value_or(""),
                                        IsChecked(dialog, kPromptSecond)}
                              : TakeWord(dialog, kSecondWord, kPromptSecond);
    if (!second) return;
    ProximityRequestText = FormatProximityElement({*first, *second, state.structure});
    // Recorded only for two words, so a first-structure request does not disturb the quantity
    // remembered.
    if (!state.structure.first) lastQuantity = state.structure.quantity;
    // The second word goes in before the first, so that the first ends up newest: after "cat" near
    // "dog" the history begins with cat, dog.
    PushSearchHistory(dialog, kSecondWord);
    PushSearchHistory(dialog, kFirstWord);
    EndDialog(dialog, 1);
}

bool VICINITYMSGPROC(Window dialog, const Message& message, State& state) {
    if (message.id == WM_INITDIALOG) Open(dialog, state);
    else if (IsEdit(message, kFirstWord)) OnWordEdited(dialog, kFirstWord, kPromptFirst);
    else if (IsEdit(message, kSecondWord)) OnWordEdited(dialog, kSecondWord, kPromptSecond);
    else if (message.IsCommand(kPromptFirst)) OnPromptBoxClicked(dialog, kPromptFirst, kFirstWord);
    else if (message.IsCommand(kPromptSecond)) OnPromptBoxClicked(dialog, kPromptSecond, kSecondWord);
    else if (message.IsCommand(kNearWord)) OnTypeClicked(dialog, state, false);
    else if (message.IsCommand(kFirstStructure)) OnTypeClicked(dialog, state, true);
    else if (message.IsCommand(kOutputDocument)) state.structure.output = false;
    else if (message.IsCommand(kOutputStructures)) state.structure.output = true;
    else if (message.IsCommand(kOptionsButton)) ShowOptions(dialog, state);
    else if (message.IsCommand(IDOK)) Accept(dialog, state);
    else if (HandleStructureControls(dialog, message, kStructure, state.structure)) NameUnit(dialog, state.structure);
    else return HandleCancelAndHelp(dialog, message, cmd::kProximitySearch, kHelp);

    // Reached after each message handled above, the opening included, so no branch has to care for
    // OK itself. The second word counts only while no first structure is chosen.
    Enable(dialog, IDOK, HasText(dialog, kFirstWord) && (state.structure.first || HasText(dialog, kSecondWord)));
    return true;
}

}  // namespace

bool RunProximityDialog(Window owner) { return RunDialog(kVicinity, owner, VICINITYMSGPROC); }

}  // namespace query
