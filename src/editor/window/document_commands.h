#pragma once

#include "platform/message.h"

// Makes a deleted document read-only and greys the editing commands; gives them back for a live one.
void UpdateDeletedDocumentState();

// `point` is in the window's client coordinates. The chosen command goes to the frame.
void ShowContextMenu(Window window, Point point);
