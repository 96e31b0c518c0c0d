/*
 * Runs an import reader inside a modal dialog that shows the file's name, the number of documents
 * added and a meter. Once open, the dialog posts itself a command that calls the reader straight
 * from the dialog procedure, so the procedure is entered again by messages pumped while the reader
 * works. A press of the button meanwhile only sets the shared fUserCancel, and closing has to wait
 * until the reader has returned.
 */
#include "transfer/import/dialogs/progress_dialog.h"

#include "base/scoped.h"
#include "meter/meter.h"
#include "platform/unwind.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/files/short_path.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/lines/document_state.h"
#include "transfer/import/chosen_files.h"
#include "transfer/import/import_progress.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"
#include "transfer/unheld_characters.h"

namespace {

const DialogTemplate kProgressDialog{
    "IMP", "Import File",
    Column{
        Row{Label{"Importing"}, Label{kImportFileControl}.MinChars(40).Grow(), Label{kImportCounterControl}},
        Custom{kMeterClass, kImportMeterControl},
        Row{Label{"Documents added"}, Label{kTransferCountControl}.MinChars(8), Stretch{}, Label{kImportPassControl}},
        Buttons{Button{IDCANCEL, "&Abort"}}}};

class ImportRun {
  public:
    ImportRun(const ImportReader& reader, WhenCompleted whenCompleted)
        : reader_(reader), whenCompleted_(whenCompleted) {}

    bool IMPMSGPROC(Window dialog, const Message& message) {
        // The template has no OK button: Begin posts this command, and the test for kWaiting keeps
        // a second one from starting the reader again.
        if (message.id == WM_INITDIALOG) Begin(dialog);
        else if (message.IsCommand(IDOK) && state_ == kWaiting) Run(dialog);
        else if (message.IsCommand(IDCANCEL) && state_ == kFinished) EndDialog(dialog, !cancelled_);
        else if (message.IsCommand(IDCANCEL)) fUserCancel = true;
        else return false;
        return true;
    }

  private:
    static void Begin(Window dialog) {
        SetText(dialog, kImportFileControl, ShortenPath(szTransferPath));
        SetInt(dialog, kTransferCountControl, lDocsAdded);
        SetMeterPosition(GetDlgItem(dialog, kImportMeterControl), 0);
        ShowStatus(strings::kImporting);
        SetFocus(dialog, IDCANCEL);
        // Posted rather than run here, so that WM_INITDIALOG is finished before the reader takes
        // over the thread.
        PostCommand(dialog, IDOK);
    }

    void Run(Window dialog) {
        state_ = kRunning;
        // ImportProgress finds the meter and the count, and pumps messages, through this handle,
        // so it must be set before the reader runs.
        const ScopedValue current(hDlgTransfer, dialog);
        bool completed = false;
        unheldImported = {};
        try {
            const ImportLift lift;
            completed = reader_();
            // Before the user is told that the documents are in. A Cancel meanwhile comes too late to change that.
            const bool cancelled = fUserCancel;
            ReopenAfterSync(dialog);
            fUserCancel = cancelled;
        } catch (const Unwind&) {
            ReportUnheldImport();  // of the documents stored before the failure, which stay
            throw;
        }
        ReportUnheldImport();
        // From here on the button closes the dialog instead of asking for a cancel, so cancelled_
        // keeps the outcome of the run.
        state_ = kFinished;
        cancelled_ = fUserCancel;
        SetInt(dialog, kTransferCountControl, lDocsAdded);
        SetText(dialog, IDCANCEL, strings::kClose);

        if (!completed) MessageBox(dialog, strings::kImportAborted, kProductName, MB_ICONINFORMATION);
        // After a cancel the dialog stays open even for kClose, until the user presses the button.
        if (whenCompleted_ == WhenCompleted::kClose && !cancelled_) {
            EndDialog(dialog, true);
        } else if (completed) {
            WarningBeep();
            SetText(dialog, strings::kImportCompleted);
        }
    }

    const ImportReader& reader_;
    const WhenCompleted whenCompleted_;
    enum { kWaiting, kRunning, kFinished } state_ = kWaiting;
    bool cancelled_ = false;
};

}  // namespace

bool RunImportDialog(const ImportReader& reader, WhenCompleted whenCompleted) {
    // Cleared before the run, since a cancel left over would stop the reader at its first report,
    // and again on every way out, exceptions included.
    fUserCancel = false;
    const OnExit clear([] { fUserCancel = false; });
    ImportRun run(reader, whenCompleted);
    return DialogBox(kProgressDialog, hwndCurDoc, std::bind_front(&ImportRun::IMPMSGPROC, &run)) != 0;
}
