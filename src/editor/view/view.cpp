/*
 * Maps between text positions and client coordinates by measuring the lines afresh from
 * `doc.wTopLine` and `doc.nHScroll`. GetBoundaries supplies the horizontal places for drawing the
 * selection and for hit testing, so both agree; vertical places come from adding up line heights
 * below the ruler. Nothing is cached here, so a result is out of date once the text, scroll offset
 * or resolution changes.
 */
#include "editor/view/view.h"

#include <algorithm>

#include "editor/view/line_layout.h"
#include "platform/window.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"

namespace {

// What a selection shows of an empty line.
constexpr int kEmptyLineWidth = 5;

// The x of every character boundary of a line.
std::vector<int> GetBoundaries(int index) {
    const LineView line = ViewLine(index);
    const int origin = GetLineStartX(line, IsContinuationLine(index));
    // The edges count from the start of the line, so the origin is added afterwards and the scroll
    // offset taken off.
    std::vector<int> edges = GetColumnEdges(line, origin);
    for (int& x : edges) x += origin - doc.nHScroll;
    return edges;
}

// Counts from `first` by `step`, 1 or -1.
int CountFittingLines(int first, int step) {
    int room = GetTextArea().Height();
    int count = 0;
    for (int index = first; index >= 0 && index <= doc.wLastLine; index += step) {
        room -= GetHeightOfLine(index);
        // A line that fills the room exactly still counts; one that is cut off does not.
        if (room < 0) break;
        ++count;
    }
    return count;
}

}  // namespace

Rect GetTextArea() {
    Rect area = GetClientRect(hwndCurDoc);
    area.top = nRulerHeight;
    return area;
}

int GetHeightOfLine(int index) { return GetLineHeight(ViewLine(index)); }

std::vector<VisibleLine> GetVisibleLines() {
    const Rect area = GetTextArea();
    std::vector<VisibleLine> lines;
    // Testing the top edge, not the bottom one, lets in a last line that is only partly visible.
    for (int index = doc.wTopLine, top = area.top; index <= doc.wLastLine && top < area.bottom; ++index) {
        const int bottom = top + GetHeightOfLine(index);
        lines.push_back({index, {area.left, top, area.right, bottom}});
        top = bottom;
    }
    return lines;
}

std::optional<Rect> GetLineTop(int index) {
    for (const VisibleLine& line : GetVisibleLines())
        if (line.index == index) return line.band;
    return {};
}

int GetPositionX(TextPosition position) {
    const std::vector<int> boundaries = GetBoundaries(position.line);
    // Relies on one boundary more than the line has characters, so that the column after the last
    // has an x too.
    return boundaries[std::clamp(position.column, 0, GetLineLength(position.line))];
}

int LineFromY(int y) {
    int index = std::min(doc.wTopLine, doc.wLastLine);
    // The last line is never measured: any `y` below the others falls to it, and a `y` above the
    // text area gives the top line.
    for (int bottom = nRulerHeight; index < doc.wLastLine; ++index) {
        bottom += GetHeightOfLine(index);
        if (y < bottom) break;
    }
    return index;
}

TextPosition PositionFromPoint(Point point) {
    const int line = LineFromY(point.y);
    const std::vector<int> boundaries = GetBoundaries(line);
    int column = 0;
    // The midpoint between two boundaries decides. With boundaries 10, 18 and 30, x = 13 gives
    // column 0, x = 14 column 1 and x = 24 column 2.
    while (column + 1 < std::ssize(boundaries) && point.x >= (boundaries[column] + boundaries[column + 1]) / 2)
        ++column;
    return {line, column};
}

int CountLinesThatFit(int fromLine) { return CountFittingLines(fromLine, 1); }
int CountLinesAtEndThatFit() { return CountFittingLines(doc.wLastLine, -1); }
int CountLinesAboveThatFit() { return CountFittingLines(doc.wTopLine - 1, -1); }

std::vector<Rect> GetSelectionRects() {
    const TextSpan span = GetOrderedSelection();
    std::vector<Rect> rects;
    if (span.IsEmpty()) return rects;
    for (const auto& [index, band] : GetVisibleLines()) {
        if (index < span.first.line || index > span.last.line) continue;
        const std::vector<int> boundaries = GetBoundaries(index);
        // The first line starts at the selection's column and later ones at their own start; lines
        // before the last run to their end.
        const int left = boundaries[index == span.first.line ? span.first.column : 0];
        const int right = index == span.last.line ? boundaries[span.last.column] : boundaries.back();
        rects.push_back({left, band.top, GetLineLength(index) == 0 ? left + kEmptyLineWidth : right, band.bottom});
    }
    return rects;
}

Rect GetSelectionBounds() {
    const std::vector<Rect> rects = GetSelectionRects();
    if (rects.empty()) return {};
    // The rectangles run from top to bottom, so the first and last give the height, but any of
    // them may reach furthest sideways.
    return {std::ranges::min(rects, {}, &Rect::left).left, rects.front().top,
            std::ranges::max(rects, {}, &Rect::right).right, rects.back().bottom};
}

void InvalidateDocumentView(std::optional<Rect> rect) { InvalidateRect(hwndCurDoc, rect); }

void InvalidateViewAndRuler() {
    InvalidateDocumentView();
    InvalidateRect(doc.hwndRuler);
}
