#pragma once

#include "platform/message.h"

// Scrolling of the current document's window. The caret stays with its text.

// Makes `line`, kept within the document, the top line.
void ScrollToLine(int line);

// While the caret's line does not end within the window, scrolls on by `step` lines.
void ScrollDownToCaret(int step);

// Scrolls sideways in whole steps until `x`, in client coordinates, is in view.
void ScrollXIntoView(int x);

void OnVerticalScroll(ScrollCode code, int thumb = 0);
void OnHorizontalScroll(ScrollCode code, int thumb = 0);

void UpdateVerticalScrollRange();

// Makes room for the widest of the lines in view.
void UpdateHorizontalScrollRange();
