#pragma once

#include "platform/message.h"

// Posted to a document window when painting has found damage, since no box can be shown from there; text.
constexpr MessageId WM_SHOWWARNING = UserMessage(10);

// Draws `update` of the current document's window: lines, marks, the selection and a selected item's handles.
void PaintDocumentWindow(const Rect& update);

// Repaints when the selection is no longer the one that was drawn. UpdateCaret does this too.
void UpdateSelectionHighlight();
