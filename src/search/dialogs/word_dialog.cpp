/*
 * Asks for a word or phrase and leaves it in szWordElement as a finished element, which the caller
 * may use when RunWordDialog returns true. Cancelling leaves the earlier element there.
 */
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"
#include "store/lines/document_state.h"

namespace query {
namespace {

enum Control { kWord = 301, kHelp = 16500 };
constexpr int kMaxWord = 170;

const DialogTemplate kWordSearch{
    "QUERY2", "Word or Phrase Search",
    Column{Label{"&Word or Phrase"}, Combo{kWord}.Limit(kMaxWord).MinChars(44), ClosingButtons(kHelp)}};

// The history has to be filled in before its first entry can be selected.
void Open(Window dialog) {
    FillSearchHistory(dialog, kWord);
    SelectItem(dialog, kWord, 0);
}

void Accept(Window dialog) {
    const std::optional<std::string> word = RequireText(dialog, kWord, strings::kWordRequired);
    if (!word) return;
    // The field character comes from the header of the open file, so the element is written for
    // that file's setting.
    szWordElement = FormatWordElement(*word, doc.header.chField);
    // Reads from the dialog's control, so it comes before the dialog is ended.
    PushSearchHistory(dialog, kWord);
    EndDialog(dialog, 1);
}

bool WORDMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Open(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else if (!IsEdit(message, kWord)) return HandleCancelAndHelp(dialog, message, help::kWordDialog, kHelp);
    Enable(dialog, IDOK, HasText(dialog, kWord));
    return true;
}

}  // namespace

bool RunWordDialog(Window owner) { return DialogBox(kWordSearch, owner, WORDMSGPROC); }

}  // namespace query
