/*
 * Offers three kinds of date search and hands over to the dialog of the one chosen. The chooser
 * owns that dialog while it is open.
 */
#include "search/dialogs/element_dialogs.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"

namespace query {
namespace {

enum Control { kSingle = 436, kDual = 437, kComparison = 449, kHelp = 17000 };

const DialogTemplate kDateChooser{"DATE_SEARCH", "Date Search",
                                  Column{Row{Button{kSingle, "&Single Date..."}, Button{kDual, "&Dual Date..."},
                                             Button{kComparison, "Date Co&mp..."}},
                                         Buttons{Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

bool DATE_SEARCHMSGPROC(Window dialog, const Message& message) {
    // The inner dialog's result becomes the chooser's own. The chooser closes whatever the answer
    // was, so cancelling the inner dialog does not lead back to these buttons.
    if (message.IsCommand(kSingle)) EndDialog(dialog, RunSingleDateDialog(dialog));
    else if (message.IsCommand(kDual)) EndDialog(dialog, RunDateRangeDialog(dialog));
    else if (message.IsCommand(kComparison)) EndDialog(dialog, RunDateComparisonDialog(dialog));
    else return HandleCancelAndHelp(dialog, message, help::kDateChooser, kHelp);
    return true;
}

}  // namespace

bool RunDateChooser(Window owner) { return DialogBox(kDateChooser, owner, DATE_SEARCHMSGPROC); }

}  // namespace query
