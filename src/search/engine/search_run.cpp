#include "search/engine/search_run.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "report/design/run_report.h"
#include "report/output/char_format.h"
#include "report/output/report_run.h"
#include "search/dialogs/multi_file_search.h"
#include "search/engine/collect_output.h"
#include "search/engine/results_window.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "search/engine/strings.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/document_file.h"
#include "store/file/locks.h"
#include "store/file/record_writer.h"
#include "store/lines/document_reset.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "transfer/transfer_state.h"

namespace {

ScanAnswer ScanForMatch() {
    const ScopedValue scanning(fLongOperation, true);
    return NextMatchingDocument();
}

void LoadCurrentDocument() {
    doc.fDocChanged = false;
    LoadDocumentIntoView();
    ResetEntryStateForDocument();
    UpdateCommandStates();
}

void CaretToFirstHit() {
    if (!doc.rgHitHighlights.empty())
        MoveCaretTo({doc.rgHitHighlights.front().line, doc.rgHitHighlights.front().column});
}

void ShowHitCount() { ShowStatus(fmt::format(strings::kHitCount, doc.rgHitHighlights.size())); }

void ShowMatch() {
    LoadCurrentDocument();
    ApplyPendingHits();
    CaretToFirstHit();
    UpdateCaret();
    InvalidateDocumentView();
    ShowHitCount();
    if (fRecordsRewritten || HasDeletedDocuments()) ReopenAfterSync();
}

// Makes what the run has changed durable, and shows it in place of the text that may be stale. False when it changed
// nothing.
bool ShowChanges(bool deleted) {
    if (!deleted && !fRecordsRewritten) return false;
    ReopenAfterSync();
    if (deleted) ShowFirstDocument();
    else if (doc.lDocStartAddr != 0) LoadCurrentDocument();
    UpdateCaret();
    InvalidateDocumentView();
    return true;
}

struct RunEnd {
    bool changedFile;
    bool brokenOff;  // by the user, or by a failure that says all there is to say
};

// Closes the bar and the run.
RunEnd EndSearchPhase() {
    const bool deleted = HasDeletedDocuments(), brokenOff = fUserCancel || HasSortFailed();
    DestroyRetrieveBar();
    CloseWorkFiles();
    return {ShowChanges(deleted), brokenOff};
}

void ReportNoMatch(RunEnd end) {
    if (fMultiFileSearch) return PostCommand(hwndFrame, cmd::kSearchNextFile);
    if (!end.brokenOff) ShowMessage(end.changedFile ? strings::kDone : strings::kNoMatches);
    if (fReportRunning && !end.changedFile) ReturnToReportManager();
}

void RunInStepMode() {
    if (ScanForMatch() == ScanAnswer::kEnd) return ReportNoMatch(EndSearchPhase());
    EnableWindow(hwndFrame);
    ShowMatch();
    EnableRetrieveBar();
}

void RunInOutputMode() {
    FreeMultiFileList();
    search::ResultsWindow results;
    std::vector<WorkingLine> lines = search::ResultsWindow::HeaderLines();
    const size_t headerLines = lines.size();
    {
        const ScopedValue scanning(fLongOperation, true);
        lines = CollectOutput(std::move(lines), std::bind_front(&search::ResultsWindow::StorePart, &results));
    }
    const RunEnd end = EndSearchPhase();
    if (results.HasParts() || lines.size() > headerLines) results.Show(std::move(lines));
    else ReportNoMatch(end);
}

}  // namespace

void UseDefaultOutputFormat() {
    ResetReportFormat(true);
    bParaLeft = doc.header.bLeftMargin = 0;
    bParaRight = doc.header.bRightMargin = kDefaultOutputWidth;
}

void RunSearchRequest() {
    UseDefaultOutputFormat();
    ExecuteSearchRequest();
}

void ExecuteSearchRequest() {
    DropAbandonedMultiFileSearch();
    if (fMultiUser) {
        ReleaseDocumentLock();
        StopChangeTimers();
        ClearChangeNotice();
    }
    ResetHitHighlights();
    OpenRetrieveBar();
    PrepareRequest();  // after an error the scan finds nothing
    StartDocumentScan();
    if (IsOutputRequest()) RunInOutputMode();
    else RunInStepMode();
    RestartChangePoll();
}

void RepeatSearch() {
    if (ScanForMatch() != ScanAnswer::kEnd) return ShowMatch();
    if (fUserCancel) return CloseWorkFiles();
    if (fMultiFileSearch) return PostCommand(hwndFrame, cmd::kSearchNextFile);
    ShowStatus(strings::kEndOfSearch);
    WarningBeep();
}

void ShowPreviousMatch() {
    if (StepHistoryBack()) ShowMatch();
}
