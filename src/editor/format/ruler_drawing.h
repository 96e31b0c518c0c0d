#pragma once

#include <vector>

#include "platform/surface.h"
#include "store/lines/working_line.h"

// What the ruler shows of a line, as positions.
struct RulerMarkers {
    int left = 0, first = 0, right = 0;
    std::vector<TabStop> tabs;
    bool operator==(const RulerMarkers&) const = default;
};

// The first-line marker stands above this y, the left margin's below it.
constexpr int kMarkerDivide = 17;

// Where a position lies in the current window's ruler.
int RulerX(double position);

void DrawRuler(Surface& surface, const Rect& client, const RulerMarkers& markers);
