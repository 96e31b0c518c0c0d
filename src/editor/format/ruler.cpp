/*
 * Runs the ruler window: it paints the margins and tab stops of the caret's line and lets the
 * mouse move them. A press makes Grab fill `drag`, moves update its position and repaint, and
 * Paint lays the drag over the markers read from the line. The lines themselves change on release,
 * through ApplyDrag; the exception is a press on a free spot, which adds a tab stop at once and
 * then drags it. RefreshRuler is the way in for code that moves the caret or changes its line.
 */
#include "editor/format/ruler.h"

#include <algorithm>

#include "editor/format/line_changes.h"
#include "editor/format/ruler_drawing.h"
#include "editor/view/resolution.h"
#include "editor/view/selection.h"
#include "editor/window/gates.h"
#include "platform/dialog.h"
#include "shell/bars/status_line.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"

namespace {

// In pixels: how far a margin that was dragged past the other one falls back, and how far below the ruler a stop is
// dropped for good.
constexpr int kMarginGap = 30;
constexpr int kDropDistance = 5;

// The glyphs of stops and of the right margin reach so far left of their position.
constexpr int kGlyphReach = 3;

enum class Marker { kNone, kLeftMargin, kFirstLine, kRightMargin, kTabStop };

// What the mouse holds. A default value means no drag; `grabbed` keeps the stop as it was when
// pressed, because its old position is how the lines' stops are found on release.
struct RulerDrag {
    Marker marker = Marker::kNone;
    Window ruler;
    int position = 0;
    TabStop grabbed;
    bool offRuler = false;
};

// One drag serves all ruler windows, so the handlers compare its `ruler` with their own window
// before they use it.
RulerDrag drag;

// The stops are copied, which lets Paint move one for display without touching the line.
RulerMarkers CaretLineMarkers() {
    const LineView line = ViewLine(doc.wCaretLine);
    return {
        line.format.leftIndent, line.format.firstIndent, line.format.rightIndent, {line.tabs.begin(), line.tabs.end()}};
}

// The reverse of RulerX. The clamp keeps the result within what a uint8_t holds, even for a mouse
// far outside the window.
int PositionAt(int x) { return std::clamp(PixelsToUnits(x + doc.nHScroll), 0, kMaxPosition); }

bool IsOver(int position, int x) {
    return PositionAt(x) == position || (x < RulerX(position) && x >= RulerX(position) - kGlyphReach);
}

// Puts the stop in its place among the others, instead of one that is there already.
void PutTabStop(std::vector<TabStop>& tabs, TabStop stop) {
    std::erase_if(tabs, [&](const TabStop& other) { return other.position == stop.position; });
    tabs.push_back(stop);
    // Keeps two rules for lists changed through here: stops ascend, and no two share a position.
    std::ranges::sort(tabs, {}, &TabStop::position);
}

// A stop dragged beyond the right margin stays where it was.
void MoveTabStop(std::vector<TabStop>& tabs, int rightMargin, const RulerDrag& move) {
    // The stop is looked up by its old position, so selected lines without a stop there stay as
    // they are. With offRuler set, the stop is erased and not put back.
    const auto stop = std::ranges::find(tabs, move.grabbed.position, &TabStop::position);
    if (stop == tabs.end() || (!move.offRuler && move.position > rightMargin)) return;
    tabs.erase(stop);
    if (!move.offRuler) PutTabStop(tabs, {static_cast<uint8_t>(move.position), move.grabbed.type});
}

void Paint(Window ruler) {
    // The document window takes care of being repainted, with its ruler, when the operation is over.
    if (fLongOperation) return InvalidateRect(GetParent(ruler));
    // Has to come before the markers are read: CaretLineMarkers and RulerX both work on `doc`, and
    // the ruler being painted need not be the current window's.
    const ScopedDocument document(GetParent(ruler));
    RulerMarkers markers = CaretLineMarkers();
    if (drag.ruler == ruler) {
        if (drag.marker == Marker::kLeftMargin) markers.left = drag.position;
        if (drag.marker == Marker::kFirstLine) markers.first = drag.position;
        if (drag.marker == Marker::kRightMargin) markers.right = drag.position;
        // Passing kMaxPosition as the margin lets the drawn stop follow the mouse past the right
        // margin; the real margin is applied on release.
        if (drag.marker == Marker::kTabStop) MoveTabStop(markers.tabs, kMaxPosition, drag);
    }
    Surface surface(ruler);
    DrawRuler(surface, GetClientRect(ruler), markers);
}

// Looks through all selected lines, not just the one shown, and takes the first hit, so a stop
// that the ruler does not display can be grabbed as well.
std::optional<TabStop> FindSelectedTabStop(int x) {
    const TextSpan span = GetOrderedSelection();
    for (int index = span.first.line; index <= span.last.line; ++index)
        for (const TabStop& stop : ViewLine(index).tabs)
            if (IsOver(stop.position, x)) return stop;
    return {};
}

// Sets a stop on those of the selected lines that have room for it.
std::optional<TabStop> AddTabStop(int position) {
    const TabStop stop{static_cast<uint8_t>(position), bRulerTabKind};
    // The caret's line decides whether a stop may be set at all; the other lines are then tested
    // one by one below.
    if (position == 0 || position > ViewLine(doc.wCaretLine).format.rightIndent) return {};
    ChangeSelectedLines(false, [&](WorkingLine& line) {
        // A full line beeps and is passed over while the others still get the stop. The stop is
        // returned in either case, which does no harm to a later drag, as MoveTabStop ignores
        // lines that lack it.
        if (line.tabs.size() >= kMaxTabStops) MessageBeep();
        else if (position <= line.format.rightIndent) PutTabStop(line.tabs, stop);
    });
    return stop;
}

RulerDrag Grab(Window ruler, Point point) {
    const RulerMarkers markers = CaretLineMarkers();
    const int position = PositionAt(point.x);
    // The left and first-line markers often share a position, so the height decides: with both at
    // 16, a press at y 20 takes the left margin and one at y 15 the first line.
    if (position == markers.left && point.y > kMarkerDivide) return {Marker::kLeftMargin, ruler, position};
    if (position == markers.first && point.y <= kMarkerDivide) return {Marker::kFirstLine, ruler, position};
    // A press beside one of these markers, in the wrong half, must not fall through and set a tab
    // stop under it.
    if (position == markers.left || position == markers.first) return {};
    // The drag starts from the margin's own position, not the mouse's, so a press a few pixels to
    // the left of it does not shift the margin.
    if (IsOver(markers.right, point.x)) return {Marker::kRightMargin, ruler, markers.right};

    std::optional<TabStop> stop = FindSelectedTabStop(point.x);
    if (!stop) stop = AddTabStop(position);
    return stop ? RulerDrag{Marker::kTabStop, ruler, stop->position, *stop} : RulerDrag{};
}

void OnButtonDown(Window ruler, Point point) {
    if (TakeHelpMode(help::kRuler)) return;
    SetFocus(GetParent(ruler));
    if (GetParent(ruler) == hwndCurDoc && MayChangeDocument()) drag = Grab(ruler, point);
}

void OnMouseMove(Window ruler, Point point) {
    ShowModeStatus();
    if (drag.ruler != ruler) return;
    const RulerMarkers markers = CaretLineMarkers();
    // At least one position, so that a margin pushed back always lands clear of the other even
    // where 30 pixels are less than a unit.
    const int gap = std::max(PixelsToUnits(kMarginGap), 1);
    const int innermost = std::max(markers.left, markers.first);
    int position = PositionAt(point.x);
    if (drag.marker == Marker::kTabStop) position = std::max(position, 1);
    else if (drag.marker != Marker::kRightMargin) position = position < markers.right ? position : markers.right - gap;
    else if (position <= innermost) position = innermost + gap;
    // The fallback can itself leave the range, so it is clamped again; ApplyDrag and MoveTabStop
    // rely on this when they cast to uint8_t.
    drag.position = std::clamp(position, 0, kMaxPosition);
    drag.offRuler = point.y > kRulerHeight + kDropDistance;
    InvalidateRect(ruler);
}

void ApplyDrag(WorkingLine& line, const RulerDrag& move) {
    const auto position = static_cast<uint8_t>(move.position);
    if (move.marker == Marker::kTabStop) MoveTabStop(line.tabs, line.format.rightIndent, move);
    if (move.marker == Marker::kLeftMargin) line.format.leftIndent = position;
    if (move.marker == Marker::kFirstLine) line.format.firstIndent = position;
    if (move.marker == Marker::kRightMargin) {
        line.format.rightIndent = position;
        // A stop exactly at the new margin is kept; those beyond it are lost, also when the margin
        // is later moved back.
        std::erase_if(line.tabs, [&](const TabStop& stop) { return stop.position > position; });
    }
}

void OnButtonUp(Window ruler) {
    // Cleared before the lines change, so that a repaint that follows shows their real markers and
    // not the drag.
    const RulerDrag move = std::exchange(drag, {});
    if (move.ruler != ruler || GetParent(ruler) != hwndCurDoc) return;
    const LineChange change = [&](WorkingLine& line) { ApplyDrag(line, move); };
    // A report has one pair of margins for all its lines.
    if (doc.fReportDesign && move.marker != Marker::kTabStop) ChangeLines(0, doc.wLastLine, true, change);
    else ChangeSelectedLines(true, change);
}

}  // namespace

