/*
 * Carries out a print order, from the dialog's answer to the state of the windows afterwards.
 * RunPrintCommand gets the order and CarryOut picks the branch. The current document is printed
 * straight from its lines. The other sources end in PrintRequest, which takes its search from
 * pRequestText, prints what that finds and then restores the view. Both paths put a PrintRun on
 * the stack, and its destructor must have run before a message box appears.
 */
#include "report/print/print_commands.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "report/design/report_document.h"
#include "report/design/report_manager.h"
#include "report/design/run_report.h"
#include "report/output/report_run.h"
#include "report/print/document_aside.h"
#include "report/print/page_layout.h"
#include "report/print/pagination.h"
#include "report/print/print_dialog.h"
#include "report/print/strings.h"
#include "search/dialogs/multiple_request.h"
#include "search/engine/collect_output.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "store/file/document_file.h"
#include "store/file/locks.h"
#include "store/file/record_writer.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"

namespace {

using Outcome = PrintRun::Outcome;

constexpr char kEveryDocument[] = ":";

void ReportFailure(const PrinterSettings& settings) {
    ShowMessage(settings.outputFile.empty() ? strings::kPrinterFailed
                                            : fmt::format(strings::kPrintFileFailed, PathText(settings.outputFile)),
                MB_ICONHAND);
}

// The inner block ends the PrintRun first, so the frame is enabled and the box gone when a message
// is shown. An abort shows none. The page count includes unprinted pages: asking for pages 5 to 6
// of a three-page document prints nothing and reports that it ends on page 3.
void PrintCurrentDocument(const PrintOrder& order) {
    int pages = 0;
    Outcome outcome;
    {
        PrintRun run(order.settings);
        pages = run.PrintPass(DocumentLinesForPrinting(), order.pages);
        outcome = run.Finish();
    }
    if (outcome == Outcome::kPrinted) MarkPageBreaks();
    else if (outcome == Outcome::kNothingToPrint) ShowMessage(fmt::format(strings::kNoSuchPage, pages));
    else if (outcome == Outcome::kFailed) ReportFailure(order.settings);
}

// The output is one pass however long it is, so that its page numbers run on and ^N counts all of it.
void PrintOutput(PrintRun& run) {
    std::vector<WorkingLine> lines;
    const auto takePart = [&](const std::vector<WorkingLine>& part) {
        std::ranges::move(WrapForPrinting(part), std::back_inserter(lines));
        return run.ABORTPROC();
    };
    // What CollectOutput returns goes through the same lambda as the parts it hands over, so the
    // remainder is wrapped and appended too. After an abort or a failed job nothing is laid out.
    if (takePart(CollectOutput({}, takePart))) run.PrintPass(lines);
}

// Each document is a pass of its own, so its pages are numbered from 1. ABORTPROC is asked first,
// so that an abort does not start another search step.
void PrintMatchingDocuments(PrintRun& run) {
    while (run.ABORTPROC() && NextMatchingDocument() != ScanAnswer::kEnd) {
        LoadDocumentIntoView();
        run.PrintPass(DocumentLinesForPrinting());
    }
}

Outcome RunRequestOnPrinter(const PrinterSettings& settings) {
    PrintRun run(settings);
    // Declared after the run and so destroyed before it: the frame is still disabled while this is
    // undone.
    const DocumentAside aside;
    StartDocumentScan();
    if (IsOutputRequest()) PrintOutput(run);
    else PrintMatchingDocuments(run);
    return run.Finish();
}

// Prints what pRequestText delivers. Afterwards the file's first document is shown, unless nothing came of it.
void PrintRequest(const PrinterSettings& settings) {
    // The work files are closed on this path too, although nothing was searched.
    if (!PrepareRequest()) return CloseWorkFiles();
    const Outcome outcome = RunRequestOnPrinter(settings);
    // Taken before the work files are closed, because the choice of what to show below depends on
    // what the run did to the records.
    const bool changedFile = fRecordsRewritten || HasDeletedDocuments();
    CloseWorkFiles();

    if (changedFile) ReopenAfterSync();
    const bool showsDocument = !doc.fReportDesign && !doc.fEntryFormEdit;
    if (showsDocument && (outcome == Outcome::kPrinted || changedFile)) ShowFirstDocument();
    else RefetchShownDocument();
    UpdateCommandStates();

    if (outcome == Outcome::kNothingToPrint) ShowMessage(strings::kNothingMatches);
    else if (outcome == Outcome::kFailed) ReportFailure(settings);
}

// Mail merge is off just for this run and gets its old value back; pRequestText keeps the new
// request.
void PrintSearch(std::string request, const PrinterSettings& settings) {
    const ScopedValue noLetters(doc.fMailMerge, false);
    pRequestText = std::move(request);
    UseDefaultOutputFormat();
    PrintRequest(settings);
}

void PrintSelectedDocuments(const PrinterSettings& settings) {
    if (RunMultipleRequestDialog(hwndFrame, RequestPurpose::kSelectDocuments))
        PrintSearch(JoinRequestRows(doc.rgRequestRows), settings);
}

// CompileReportLayout must succeed before fReportRunning is set. The flag falls back when
// PrintRequest returns, while the scope still stands.
void PrintFoundReport(const PrinterSettings& settings) {
    const ReportScope scope;
    if (!CompileReportLayout()) return;
    const ScopedValue running(fReportRunning, true);
    PrintRequest(settings);
}

// A layout that is being designed must go on belonging to its own report.
void PrintChosenReport(const PrinterSettings& settings) {
    // Set to its own value, so nothing changes now, but a name that the chooser puts here is
    // undone on return. The report is printed inside these scopes and so still sees the chosen
    // one.
    const ScopedValue name(doc.szReportName, std::string(doc.szReportName));
    const ScopedValue address(doc.lReportAddr, FileAddress{0});
    const ScopedValue noLetters(doc.fMailMerge, false);
    if (ChooseReport(hwndFrame, ReportUse::kPrint)) PrintFoundReport(settings);
}

// The current document needs neither the end of the retrieve bar's search nor the question about
// saving, so it leaves first. A named report that FindReport does not find falls through to the
// chooser.
void CarryOut(const PrintOrder& order, bool reportNamed) {
    if (order.source == PrintSource::kCurrentDocument) return PrintCurrentDocument(order);
    DestroyRetrieveBar();  // its search cannot go on after another
    if (!ConfirmSaveChanges()) return;
    if (order.source == PrintSource::kAllDocuments) PrintSearch(kEveryDocument, order.settings);
    else if (order.source == PrintSource::kSelectedDocuments) PrintSelectedDocuments(order.settings);
    else if (reportNamed && FindReport()) PrintFoundReport(order.settings);
    else PrintChosenReport(order.settings);
}

// The steps after the dialog run when it was cancelled as well.
void RunPrintCommand(bool reportNamed) {
    if (const std::optional<PrintOrder> order = RunPrintDialog(reportNamed)) CarryOut(*order, reportNamed);
    if (!hwndCurDoc) return;  // the gate has thrown an untitled file away
    RestartChangePoll();
    SetFocus(hwndCurDoc);
    InvalidateViewAndRuler();
    UpdateCaret();
}

}  // namespace

void PrintDocuments() { RunPrintCommand(false); }
void PrintNamedReport() { RunPrintCommand(true); }
