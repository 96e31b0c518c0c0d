/*
 * Switches the current window between showing a document and showing a report's layout, and stores
 * that layout. EnterDesign reads the draft's report into a table kept per window, loads the layout
 * lines into the view and opens the tool windows. During design the lines are edited in the view
 * while the rest of the report stays in the table; CreateReportDocument joins the two for saving.
 * LeaveDesign drops the table entry and shows the first document again.
 */
#include "report/design/design_mode.h"

#include <map>

#include "base/scoped.h"
#include "editor/input/line_edits.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "report/design/kept_position.h"
#include "report/design/report_windows.h"
#include "report/design/strings.h"
#include "report/output/report_run.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/settings.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "store/lines/store_document.h"

namespace {

// CurrentDesign adds an empty entry for a window that has none. LeaveDesign erases the entry, so a
// reference from CurrentDesign must not be kept across it.
std::map<Window, ReportDesign> designs;

void OpenReportLayout(FileAddress address) {
    const ScopedValue loading(doc.fLoadLayout, true);
    GoToDocumentAddress(address);
    LoadDocumentIntoView();
}

// The file's position stays among the documents.
void ShowLayout(FileAddress address) {
    bParaLeft = defaultCharFormat.leftMargin;
    bParaRight = defaultCharFormat.rightMargin;
    GoToFirstDocument();
    KeepingPosition([&] {
        if (address != 0) OpenReportLayout(address);
        else ResetDocument();
        return true;
    });
    doc.fEntryFormShown = false;
    bParaLeft = ViewLine(0).format.leftIndent;
    bParaRight = ViewLine(0).format.rightIndent;
}

// Stored as it is, such a line would be taken for the settings, and the lines behind it for requests.
void IndentSettingsMarks() {
    // The blank stops the line from matching at the next save, so repeated saves indent it once.
    for (int index = 0; index <= doc.wLastLine; ++index)
        if (ViewLine(index).text.starts_with(kSettingsMark)) InsertText(*LockLine(index), 0, " ");
}

void ShowNewMode() {
    UpdateCommandStates();
    SetFocus(hwndCurDoc);
    UpdateCaret();
    InvalidateViewAndRuler();
}

}  // namespace

ReportDocument ReportDraft::Read() const {
    ReportDocument report = source != 0 ? LoadReportRequests(source) : ReportDocument{};
    report.name = name;
    if (report.settings.empty()) report.settings = FormatFileFlagsText();
    return report;
}

ReportDesign& CurrentDesign() { return designs[hwndCurDoc]; }

void EnterDesign(const ReportDraft& draft) {
    std::erase_if(designs, [](const auto& entry) { return !IsWindow(entry.first); });
    CurrentDesign() = {draft.Read()};
    doc.szReportName = draft.name;
    doc.lReportAddr = draft.Target();
    doc.fReportDesign = true;
    ShowLayout(draft.source);
    doc.wEditState = EditState::kNormal;
    // A report stored at 500 as "Sales" opens unchanged under that name; under "Costs" the lookup
    // gives another address, so it counts as changed. A new report, with source 0, starts
    // unchanged.
    doc.fDocChanged = draft.source != 0 && FindReportAddress(draft.name) != draft.source;  // renamed or copied
    ShowReportWindows(true);
    ShowNewMode();
    ShowModeStatus();
}

bool LeaveDesign() {
    // Asked before anything is taken down, so a refusal leaves the design intact.
    if (!ConfirmSaveChanges()) return false;
    DestroyReportTools();
    designs.erase(hwndCurDoc);
    doc.fReportDesign = doc.fDocChanged = doc.wReportCodeReady = false;
    if (GoToFirstDocument()) ShowFirstDocument();
    else ResetDocument();
    ShowNewMode();
    return true;
}

bool CreateReportDocument() {
    ReportDocument& report = CurrentDesign().report;
    IndentSettingsMarks();
    // When encoding fails, the report keeps its previous layout and nothing is saved.
    const bool encoded = SurviveFailedWrite([&] {
        std::optional<std::vector<RecordLine>> layout = EncodeDocumentLines();
        if (layout) report.layout = std::move(*layout);
        return layout.has_value();
    });
    const FileAddress address = encoded ? SaveReportLayout(report, doc.lReportAddr) : 0;
    if (address == 0) return false;
    // The next save then starts from the address just written, also for a report that had none.
    doc.lReportAddr = address;
    ShowStatus(strings::kReportSaved);
    return true;
}