Result RULERWNDPROC(Window ruler, const Message& message) {
    // The range covers moves and the presses, releases and double click of the left button, so no
    // drag can start or end while a long operation runs.
    if (fLongOperation && message.id >= WM_MOUSEMOVE && message.id <= WM_RBUTTONUP) return 0;
    switch (message.id) {
        case WM_PAINT: Paint(ruler); break;
        case WM_LBUTTONDOWN: OnButtonDown(ruler, message.point); break;
        case WM_MOUSEMOVE: OnMouseMove(ruler, message.point); break;
        case WM_LBUTTONUP: OnButtonUp(ruler); break;
        case WM_LBUTTONDBLCLK:
            // Windows sends the first press and release before the double click, so these have
            // already been handled as an ordinary click on the ruler when the command is posted.
            if (doc.wEditState != EditState::kReadOnly) PostCommand(hwndFrame, cmd::kTabs);
            break;
        default: return DefWindowProc(ruler, message);
    }
    return 0;
}

// Compares against what was last asked for, so calling it after each caret movement costs no
// repaint while nothing differs. The horizontal scroll is not compared, so scrolling needs a
// repaint of its own.
void RefreshRuler() {
    static Window shownRuler;
    static RulerMarkers shownMarkers;
    RulerMarkers markers = CaretLineMarkers();
    if (shownRuler == doc.hwndRuler && shownMarkers == markers) return;
    shownRuler = doc.hwndRuler;
    shownMarkers = std::move(markers);
    InvalidateRect(shownRuler);
}
