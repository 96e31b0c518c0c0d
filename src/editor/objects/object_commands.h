#pragma once

#include "store/lines/document_items.h"

// The Edit menu's commands for objects. In a shared file the caller holds the document's lock.

void InsertNewObject();
// Puts a link to what the clipboard holds at the caret.
void PasteObjectLink();
// Whether the clipboard holds something to link to.
bool CanPasteObjectLink();
void RunLinksDialog();
// Runs a verb, counted from 0, of the selected object, which is no longer selected afterwards.
void ActivateSelectedObject(int verb);

// After a load: updates the document's linked objects, asking first as the file's setting and their options say.
void UpdateLoadedObjectLinks();

// Embeds a file that was dropped at a point of the current window.
void PlaceDroppedFile(const Path& file, Point point);
