/*
 * Breaks lines into pages and draws them into a print job while a box offers to abort it. The
 * constructor opens the box and disables the frame, PrintPass may then run several times, and
 * Finish completes the job; the destructor gives the frame back. The box merely sets fPrintAbort_,
 * which ABORTPROC and Finish read, so an abort takes effect at the next such check.
 */
#include "report/print/print_run.h"

#include <fmt/format.h>

#include "editor/view/line_layout.h"
#include "report/print/page_area.h"
#include "report/print/page_layout.h"
#include "report/print/strings.h"
#include "shell/dialog_kit.h"
#include "shell/files/short_path.h"
#include "shell/help.h"
#include "store/file/document_file.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kAbort = IDOK, kJobName = 102 };

const DialogTemplate kPrintingBox{
    "AB_PRINT", kProductName,
    Column{Label{"Printing"}.Heading().Centered(), Label{kJobName}.Centered().MinChars(40),
           Row{Stretch{}, Button{kAbort, "Abort Printing"}, Stretch{}}}};

// `continued`: the line before the first is soft-wrapped into it.
void DrawLines(Surface& surface, Point topLeft, std::span<const WorkingLine> lines, bool continued = false) {
    // A line's own soft-wrap flag tells whether the next one continues it, so the flag is carried
    // over after drawing.
    for (const WorkingLine& line : lines) {
        const int origin = GetLineStartX(line, continued);
        DrawLineRuns(surface, {topLeft.x + origin, topLeft.y}, line, origin);
        topLeft.y += GetLineHeight(line);
        continued = line.format.flags & kSoftWrap;
    }
}

void DrawHeaderFooter(Surface& surface, Point topLeft, PageArea area, PageNumbers numbers) {
    DrawLines(surface, topLeft, RenderHeaderFooter(area, numbers));
}

}  // namespace

PrintRun::PrintRun(const PrinterSettings& settings)
    : page_(GetPageMetrics(settings)), job_(settings, GetCaption(hwndCurDoc)) {
    RefreshPageTexts();  // another station may have stored others since they were last shown
    box_ = CreateDialog(kPrintingBox, hwndFrame, std::bind_front(&PrintRun::ABORTMSGPROC, this));
    EnableWindow(hwndFrame, false);
}

PrintRun::~PrintRun() {
    // Enabled before the box goes: if the frame were still disabled then, Windows would activate
    // some other window.
    EnableWindow(hwndFrame);
    DestroyWindow(box_);
}

bool PrintRun::ABORTMSGPROC(Window box, const Message& message) {
    if (message.id == WM_INITDIALOG)
        SetText(box, kJobName, fmt::format(strings::kPrinting, ShortenPath(ShownToUtf8(GetCaption(hwndCurDoc)))));
    else if (message.IsCommand(kAbort) || message.IsCommand(IDCANCEL)) fPrintAbort_ = true;
    else if (message.id == WM_DIALOGHELP) ShowHelp(help::kPrinting);
    else return false;
    return true;
}

bool PrintRun::ABORTPROC() {
    // Messages are pumped just when due, but the abort flag and the job are checked on each call,
    // so this is cheap enough to ask for every line.
    if (IsPumpDue()) PumpMessages(box_);
    return !fPrintAbort_ && job_.Ok();
}

int PrintRun::PrintPass(std::span<const WorkingLine> lines, PageRange range) {
    const PrinterResolution resolution(page_);
    const Rect body = GetPageBody(page_);

    // All pages are found before the first is drawn, because headers and footers are given the
    // total.
    std::vector<size_t> pageStarts;
    PageBreaker breaker(body.Height());
    for (size_t index = 0; index < lines.size() && ABORTPROC(); ++index)
        if (breaker.StartsPage(lines[index])) pageStarts.push_back(index);
    const int pageCount = static_cast<int>(pageStarts.size());
    // The end of the lines closes the last page. With 120 lines and starts at 0, 50 and 100 the
    // list is 0, 50, 100, 120, so page 3 gets 120 - 100 = 20 lines. Without lines the count is 0
    // and nothing is drawn.
    pageStarts.push_back(lines.size());

    // Pages count from 1 and page - 1 is an index, so range.from must be at least 1.
    for (int page = range.from; page <= std::min(range.to, pageCount) && ABORTPROC(); ++page) {
        const size_t first = pageStarts[page - 1];
        const bool continued = first > 0 && (lines[first - 1].format.flags & kSoftWrap);
        PrintPage(lines.subspan(first, pageStarts[page] - first), continued, body, {page, pageCount});
    }
    return pageCount;
}

void PrintRun::PrintPage(std::span<const WorkingLine> lines, bool continued, const Rect& body, PageNumbers numbers) {
    Surface& surface = job_.Page();
    // The header ends where the body begins: with the body at 300 and a header 120 high it starts
    // at 180.
    DrawHeaderFooter(surface, {body.left, body.top - MeasureHeaderFooter(PageArea::kHeader)}, PageArea::kHeader,
                     numbers);
    DrawLines(surface, {body.left, body.top}, lines, continued);
    DrawHeaderFooter(surface, {body.left, body.bottom}, PageArea::kFooter, numbers);
    job_.EndPage();
    hasPages_ = true;
}

PrintRun::Outcome PrintRun::Finish() {
    PumpMessages(box_);  // a click that still waits counts
    // An abort outranks a failure, and both outrank an empty job. In these cases the job is not
    // finished.
    if (fPrintAbort_) return Outcome::kAborted;
    if (!job_.Ok()) return Outcome::kFailed;
    if (!hasPages_) return Outcome::kNothingToPrint;
    return job_.Finish() ? Outcome::kPrinted : Outcome::kFailed;
}
