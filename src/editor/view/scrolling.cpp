/*
 * Moves the current document's view by changing `doc.wTopLine` and `doc.nHScroll`, and then brings
 * the scroll bars and the window into line with them. Vertical requests end in ScrollToLine and
 * sideways ones in ScrollToUnit; both return early when nothing changes, so no needless repaint is
 * asked for. The sideways range depends on the lines in view and on the present offset, so it is
 * computed afresh each time.
 */
#include "editor/view/scrolling.h"

#include <algorithm>

#include "editor/view/view.h"
#include "platform/window.h"
#include "store/lines/document_state.h"

namespace {

// The view moves sideways in units of so many pixels.
constexpr int kScrollUnit = 106;
constexpr int kUnitsPerPage = 2;
constexpr int kUsualUnits = 12;
constexpr int kMaxUnits = 120;

int CurrentUnit() { return (doc.nHScroll - kViewLeftEdge) / kScrollUnit; }

// How many units the view must move on for `x` to come into it; negative for the way back.
int UnitsToReach(int x) {
    const int width = GetTextArea().right;
    // In a window 800 wide, x = 905 gives 105 / 106 + 1 = 1 unit, which brings it to 799; x = 906
    // needs 2.
    if (x >= width) return (x - width) / kScrollUnit + 1;
    // Adding 1 first makes -106 need one unit back and -107 two.
    return x < 0 ? (x + 1) / kScrollUnit - 1 : 0;
}

int LastUnit() {
    int last = std::max(kUsualUnits, CurrentUnit());
    // GetPositionX already has the scroll offset taken off, so the distance is added to the
    // current unit.
    for (const VisibleLine& line : GetVisibleLines())
        last = std::max(last, CurrentUnit() + UnitsToReach(GetPositionX(LineEnd(line.index))));
    return std::min(last, kMaxUnits);
}

void ScrollToUnit(int unit) {
    unit = std::clamp(unit, 0, kMaxUnits);
    if (unit == CurrentUnit()) return;
    doc.nHScroll = unit * kScrollUnit + kViewLeftEdge;
    UpdateHorizontalScrollRange();
    InvalidateViewAndRuler();
}

}  // namespace

void ScrollToLine(int line) {
    line = std::max(std::min(line, doc.wLastLine), 0);
    if (line == doc.wTopLine) return;
    doc.wTopLine = line;
    UpdateVerticalScrollRange();
    InvalidateDocumentView();
}

void ScrollDownToCaret(int step) {
    // Stops at the caret's line even if that line is taller than the window. `step` must be
    // positive, or the loop would not end.
    while (doc.wTopLine < doc.wCaretLine && doc.wTopLine < doc.wLastLine &&
           doc.wTopLine + CountLinesThatFit(doc.wTopLine) <= doc.wCaretLine)
        ScrollToLine(std::min(doc.wTopLine + step, doc.wCaretLine));
}

void ScrollXIntoView(int x) { ScrollToUnit(CurrentUnit() + UnitsToReach(x)); }

void OnVerticalScroll(ScrollCode code, int thumb) {
    switch (code) {
        case SB_LINEUP: ScrollToLine(doc.wTopLine - 1); break;
        case SB_LINEDOWN: ScrollToLine(doc.wTopLine + 1); break;
        case SB_PAGEUP: ScrollToLine(doc.wTopLine - std::max(CountLinesAboveThatFit(), 1)); break;
        case SB_PAGEDOWN: ScrollToLine(doc.wTopLine + std::max(CountLinesThatFit(doc.wTopLine), 1)); break;
        case SB_THUMBPOSITION:
        // The bar counts lines from 1, the document from 0.
        case SB_THUMBTRACK: ScrollToLine(thumb - 1); break;
    }
}

void OnHorizontalScroll(ScrollCode code, int thumb) {
    int unit = CurrentUnit();
    switch (code) {
        case SB_LINEUP: --unit; break;
        case SB_LINEDOWN: ++unit; break;
        case SB_PAGEUP: unit -= kUnitsPerPage; break;
        case SB_PAGEDOWN: unit += kUnitsPerPage; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: unit = thumb; break;
    }
    // Only the upper end is limited here; ScrollToUnit raises a negative unit to 0.
    ScrollToUnit(std::min(unit, LastUnit()));
}

void UpdateVerticalScrollRange() {
    const bool oneLine = doc.wLastLine == 0;
    // A single line gets the range 0 to 0, so there is nothing to scroll.
    SetScrollRange(hwndCurDoc, SB_VERT, oneLine ? 0 : 1, doc.wLastLine + 1);
    SetScrollPos(hwndCurDoc, SB_VERT, oneLine ? 0 : doc.wTopLine + 1);
}

void UpdateHorizontalScrollRange() {
    SetScrollRange(hwndCurDoc, SB_HORZ, 0, LastUnit());
    SetScrollPos(hwndCurDoc, SB_HORZ, CurrentUnit());
}
