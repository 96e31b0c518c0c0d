#pragma once

#include "platform/message.h"

// Scrolls the caret into view and shows it there, brings the selection's highlight and the scroll bars up to date, and
// makes the menus, the bars and the ruler show the format at the caret. Does nothing without a document window.
void UpdateCaret();

// Puts the caret where its position is now drawn, without scrolling; it is hidden while that is out of view.
void PlaceCaret();

// For the window that has just got the focus.
void CreateDocumentCaret(Window window);

// Puts the caret at a point of the window, adding empty lines and blanks when the point lies beyond the text.
void ExtendToPoint(Point point);
