#pragma once

#include <optional>
#include <vector>

#include "editor/view/selection.h"
#include "platform/geometry.h"

// Where the current document's lines stand in its window, in client coordinates, and asking for them to be repainted.

// The client area below the ruler.
Rect GetTextArea();

int GetHeightOfLine(int index);

// The band of the window that a line fills; nothing when it is out of view.
std::optional<Rect> GetLineTop(int index);

// The x of the boundary before a column.
int GetPositionX(TextPosition position);

// The line under `y` and the character boundary nearest to the point; both stay within the document.
int LineFromY(int y);
TextPosition PositionFromPoint(Point point);

// How many whole lines fit in the text area: from `fromLine` downward, from the last line upward, and above the top
// line.
int CountLinesThatFit(int fromLine);
int CountLinesAtEndThatFit();
int CountLinesAboveThatFit();

// A line in view, with the band of the window that it fills.
struct VisibleLine {
    int index;
    Rect band;
};

// From the top line down, the last one perhaps cut off by the window's edge.
std::vector<VisibleLine> GetVisibleLines();

// What the selection covers of the lines in view, and the rectangle around it all.
std::vector<Rect> GetSelectionRects();
Rect GetSelectionBounds();

// The selection and the handles of a selected item are part of the picture, so this serves for them too.
void InvalidateDocumentView(std::optional<Rect> rect = {});

// Invalidates the view and the ruler.
void InvalidateViewAndRuler();
