/*
 * Turns a stored report into a search request with page areas, margins and options, and runs it.
 * RunReport opens a ReportScope, lets CompileReportLayout load the report, apply its settings,
 * compile its layout and ask for confirmation, and then starts the search. The parts meet in
 * shared state: pRequestText, the current document's header and area tables, and the output
 * indents. The scope has to outlive the search, since its destructor puts the options back and
 * empties the areas.
 */
#include "report/design/run_report.h"

#include <algorithm>

#include "base/scoped.h"
#include "base/text.h"
#include "editor/view/view.h"
#include "platform/controls.h"
#include "report/design/layout_compiler.h"
#include "report/design/report_document.h"
#include "report/design/strings.h"
#include "report/output/char_format.h"
#include "report/output/report_run.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"

namespace {

enum Control { kRequest = 100 };

// A longer request is not shown at all; the report then runs without the box.
constexpr size_t kMaxShownRequest = 999;
constexpr std::string_view kSortCommand = "{SOR";

const DialogTemplate kCommandString{"REQUEST", "Command String",
                                    Column{Edit{kRequest}.Lines(8).MinChars(60).ReadOnly(), OkCancel{}}};

bool REQUESTMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        std::string request = pRequestText;
        // Line ends and other control characters become blanks in this copy; pRequestText itself
        // stays as it is.
        std::ranges::replace_if(
            request, [](char c) { return c < ' '; }, ' ');
        SetText(dialog, kRequest, request);
        SetFocus(dialog, IDOK);
    } else if (message.IsCommand(IDOK) || message.IsCommand(IDCANCEL)) {
        EndDialog(dialog, message.command == IDOK);
    } else {
        return false;
    }
    return true;
}

bool ConfirmRequest() {
    if (!fRequestDialog || pRequestText.size() > kMaxShownRequest) return true;
    return DialogBox(kCommandString, hwndFrame, REQUESTMSGPROC) != 0;
}

// A layout that was stored without its formats was made for a font of fixed pitch.
std::vector<WorkingLine> DecodeLayout(const std::vector<RecordLine>& stored) {
    LineDecoder decoder = MakeLineDecoder();
    std::vector<WorkingLine> lines;
    for (const RecordLine& line : stored) {
        lines.push_back(decoder.Decode(line));
        // Asked after decoding, as it is the decoder that finds out whether formats were stored.
        if (!decoder.formatsStored()) lines.back().format.font = static_cast<uint8_t>(wCourierFont);
    }
    return lines;
}

void FillArea(LineTable& area, std::span<const WorkingLine> lines) {
    // The old lines go first, so an empty span leaves the area empty.
    FreeAreaLines(area);
    for (const WorkingLine& line : lines) area.Fill(area.Count(), line);
}

// A sort among the stored requests takes the place of the layout's.
std::string WholeRequest(const RequestRows& rows, const layout::CompiledLayout& compiled) {
    // The order is stored requests, separator, sort, output group. Without stored requests the
    // separator is left out and the text begins with the layout's sort.
    std::string request = JoinRequestRows(rows);
    if (!request.empty()) request += kRequestSeparator;
    if (!Contains(ToUpper(request), kSortCommand)) request += compiled.sortRequest;
    return request + compiled.outputGroup;
}

void SetOutputMargins(const layout::CompiledLayout& compiled) {
    // New output lines take their indents from these two globals, while the margins live in the
    // file header; ReportScope restores both kinds.
    bParaLeft = compiled.indents.left;
    bParaRight = compiled.indents.right;
    doc.header.bLeftMargin = compiled.margins.left;
    doc.header.bRightMargin = compiled.margins.right;
}

// Copies just the options that a report may replace. Restoring the whole header would also undo
// other changes made to it during the run.
void CopyReportOptions(const FileHeader& from, FileHeader& to) {
    to.fIgnoreCase = from.fIgnoreCase;
    to.bFieldNames = from.bFieldNames;
    to.fAllOccurrences = from.fAllOccurrences;
    to.fImageOutput = from.fImageOutput;
    to.bSkipLines = from.bSkipLines;
    to.bLineChar = from.bLineChar;
    to.chField = from.chField;
    to.bLeftMargin = from.bLeftMargin;
    to.bRightMargin = from.bRightMargin;
    to.decimalPlaces = from.decimalPlaces;
}

}  // namespace

ReportScope::ReportScope() : window_(hwndCurDoc), before_(doc.header), paraLeft_(bParaLeft), paraRight_(bParaRight) {}

ReportScope::~ReportScope() {
    // The indents are global and are restored even if the window has gone.
    bParaLeft = paraLeft_;
    bParaRight = paraRight_;
    // Looked up by the window noted at the start, because the run may have made a new window
    // current. A closed window has no state left to restore.
    DocumentWindowState* state = FindDocumentState(window_);
    if (!state) return;
    CopyReportOptions(before_, state->header);
    state->headerLines->Clear();
    state->footerLines->Clear();
}

bool CompileReportLayout() {
    const ReportDocument report = LoadReportRequests(doc.lReportAddr);
    doc.header.decimalPlaces = FileHeader{}.decimalPlaces;  // the decimals that a total sets hold for this run only
    // The settings come before the layout is parsed, as they can change the field character that
    // ParseLayout looks for.
    RunBraceCommands(report.settings);
    // Cleared after the settings have run, so that a report starts without image output whatever
    // they say.
    doc.header.fImageOutput = false;
    ResetReportFormat(true);

    const std::vector<WorkingLine> lines = DecodeLayout(report.layout);
    const layout::ParsedLayout parsed = layout::ParseLayout(lines, doc.header.chField);
    const layout::Selection selection = doc.fMailMerge ? layout::kEveryDocument : layout::kByFirstField;
    const layout::CompiledLayout compiled =
        layout::CompileLayout(parsed, {defaultCharFormat.leftMargin, defaultCharFormat.rightMargin}, selection);
    FillArea(*doc.headerLines, parsed.header);
    FillArea(*doc.footerLines, parsed.footer);
    SetOutputMargins(compiled);
    pRequestText = WholeRequest(report.requests, compiled);

    // This is a warning and does not stop the run. An empty layout gives none.
    if (!compiled.hasField && !lines.empty())
        MessageBox(hwndFrame, strings::kNoFieldFound, strings::kNoFieldCaption, MB_ICONHAND);
    return ConfirmRequest();
}

bool RunReport() {
    if (doc.lReportAddr == 0) return false;
    const ReportScope scope;
    if (!CompileReportLayout()) return false;
    // Ends before the scope does, since locals are destroyed in reverse order; the flag is thus
    // restored while the report's options are still in place.
    const ScopedValue running(fReportRunning, true);
    ExecuteSearchRequest();
    InvalidateDocumentView();
    return true;
}

bool RunNamedReport(std::string_view name) {
    doc.szReportName = name;
    doc.fRunReport = false;
    if (!FindReport()) return false;
    // The result is dropped, so true means that the report was found, even if the user then
    // cancelled it.
    RunReport();
    return true;
}

void ReturnToReportManager() {
    // The flag is cleared as it is read, so a second call does not open the manager again.
    if (std::exchange(doc.fRunReport, false)) PostCommand(hwndFrame, cmd::kOpenReport);
}
