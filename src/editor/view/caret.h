#pragma once

#include "platform/message.h"

// Scrolls the caret into view and shows it there, brings the selection's highlight and the scroll bars up to date, and
// makes the menus, the bars and the ruler show the format at the caret. Does nothing without a document window.
void UpdateCaret();

// Puts the caret where its position is now drawn, without scrolling; it is hidden while that is out of view.
void SetCaretAtColumn();

// After a repaint or a change of window: UpdateCaret, but it scrolls only to a caret that has moved since it was
// placed.
void RefreshCaret();

// For the window that has just got the focus, whose caret shows once it is placed, and when it loses the focus.
void CreateDocumentCaret(Window window);
void DestroyDocumentCaret();

// Puts the caret at a point of the window, adding empty lines and blanks when the point lies beyond the text.
void ExtendToPoint(Point point);
