#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/lines/document_items.h"

// The Edit menu's commands for objects. In a shared file the caller holds the document's lock.

void InsertNewObject();
// Embeds what the clipboard holds at the caret, marks the document changed and repaints.
void PasteEmbeddedObject();
// Whether the clipboard holds something to embed.
bool CanPasteObject();
// Puts a link to what the clipboard holds at the caret.
void PasteObjectLink();
// Whether the clipboard holds something to link to.
bool CanPasteObjectLink();
void RunLinksDialog();

struct ObjectClass {
    std::string name;  // as shown to the user
    std::vector<std::string> verbs;
};
// Nothing when the object does not say which class it is of.
std::optional<ObjectClass> FindObjectClass(const OleObjectRecord& object);

// Runs a verb, counted from 0, of the selected object, which is no longer selected afterwards.
void ActivateSelectedObject(int verb);

// After a load: updates the document's linked objects, asking first as the file's setting and their options say.
void UpdateLoadedObjectLinks();

// Embeds a file that was dropped at a point of the current window.
void PlaceDroppedFile(const Path& file, Point point);
