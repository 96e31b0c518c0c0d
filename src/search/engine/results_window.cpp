/*
 * Collects the results of a search and shows them in a document window of their own. Large results
 * go to a temporary file in parts through StorePart, and Show then opens that file; otherwise Show
 * puts the lines straight into the new window. The store's routines work on the global doc, so the
 * other methods swap a scratch state into it and have the old one restored when they return.
 */
#include "search/engine/results_window.h"

#include <fmt/format.h>

#include <utility>

#include "base/scoped.h"
#include "editor/view/caret.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "editor/window/document_window.h"
#include "report/design/run_report.h"
#include "report/output/report_run.h"
#include "search/engine/error_box.h"
#include "search/engine/strings.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "store/file/document_file.h"
#include "store/lines/caret_codes.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/navigation.h"
#include "store/lines/store_document.h"

namespace search {
namespace {

int resultsWindows = 0;  // opened so far

// The current file without the window's document, for the store's routines to work on in its place.
DocumentWindowState ScratchDocument() {
    DocumentWindowState scratch{static_cast<const DocumentFileState&>(doc)};
    scratch.newTextFormat = doc.newTextFormat;
    scratch.headerLines = doc.headerLines;
    return scratch;
}

// Leaves doc.wLastLine on the next free slot.
void FillLineStore(const std::vector<WorkingLine>& lines) {
    FreeAllLines();
    doc.wLastLine = 0;
    for (const WorkingLine& line : lines)
        if (AppendLine(line)) ++doc.wLastLine;
}

bool CreateResultsFile(const Path& path, DocumentFileState& file) {
    // An empty file state takes the place of the searched file while the new one is created. The
    // result must be copied out before this scope ends and puts the old state back.
    const ScopedValue<DocumentFileState> searched(doc, DocumentFileState{});
    if (!CreateDocumentFile(path)) {
        BeepErrorBox(fmt::format(strings::kCannotCreateResults, PathText(path)));
        return false;
    }
    file = doc;
    return true;
}

}  // namespace

ResultsWindow::ResultsWindow() : path_(MakeTempFileName()) {}

ResultsWindow::~ResultsWindow() {
    // file_ is open here only if Show never handed it to a window. It has to be closed before it
    // can be removed.
    if (file_.hDocFile && file_.hDocFile.Close()) RemoveFile(path_);
}

std::vector<WorkingLine> ResultsWindow::HeaderLines() {
    const ScopedValue shown(doc, ScratchDocument());
    ExpandHeaderFooterCodes();
    std::vector<WorkingLine> lines;
    // Copied, because the next FillLineStore frees the lines in the store.
    for (int n = 0; n < doc.wLastLine; ++n) lines.push_back(ViewLine(n).Copy());
    return lines;
}

bool ResultsWindow::StorePart(std::vector<WorkingLine> lines) {
    const ScopedValue shown(doc, ScratchDocument());
    FillLineStore(lines);
    return SaveDocumentToOtherFile(path_, file_);
}

void ResultsWindow::Show(std::vector<WorkingLine> lines) {
    const bool inParts = HasParts();
    // The remaining lines follow the earlier parts into the file, so the window has one source to
    // read.
    if (inParts && !lines.empty()) StorePart(std::exchange(lines, {}));
    if (!inParts && !CreateResultsFile(path_, file_)) return;
    file_.header.bSkipLines = doc.header.bSkipLines;
    file_.header.bLineChar = doc.header.bLineChar;
    file_.header.fDataEntryDefault = false;

    // A report's page header and footer go with its output.
    auto headerLines = std::make_shared<LineTable>(kMaxAreaLines),
         footerLines = std::make_shared<LineTable>(kMaxAreaLines);
    // The swap leaves the report's own document with the new tables and moves the filled ones to
    // the results.
    if (fReportRunning) {
        headerLines.swap(doc.headerLines);
        footerLines.swap(doc.footerLines);
    }
    // Read now, because doc and hwndCurDoc stand for the new window once it has been created.
    const NewTextFormat textFormat = doc.newTextFormat;
    const Window source = hwndCurDoc;
    StoreDocumentState(source);
    // On failure file_ still owns the file, and the destructor removes it.
    if (!CreateDocumentWindow(fmt::format("{}{}", kProductName, ++resultsWindows))) return;
    // Ownership passes to the window; the emptied file_ keeps the destructor from deleting a file
    // in use.
    static_cast<DocumentFileState&>(doc) = std::exchange(file_, {});
    doc.newTextFormat = textFormat;
    hwndSearchResults = hwndCurDoc;
    hwndSearchSource = source;
    if (fReportRunning) {
        hwndReportResults = hwndCurDoc;
        hwndReportSource = source;
    }

    if (inParts) {
        ShowFirstDocument();
    } else {
        ResetDocumentKeepRecord();
        FillLineStore(lines);
        // FillLineStore leaves the next free slot, but the window wants its last line: three lines
        // give 3, which becomes 2.
        --doc.wLastLine;
        doc.fDocChanged = doc.fFilledBySearch = true;
    }
    doc.headerLines = headerLines;
    doc.footerLines = footerLines;

    UpdateVerticalScrollRange();
    PlaceRuler();
    UpdateCommandStates();
    SetFocus(hwndCurDoc);
    UpdateCaret();
    InvalidateDocumentView();
    ShowReadyStatus();
}

}  // namespace search
