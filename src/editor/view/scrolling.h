#pragma once

#include "platform/message.h"

// Scrolling of the current document's window. The caret stays with its text.

// At scroll position 0 the text begins this far from the window's edge; the strip before it selects whole lines.
constexpr int kLeftMargin = 20;

// Makes `line`, kept within the document, the top line.
void ScrollToLine(int line);

// Scrolls sideways in whole steps until `x`, in client coordinates, is in view.
void ScrollXIntoView(int x);

void OnVerticalScroll(ScrollCode code, int thumb = 0);
void OnHorizontalScroll(ScrollCode code, int thumb = 0);

void UpdateVerticalScrollRange();
void UpdateHorizontalScrollRange();
