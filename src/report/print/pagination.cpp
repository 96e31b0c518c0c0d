#include "report/print/pagination.h"

#include <algorithm>

#include "editor/input/reflow.h"
#include "report/print/page_layout.h"
#include "report/print/printer_setup.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/lines/line_store.h"

namespace {

bool fRepaginatePending = false;

}  // namespace

// Pages are dealt out as printing deals them, so that each flag stands under the last line of a printed page.
int MarkPageBreaks() {
    RefreshPageTexts();  // their height is the file's as it is now
    ReflowLines(0, doc.wLastLine);
    const PageMetrics page = GetPageMetrics(CurrentPrinterSettings());
    const PrinterResolution resolution(page);
    PageBreaker breaker(GetPageBody(page).Height());
    const int firstPrinted = CountHeaderCopyLines();

    int pages = 0;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        SetLineFlag(index, kComputedPageBreak, false);
        if (index < firstPrinted || !breaker.StartsPage(ViewLine(index))) continue;
        ++pages;
        // A hard break shows its own mark.
        if (index > firstPrinted && !(GetLineFlags(index - 1) & kHardPageBreak))
            SetLineFlag(index - 1, kComputedPageBreak);
    }
    return std::max(pages, 1);
}

int Repaginate() {
    DeselectItem();
    MoveCaretTo({0, 0});
    return MarkPageBreaks();
}

bool SetRepagination(Repagination wish) {
    if (wish == Repagination::kRequest) fRepaginatePending = !doc.fReportDesign && !doc.fEntryFormEdit;
    if (wish == Repagination::kCancel || !fBackgroundRepaginate) fRepaginatePending = false;
    return fRepaginatePending;
}
