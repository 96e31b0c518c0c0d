/*
 * Runs the Show dialog and then the request it describes. The message procedure works on a
 * ShowRequest, draws the controls from it and changes it as the user clicks; OK stores it in
 * lastRequest, which is formatted and run once the dialog has closed. The word is copied into the
 * request at each edit, so that it outlives the emptying of its box while a first structure is
 * chosen.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/expander.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/search_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "search/dialogs/structure_controls.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

using namespace query;

namespace {

// clang-format off
enum Control {
    kWordLabel = 360, kFirstStructure = 362, kWord, kWords, kLines, kSentences, kParagraphs, kQuantityLabel, kQuantity,
    kDirection, kBefore, kEitherSide, kAfter, kContaining, kReformat, kAllOccurrences, kHelp = 11000,
};
// clang-format on
constexpr StructureControls kStructure{kQuantityLabel, kQuantity, kWords, kDirection, kBefore};
constexpr int kMaxWord = 69;
constexpr size_t kLongestShownWord = 29;  // of the box's characters, the request takes these

const DialogTemplate kShow{
    "SHOW", "Show",
    Column{
        Label{"Select documents containing"}, Row{Label{kWordLabel, "Wor&d or Phrase:"}, Combo{kWord}.Limit(kMaxWord)},
        Row{Label{"and show..."}, Gap{}, Label{kQuantityLabel, "&Quantity:"},
            Edit{kQuantity}.Limit(kMaxQuantityDigits).Chars(4)},
        Row{Group{"Structure:", Column{Radio{kWords, "&Word(s)"}, Radio{kLines, "&Line(s)"},
                                       Radio{kSentences, "&Sentence(s)"}, Radio{kParagraphs, "&Paragraph(s)"}}},
            Group{"Direction:",
                  Column{Radio{kBefore, "&Before word or phrase."},
                         Radio{kEitherSide, "On &Either side of word or phrase."},
                         Radio{kAfter, "&After word or phrase."}, Radio{kContaining, "&Containing word or phrase."}}}
                .Id(kDirection)},
        Row{CheckBox{kAllOccurrences, "All occu&rrences"}, Stretch{}, Button{kOptionsButton, "Op&tions >>"}},
        Panel{kOptionsPanel, Group{"Options:", Column{CheckBox{kReformat, "Refor&mat Output"},
                                                      CheckBox{kFirstStructure, "&First structure of each document"}}}},
        ClosingButtons(kHelp)}};

// Carries the choices from one opening to the next, except for the word and the mark for all
// occurrences, which Open sets afresh.
ShowRequest lastRequest;

// Emptying the box sends no notice, so request.word survives and is shown again once the first
// structure is given up.
void ShowChoices(Window dialog, const ShowRequest& request) {
    const bool needsWord = !request.structure.first;
    ShowStructure(dialog, kStructure, request.structure);
    SelectOrAddItem(dialog, kWord, needsWord ? request.word : "");
    Enable(dialog, kWordLabel, needsWord);
    Enable(dialog, kWord, needsWord);
}

void Open(Window dialog, ShowRequest& request) {
    FillSearchHistory(dialog, kWord);
    // The newest entry of the history takes the place of the last request's word, so a word
    // searched for in another dialog is offered here.
    request.word = GetItemText(dialog, kWord, 0);
    ShowChoices(dialog, request);
    SetChecked(dialog, kAllOccurrences);
    SetChecked(dialog, kReformat, request.reformat);
    SetChecked(dialog, kFirstStructure, request.structure.first);
    // The panel opens at once when one of the options inside it is in use.
    ExpandDialog(dialog, request.reformat || request.structure.first);
}

// A refused word leaves the dialog open and lastRequest as it was. With a first structure the box
// is empty and is not asked for; request.word then keeps its earlier text.
void Accept(Window dialog, ShowRequest& request) {
    if (!request.structure.first) {
        const std::optional<std::string> word = RequireText(dialog, kWord, strings::kWordRequired, kLongestShownWord);
        if (!word) return;
        request.word = *word;
    }
    request.allOccurrences = IsChecked(dialog, kAllOccurrences);
    request.reformat = IsChecked(dialog, kReformat);
    // Must come before the dialog ends, because RunShowRequest formats lastRequest and not the
    // dialog's own request.
    lastRequest = request;
    PushSearchHistory(dialog, kWord);
    EndDialog(dialog, 1);
}

bool SHOWMSGPROC(Window dialog, const Message& message, ShowRequest& request) {
    if (message.id == WM_INITDIALOG) {
        Open(dialog, request);
    } else if (IsEdit(message, kWord)) {
        // Until it is taken, a word that the file cannot hold is only known not to be empty.
        request.word = GetTypedText(dialog, kWord, TextReading::kLiteral).value_or("?");
        // The word alone decides, since its box is greyed while a first structure is chosen.
        Enable(dialog, IDOK, !request.word.empty());
    } else if (message.IsCommand(kFirstStructure)) {
        ChooseFirstStructure(request.structure, IsChecked(dialog, kFirstStructure));
        ShowChoices(dialog, request);
        // ShowChoices does not touch OK and its change of the box sends no notice, so the button
        // is set here: a first structure needs no word, otherwise the remembered one counts.
        Enable(dialog, IDOK, request.structure.first || !request.word.empty());
    } else if (message.IsCommand(kOptionsButton)) {
        ExpandDialog(dialog, true);
    } else if (message.IsCommand(IDOK)) {
        Accept(dialog, request);
    } else {
        // The only branch whose result can be false, which tells the caller that the message was
        // not handled.
        return HandleStructureControls(dialog, message, kStructure, request.structure) ||
               HandleCancelAndHelp(dialog, message, cmd::kShow, kHelp);
    }
    return true;
}

}  // namespace

void RunShowRequest(Window owner) {
    if (RunDialog(kShow, owner, SHOWMSGPROC, lastRequest)) ShowAndRunRequest(FormatShowRequest(lastRequest));
}
