/*
 * Keeps the progress dialog current while a reader works, and turns a press of its Abort button
 * into an answer about this file or all of them. Report does both: it pumps messages, which lets
 * the press arrive, and then looks at fUserCancel.
 */
#include "transfer/import/import_progress.h"

#include "meter/meter.h"
#include "platform/dialog.h"
#include "transfer/import/chosen_files.h"
#include "transfer/transfer_state.h"

namespace {

enum Control { kCurrentFile = 101, kAllFiles };

const DialogTemplate kCancelDialog{
    "IMP_CANCEL", "Cancel Import",
    Column{Label{"Cancel Import of Current File or All Files?"},
           Buttons{Button{kCurrentFile, "&Current"}.Default(), Button{kAllFiles, "&All"}, Button{IDCANCEL, "Cancel"}}}};

bool IMPCANCELMSGPROC(Window dialog, const Message& message) {
    if (!message.IsCommand(kCurrentFile) && !message.IsCommand(kAllFiles) && !message.IsCommand(IDCANCEL)) return false;
    EndDialog(dialog, message.command);
    return true;
}

Window ImportMeter() { return GetDlgItem(hDlgTransfer, kImportMeterControl); }

void ShowProgress(uint64_t position) {
    SetInt(hDlgTransfer, kTransferCountControl, lDocsAdded);
    SetMeterPosition(ImportMeter(), position);
}

}  // namespace

void ImportProgress::BeginFile(uint64_t size) {
    // fUserCancel must go along with the file's own flags, or the first Report of the next file
    // would ask again. A press made between two files is left standing.
    if (fileCancelled_) fUserCancel = fileCancelled_ = fileCut_ = false;
    fileSize_ = size;
    SetMeterRange(ImportMeter(), size);
    SetMeterPosition(ImportMeter(), 0);
}

bool ImportProgress::Report(uint64_t position) {
    if (fileCancelled_) return false;
    // Only the drawing and pumping are rationed; the cancel flag is tested on every call.
    if (IsPumpDue()) {
        ShowProgress(position);
        PumpMessages(hDlgTransfer);
    }
    if (!fUserCancel) return true;
    const int answer = fMultiFileImport ? DialogBox(kCancelDialog, hDlgTransfer, IMPCANCELMSGPROC) : kAllFiles;
    // Answering Cancel withdraws the press, and reading goes on where it was.
    fUserCancel = fileCancelled_ = answer != IDCANCEL;
    allCancelled_ = answer == kAllFiles;
    // In a file of 5000 bytes, a cancel at 3000 cuts it, while one at 5000 leaves its last
    // document whole.
    fileCut_ = fileCancelled_ && position < fileSize_;
    return !fileCancelled_;
}

void ImportProgress::EndFile() const {
    if (!fileCancelled_) ShowProgress(fileSize_);
}
