/*
 * Works out the room on a page and prepares the current document's lines for it. GetPageBody takes
 * margins, header and footer off the printable area, and PageBreaker deals lines out to that
 * height. DocumentLinesForPrinting leaves out the header copy and has WrapForPrinting reflow the
 * rest in a temporary state of doc.
 */
#include "report/print/page_layout.h"

#include <algorithm>

#include "editor/input/reflow.h"
#include "editor/view/line_layout.h"
#include "report/print/page_area.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kUnprintableUnits = 3;

// Margins count from the paper's edge, and the printer from that of the printable area.
std::pair<int, int> InsetsOf(int nearMargin, int farMargin) {
    // The near margin decides for both sides: at 3 units or less nothing is taken off the far one
    // either.
    const double unprintable = nearMargin > kUnprintableUnits ? UnitsToPixels(kUnprintableUnits) : 0;
    const auto inset = [&](int margin) {
        return std::max(static_cast<int>(static_cast<int>(UnitsToPixels(margin)) - unprintable), 0);
    };
    return {inset(nearMargin), inset(farMargin)};
}

std::vector<WorkingLine> CopyLinesFrom(int first) {
    std::vector<WorkingLine> lines;
    for (int index = first; index <= doc.wLastLine; ++index) lines.push_back(ViewLine(index).Copy());
    return lines;
}

// Whether the text has all that the header line has outside its codes, in that order.
bool IsExpansionOf(std::string_view text, std::string_view headerLine) {
    constexpr size_t kCodeLength = 2;
    if (headerLine.empty()) return text.empty();
    for (size_t from = 0; from < headerLine.size();) {
        const std::string_view literal = headerLine.substr(from, headerLine.find('^', from) - from);
        const size_t found = text.find(literal);
        if (found == text.npos) return false;
        text.remove_prefix(found + literal.size());
        from += literal.size() + kCodeLength;
    }
    return true;
}

}  // namespace

PageMargins MarginsInForce() { return doc.header.useFilePageSettings ? doc.header.pageMargins : doc.rgbDocMargins; }

Rect GetPageBody(const PageMetrics& page) {
    const PageMargins margins = MarginsInForce();
    const auto [top, bottom] = InsetsOf(margins.top, margins.bottom);
    const auto [left, right] = InsetsOf(margins.left, margins.right);
    return {left, top + MeasureHeaderFooter(PageArea::kHeader), page.printable.width - right,
            page.printable.height - bottom - MeasureHeaderFooter(PageArea::kFooter)};
}

bool PageBreaker::StartsPage(const LineView& line) {
    const int height = GetLineHeight(line);
    // An exact fit stays on the page. With a body of 100 and 90 filled, a line of 20 starts a page
    // and filled_ becomes 20.
    const bool starts = pageEnded_ || filled_ + height > bodyHeight_;
    filled_ = starts ? height : filled_ + height;
    // The break acts on the next line; this one still belongs to the page it ends.
    pageEnded_ = line.format.flags & kHardPageBreak;
    return starts;
}

std::vector<WorkingLine> WrapForPrinting(std::span<const WorkingLine> lines) {
    if (lines.empty()) return {};
    const ScopedValue shown(doc, DocumentWindowState(doc));
    // The copied state still shares its table with the window, so the lines need a table of their
    // own.
    doc.lines = std::make_shared<LineTable>(kMaxLines);
    doc.wLastLine = 0;
    for (const WorkingLine& line : lines)
        if (AppendLine(line)) ++doc.wLastLine;
    // The loop leaves wLastLine one past the last line added.
    --doc.wLastLine;
    ResetDocumentView();
    ReflowLines(0, doc.wLastLine);
    return CopyLinesFrom(0);
}

// The user may have deleted the copy, or gone on to another document: text of their own must never be left out.
int CountHeaderCopyLines() {
    const int count = doc.headerLines->Count();
    // At least one line must follow the copy, or it is not taken for one.
    if (count > doc.wLastLine) return 0;
    for (int index = 0; index < count; ++index)
        if (!IsExpansionOf(ViewLine(index).text, doc.headerLines->View(index).text)) return 0;
    return count;
}

std::vector<WorkingLine> DocumentLinesForPrinting() { return WrapForPrinting(CopyLinesFrom(CountHeaderCopyLines())); }
