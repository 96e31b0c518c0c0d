/*
 * Draws the ruler from a set of markers and knows nothing of the mouse or of how the markers came
 * about. DrawRuler fills the background, then adds the scale, the margins and the tab stops. All
 * of them get their x from RulerX, which takes the scroll offset from the current document, so the
 * ruler's own document must be current while it draws.
 */
#include "editor/format/ruler_drawing.h"

#include <string>

#include "editor/format/line_changes.h"
#include "editor/view/resolution.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

// The ruler belongs to the page, and stays light under a dark theme.
constexpr Color kFace{241, 242, 243};
constexpr Color kEdge{184, 187, 190};
constexpr Color kScaleInk{96, 100, 104};
constexpr Color kMarkerInk{35, 38, 41};

// The ticks rise from this y, the longest up to y 2, and the markers start just below it at y 12.
constexpr int kScaleY = 11;
constexpr int kUnitTick = 9, kHalfTick = 4, kFineTick = 2;
constexpr int kLabelGap = 3;
constexpr int kLabelHeight = 10;

constexpr int kMarkerTop = 13, kMarkerBottom = 23;
constexpr int kMarkerWidth = 6;
constexpr int kStroke = 2;

struct Scale {
    int units, steps;  // how long it is, and how finely each unit is divided
};
// Inches are divided into eighths and centimetres into tenths. Both scales end before the greatest
// position: 14 inches is position 224, so markers can stand to the right of the scale.
constexpr Scale kInches{14, 8}, kCentimetres{35, 10};

void DrawScale(Surface& surface) {
    const Scale scale = fMetricUnits ? kCentimetres : kInches;
    // An inch has 16 positions, which makes 2 per step; a tenth of a centimetre is about 0.63.
    // Hence the double, multiplied afresh for each tick so that no rounding adds up.
    const double positionsPerStep = 1 / PositionToLength(1) / scale.steps;
    const Font font({"Arial", kLabelHeight});
    const int lastStep = scale.units * scale.steps;
    for (int step = 0; step <= lastStep; ++step) {
        const int x = RulerX(step * positionsPerStep);
        const bool whole = step % scale.steps == 0;
        // Whole units are tested first because they pass the half test too. In inches, step 8 gets
        // the long tick and the label 1, step 4 the middle one and step 3 the short one.
        const int length = whole ? kUnitTick : step % (scale.steps / 2) == 0 ? kHalfTick : kFineTick;
        surface.FillRect({x, kScaleY - length, x + 1, kScaleY}, kScaleInk);
        if (whole)
            surface.DrawText({x + kLabelGap, kScaleY - kFineTick}, std::to_string(step / scale.steps), font, kScaleInk);
    }
    surface.FillRect({RulerX(0), kScaleY, RulerX(lastStep * positionsPerStep) + 1, kScaleY + 1}, kScaleInk);
}

// A stem on a foot, which reaches out to where the text will stand.
void DrawTabStop(Surface& surface, const TabStop& stop) {
    const int x = RulerX(stop.position);
    const int top = kMarkerTop + kStroke;
    const int bottom = kMarkerBottom - 1;
    // A centred or decimal foot spans x - 4 to x + 4. A left one runs from x - 1 to x + 6 and a
    // right one from x - 6 to x + 1, so each stays flush with the stem on its closed side.
    const int reach =
        stop.type == TabType::kCenter || stop.type == TabType::kDecimal ? kMarkerWidth - kStroke : kMarkerWidth;
    const int left = stop.type <= TabType::kLeft ? x - 1 : x - reach;
    const int right = stop.type == TabType::kRight ? x + 1 : x + reach;
    surface.FillRect({x - 1, top, x + 1, bottom}, kMarkerInk);
    surface.FillRect({left, bottom - kStroke, right, bottom}, kMarkerInk);
    if (stop.type == TabType::kDecimal)
        surface.FillRect({right - kStroke, top + 1, right, top + 1 + kStroke}, kMarkerInk);
}

// The first-line and left markers are the halves of one triangle.
void DrawMargins(Surface& surface, const RulerMarkers& markers) {
    // The upper half ends at kMarkerDivide and the lower one starts a pixel further down. Grab
    // splits presses at the same constant, so the drawn halves and the halves that can be grabbed
    // move together.
    const int middle = kMarkerDivide + 1;
    const int first = RulerX(markers.first), left = RulerX(markers.left), right = RulerX(markers.right) + 1;
    const Point triangles[][3] = {
        {{first, kMarkerTop - 1}, {first + kMarkerWidth, kMarkerDivide}, {first, kMarkerDivide}},
        {{left, middle}, {left + kMarkerWidth, middle}, {left, kMarkerBottom}},
        {{right, kMarkerTop - 1}, {right - kMarkerWidth, middle}, {right, kMarkerBottom}},
    };
    for (const auto& triangle : triangles) surface.FillPolygon(triangle, kMarkerInk);
}

}  // namespace

// Positions scrolled out to the left give a negative x.
int RulerX(double position) { return static_cast<int>(UnitsToPixels(position)) - doc.nHScroll; }

// Later shapes cover earlier ones, so the background has to come first.
void DrawRuler(Surface& surface, const Rect& client, const RulerMarkers& markers) {
    surface.FillRect(client, kFace);
    surface.FillRect({client.left, client.bottom - 1, client.right, client.bottom}, kEdge);
    DrawScale(surface);
    DrawMargins(surface, markers);
    for (const TabStop& stop : markers.tabs) DrawTabStop(surface, stop);
}
