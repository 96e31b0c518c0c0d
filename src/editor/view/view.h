#pragma once

#include <optional>

#include "editor/view/selection.h"
#include "platform/geometry.h"

// Where the current document's lines stand in its window, in client coordinates, and asking for them to be repainted.

// The client area below the ruler.
Rect GetTextArea();

int GetHeightOfLine(int index);

// Negative for a line above the top line or behind the last; at least the client height for one below the window.
int GetLineTop(int index);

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

// Around the part of the selection that is in view; empty when there is none.
Rect GetSelectionBounds();

// The selection and the handles of a selected item are part of the picture, so this serves for them too.
void InvalidateDocumentView(std::optional<Rect> rect = {});

// Invalidates the view and the ruler.
void InvalidateViewAndRuler();

// Repaints when the selection is no longer the one that was drawn. UpdateCaret does this too.
void UpdateSelectionHighlight();
