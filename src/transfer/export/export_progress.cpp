/*
 * Runs an export inside the message handler of its own modal dialog. The dialog posts itself an
 * IDOK, and handling that carries the whole job through. Messages are pumped in the meantime, so
 * Cancel can arrive during the work; it only sets fUserCancel, which the running code tests.
 * WriteTarget picks one of four ways to make the target, and they differ in what a cancel or a
 * failure leaves behind.
 */
#include "transfer/export/export_progress.h"

#include "base/scoped.h"
#include "editor/view/view.h"
#include "meter/meter.h"
#include "platform/dialog.h"
#include "platform/system.h"
#include "shell/bars/status_line.h"
#include "shell/files/short_path.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"
#include "store/rebuild/rebuild.h"
#include "transfer/convert/converter.h"
#include "transfer/export/export_writer.h"
#include "transfer/export/strings.h"
#include "transfer/import/select_fields.h"
#include "transfer/transfer_state.h"

namespace {

enum Control { kTarget = 102 };

const DialogTemplate kExportProgress{
    "EXPRT", "Export File",
    Column{Form{Label{"Exporting to"}, Label{kTarget}.MinChars(30), Label{"Documents exported"},
                Label{kTransferCountControl, "0"}},
           Custom{kMeterClass, kExportMeterControl}.Hidden(), Buttons{Button{IDCANCEL, "&Cancel"}}}};

// What is written first. A spreadsheet is made from the fields where there are any, else from the lines.
FormatIndex WrittenFormat(const ExportJob& job) {
    if (!job.NeedsConverter()) return job.format;
    if (!IsSpreadsheet(job.format)) return FormatIndex::kRtf;
    // A spreadsheet export of one tagged document, for example, is written as lines of text even
    // when the file has an entry form.
    const bool hasFields = job.TakesManyDocuments() && doc.header.entryFormChain != 0;
    return hasFields ? FormatIndex::kCommaSeparated : FormatIndex::kText;
}

// False when the file is not open, the documents could not be chosen or a write failed, which has been reported; a
// cancel is no failure.
bool WriteTo(const File& file, uint64_t position, const ExportJob& job) {
    if (!file) return ReportExportFailure();
    TransferBuffer output(file, position);
    if (!ExportDocuments(job, WrittenFormat(job), output)) return false;
    // Writes out what the buffer still holds. HasFailed must be asked after this, or a failure in
    // the last bytes would go unnoticed.
    output.WriteTransferBytes();
    return !output.HasFailed();
}

// Each of these is true when the target keeps what was written; else it is as it was before, or not there.

bool ReplaceTarget(const ExportJob& job) {
    FileReplacement replacement(job.target);
    // A cancel gives up the new file only where an old one would be lost. Without an old one, the
    // documents finished so far are kept as the target.
    if (!WriteTo(replacement.file(), 0, job) || (fUserCancel && FileExists(job.target))) return false;
    return (SyncTransferFile(replacement.file()) && replacement.Commit()) || ReportExportFailure();
}

bool AppendToTarget(const ExportJob& job) {
    const File file = File::Open(job.target, Access::kReadWrite, Share::kDenyAll);
    const uint64_t size = file ? file.Size() : 0;
    // A cancel is no failure here: the documents appended before it stay.
    if (WriteTo(file, size, job) && (SyncTransferFile(file) || ReportExportFailure())) return true;
    // If a 5000-byte target has grown to 5700 when a write fails, it is cut back to 5000. The
    // failure has been reported already, so the result of the cut is ignored.
    std::ignore = file && file.Truncate(size);
    return false;
}

bool ConvertToTarget(const ExportJob& job) {
    const FormatIndex written = WrittenFormat(job);
    const Path source = NewTempPath("kav", written == FormatIndex::kRtf    ? ".rtf"
                                           : written == FormatIndex::kText ? ".txt"
                                                                           : ".csv");
    const OnExit remove([&] { RemoveFile(source); });
    // The file is a temporary of this condition and is closed when the condition ends, before the
    // converter has to open it. Any cancel ends the export here, since no part of the target
    // exists yet.
    if (!WriteTo(File::CreateNew(source), 0, job) || fUserCancel) return false;
    return ExportThroughConverter(source, job.target, job.format, [] { return !PumpTransferMessages(); });
}

bool WriteTarget(const ExportJob& job) {
    if (job.format == FormatIndex::kDocumentFile) return ExportToDocumentFile(job.target);
    if (job.NeedsConverter()) return ConvertToTarget(job);
    // Appending to a file that does not exist is an ordinary new export.
    if (job.append && FileExists(job.target)) return AppendToTarget(job);
    return ReplaceTarget(job);
}

void Export(ExportJob job) {
    // Must come before any writing, because the request for the documents is built from these
    // fields. If none are found, the target is not touched.
    if (IsTableFormat(WrittenFormat(job)) && job.fields.empty()) {
        job.fields = RequireFormFields();
        if (job.fields.empty()) return;
    }
    const ScopedValue working(fLongOperation, true);
    // The count is of the documents that the target holds now.
    if (!WriteTarget(job)) ShowTransferCount(0);
}

enum class ExportState { kWaiting, kRunning, kDone };

bool EXPSELMSGPROC(Window dialog, const Message& message, const ExportJob& job, ExportState& state) {
    using enum ExportState;
    if (message.id == WM_INITDIALOG) {
        hDlgTransfer = dialog;
        SetText(dialog, kTarget, ShortenPath(job.target));
        SetMeterPosition(GetDlgItem(dialog, kExportMeterControl), 0);
        Show(dialog, kExportMeterControl, WrittenFormat(job) == FormatIndex::kRtf && job.scope != ExportScope::kReport);
        // Posted and not handled at once, so that initialization is finished before the export
        // takes over the handler.
        PostCommand(dialog, IDOK);
    } else if (message.IsCommand(IDOK) && state == kWaiting) {
        // Set before the work starts: a second IDOK that arrives while messages are pumped must
        // not start another export.
        state = kRunning;
        Export(job);
        state = kDone;
        SetText(dialog, IDCANCEL, strings::kCloseButton);
    } else if (message.IsCommand(IDCANCEL)) {
        // The same button closes the dialog once the export has returned and asks for a cancel
        // before that. Closing earlier would take the dialog away from the code that is still
        // reporting to it.
        if (state == kDone) EndDialog(dialog, 1);
        else fUserCancel = true;
    }
    return false;
}

}  // namespace

void RunExportDialog(const ExportJob& job) {
    ExportState state = ExportState::kWaiting;
    const ScopedValue target(szExportPath, job.target);
    const ScopedValue progress(hDlgTransfer, Window());
    // Cleared before the run so that an earlier cancel cannot stop it, and again afterwards so
    // that this one does not outlast it.
    fUserCancel = false;
    ShowStatus(strings::kExportingStatus);
    DialogBox(kExportProgress, hwndFrame,
              [&](Window dialog, const Message& message) { return EXPSELMSGPROC(dialog, message, job, state); });
    fUserCancel = false;
    InvalidateDocumentView();
    ShowReadyStatus();
}
