#include "report/print/pagination.h"

#include "editor/input/reflow.h"
#include "editor/view/line_layout.h"
#include "report/print/page_area.h"
#include "report/print/page_layout.h"
#include "report/print/printer_setup.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"

namespace {

bool fRepaginatePending = false;

// The margins are taken from the printable area whole, so a printed page may hold a line or two more.
int BodyHeight(const PageMetrics& page) {
    const PageMargins margins = MarginsInForce();
    return page.printable.height - static_cast<int>(UnitsToPixels(margins.top)) -
           static_cast<int>(UnitsToPixels(margins.bottom)) - MeasureHeaderFooter(PageArea::kHeader) -
           MeasureHeaderFooter(PageArea::kFooter);
}

}  // namespace

int MarkPageBreaks() {
    ReflowLines(0, doc.wLastLine);
    const PageMetrics page = GetPageMetrics(CurrentPrinterSettings());
    const PrinterResolution resolution(page);
    const int bodyHeight = BodyHeight(page);

    int pages = 1, filled = 0;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        SetLineFlag(index, kComputedPageBreak, false);
        const int height = GetLineHeight(ViewLine(index));
        if ((GetLineFlags(index) & kHardPageBreak) && index < doc.wLastLine) {
            ++pages;
            filled = 0;
        } else if (filled > 0 && filled + height > bodyHeight) {
            SetLineFlag(index - 1, kComputedPageBreak);
            ++pages;
            filled = height;
        } else {
            filled += height;
        }
    }
    return pages;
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
