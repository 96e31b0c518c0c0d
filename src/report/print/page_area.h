#pragma once

#include <vector>

#include "store/lines/caret_codes.h"

// What stands above and below the body of every printed page.
enum class PageArea { kHeader, kFooter };

// The current document's header or footer as it reads on that page: a report's, when the window has one, else that of
// the page settings in force.
std::vector<WorkingLine> RenderHeaderFooter(PageArea area, PageNumbers numbers);

// Its height at the resolution in force, which is the same on every page.
int MeasureHeaderFooter(PageArea area);
