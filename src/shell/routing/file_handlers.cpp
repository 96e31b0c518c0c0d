#include "editor/window/entry_form.h"
#include "editor/window/gates.h"
#include "search/engine/request.h"
#include "shell/commands.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/routing/handlers.h"
#include "shell/strings.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"
#include "store/rebuild/pack.h"
#include "transfer/export/export_file.h"
#include "transfer/import/import_file.h"

namespace {

constexpr char kEveryDocumentRequest[] = ":";

// What an export takes is noted in the header; with no scope, the request selects.
bool SetExportScope(uint8_t scope, std::string_view request = {}) {
    constexpr uint8_t kScopeBits = header::kExportCurrent | header::kExportOption | header::kExportTagged;
    pRequestText = request;
    return ChangeFileHeader([scope](FileHeader& file) { file.exportScope = (file.exportScope & ~kScopeBits) | scope; });
}

}  // namespace

namespace handlers {

void Save() {
    if (doc.fReportDesign) {
        SendCommand(hwndFrame, cmd::kCloseReport);
    } else if (doc.fEntryFormEdit) {
        ToggleEntryFormEditing();
    } else {
        SaveDocumentCommand(hwndFrame);
    }
}

void Import() {
    if (doc.fDocChanged && !IsDocumentEmpty()) {
        if (!ConfirmSaveChanges()) return;
        if (doc.fEntryFormShown) ShowPreviousDocument();
    }
    ImportFile();
}

void ExportCurrentDocument() {
    if (SetExportScope(header::kExportCurrent)) ExportFile(strings::kExportCurrentCaption);
}

void ExportEntireFile() {
    if (SetExportScope(0, kEveryDocumentRequest)) ExportFile(strings::kExportFileCaption);
}

void ExportTaggedDocument() {
    if (SetExportScope(header::kExportTagged)) ExportFile(strings::kExportTaggedCaption);
}

void ExportSelection() {
    if (SetExportScope(0)) ExportSelectedDocuments();
}

void Pack() {
    if (ReopenExclusive()) PackFile();
}

}  // namespace handlers
