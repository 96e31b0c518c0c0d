#pragma once

#include <string>
#include <string_view>

#include "report/print/page_area.h"

// The page header and footer within the report layout being designed: the lines before "^Body" and behind "^End".

// With CR LF between the lines; empty when the marker is missing.
std::string GetLayoutArea(PageArea area);

// Replaces the lines and their marker; an empty text leaves neither. False, with nothing changed, when the layout has
// no room.
bool SetLayoutArea(PageArea area, std::string_view text);
