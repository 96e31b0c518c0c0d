/*
 * Carries out the export commands. Each notes its scope in the file's header, asks for the target,
 * sets pRequestText to name the documents and hands the job to the progress dialog. A report takes
 * one step more, between target and export: it is run, and its output window becomes the current
 * document that is exported.
 */
#include "transfer/export/export_file.h"

#include "editor/window/document_window.h"
#include "report/design/report_manager.h"
#include "report/design/run_report.h"
#include "search/dialogs/multiple_request.h"
#include "search/engine/request.h"
#include "shell/frame.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "transfer/export/export_dialog.h"
#include "transfer/export/export_progress.h"

namespace {

// The file notes what its last export took.
bool NoteScopeInHeader(ExportScope scope) {
    constexpr uint8_t kScopeBits = header::kExportCurrent | header::kExportOption | header::kExportTagged;
    uint8_t bits = 0;
    if (scope == ExportScope::kCurrent) bits = header::kExportCurrent;
    if (scope == ExportScope::kTagged) bits = header::kExportTagged;
    // Bits outside the mask are kept. A whole-file, selection or report export sets none of the
    // three and so only clears them.
    return ChangeFileHeader([bits](FileHeader& file) { file.exportScope = (file.exportScope & ~kScopeBits) | bits; });
}

std::optional<ExportJob> PrepareExport(ExportScope scope) {
    return NoteScopeInHeader(scope) ? ChooseExportTarget(scope) : std::nullopt;
}

void ExportFile(ExportScope scope, std::string request = {}) {
    const std::optional<ExportJob> job = PrepareExport(scope);
    if (!job) return;
    // Set only once a target is chosen, so a cancelled dialog leaves the previous request in
    // place.
    pRequestText = std::move(request);
    RunExportDialog(*job);
}

}  // namespace

void ExportCurrentDocument() { ExportFile(ExportScope::kCurrent); }
void ExportEntireFile() { ExportFile(ExportScope::kFile, kEveryDocumentRequest); }

void ExportTaggedDocument() {
    // Zero means that no document is tagged, and the command does nothing.
    if (doc.header.taggedDocument != 0) ExportFile(ExportScope::kTagged);
}

void ExportSelectedDocuments() {
    if (RunMultipleRequestDialog(hwndFrame, RequestPurpose::kExportSelection)) {
        ExportFile(ExportScope::kSelected, JoinRequestRows(doc.rgRequestRows));
    }
}

void ExportReport() {
    if (!ChooseReport(hwndFrame, ReportUse::kExport)) return;
    const std::optional<ExportJob> job = PrepareExport(ExportScope::kReport);
    if (!job) return;
    const Window source = hwndCurDoc;
    // A report that leaves the same window current has made no output window, and going on would
    // export and close the user's own document.
    if (!RunReport() || hwndCurDoc == source) return;

    // The window with the report's output is current. Closing it removes its temporary file.
    pRequestText = kEveryDocumentRequest;
    RunExportDialog(*job);
    doc.fDocChanged = false;
    CloseDocumentWindow(hwndCurDoc);
}
