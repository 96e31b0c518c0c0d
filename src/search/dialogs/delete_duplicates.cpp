/*
 * Lets the user choose the fields to compare and then runs a request for the documents that match
 * in them. szSortRequest links the two steps: the Duplicates button is enabled only while it holds
 * a sort row, and the same text is run once the dialog has closed. Nothing is run unless the
 * dialog ends with a non-zero result.
 */
#include "search/dialogs/delete_duplicates.h"

#include "platform/controls.h"
#include "search/dialogs/run_request.h"
#include "search/dialogs/sort_dialog.h"
#include "search/engine/scan.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

namespace {

enum Control { kDuplicates = 362, kSelectFields = 368, kHelp = 13000 };
constexpr int kTextWidth = 44;

const DialogTemplate kDeleteDuplicates{
    "DUPS_DEL", "Delete Duplicate Documents",
    Column{Form{Label{"1. Select the field or fields whose contents should be unique."}.Chars(kTextWidth),
                Button{kSelectFields, "&Select Field(s)"},
                Label{"2. Step through the documents that have the same contents there, and delete those that you do "
                      "not need."}
                    .Chars(kTextWidth),
                Button{kDuplicates, "&Duplicates"}},
           Buttons{Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

// Without fields to compare there are no duplicates to step through, only a search that finds nothing.
bool HasFieldsToCompare() { return IsSortRow(szSortRequest); }

bool DUP_DELMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        Enable(dialog, kDuplicates, HasFieldsToCompare());
    } else if (message.IsCommand(kSelectFields)) {
        const bool chosen = RunUniqueFieldsDialog(dialog);
        // Tested again whatever the dialog returned, and before the focus moves, because a
        // disabled button cannot take it.
        Enable(dialog, kDuplicates, HasFieldsToCompare());
        if (chosen && HasFieldsToCompare()) SetFocus(dialog, kDuplicates);
    } else if (message.IsCommand(kDuplicates)) {
        // The non-zero result lets DeleteDuplicateDocuments go on to run the request.
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kDeleteDuplicates, kHelp);
    }
    return true;
}

}  // namespace

void DeleteDuplicateDocuments(Window owner) {
    if (!DialogBox(kDeleteDuplicates, owner, DUP_DELMSGPROC)) return;
    ShowRequestIfWanted(szSortRequest);
    // Set before RunRequest starts, and only for an accepted dialog.
    fDupDelivery = true;
    RunRequest(szSortRequest);
}
