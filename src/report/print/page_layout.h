#pragma once

#include <span>
#include <vector>

#include "base/scoped.h"
#include "editor/view/resolution.h"
#include "platform/printer.h"
#include "store/file/file_header.h"
#include "store/lines/working_line.h"

// Where lines fall on paper, by the current document's page settings.

// Makes the view engine measure and draw in the printer's pixels, for the life of the object.
class PrinterResolution {
  public:
    explicit PrinterResolution(const PageMetrics& page) : x_(wDpiX, page.dpi), y_(wDpiY, page.dpi) {}

  private:
    ScopedValue<int> x_, y_;
};

// The file's or the document's, as Page Setup has chosen.
PageMargins MarginsInForce();

// The room between the margins, the header and the footer, within the printable area. Needs a PrinterResolution.
Rect GetPageBody(const PageMetrics& page);

// Deals lines out to pages of that body height, one line after the other. Needs a PrinterResolution.
class PageBreaker {
  public:
    explicit PageBreaker(int bodyHeight) : bodyHeight_(bodyHeight) {}

    // Whether the line opens a page, as the first does. One that is taller than the body has a page to itself.
    bool StartsPage(const LineView& line);

  private:
    int bodyHeight_;
    int filled_ = 0;
    bool pageEnded_ = true;
};

// The lines as word wrap leaves them. The current document does not change.
std::vector<WorkingLine> WrapForPrinting(std::span<const WorkingLine> lines);

// How many lines at the top of the current document are the copy of its report's page header that the output begins
// with. Paper has the header itself in their place.
int CountHeaderCopyLines();

// The current document's lines, wrapped, and without that copy.
std::vector<WorkingLine> DocumentLinesForPrinting();
