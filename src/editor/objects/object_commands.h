#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/lines/document_items.h"

// What the rest of the program does with objects. For a command that changes a shared document, the caller holds its
// lock.

// Asks for a class and a file, and embeds that at the caret.
void InsertNewObject();

// Embeds a file that was dropped at a point of the current window.
void PlaceDroppedFile(const Path& file, Point point);

// Puts the object on the clipboard, as rich text and as a picture.
void CopyObject(const OleObjectRecord& object);

// Whether the clipboard holds a file or a copied object, and embedding that at the caret.
bool CanPasteObject();
void PasteOleObject();

// Whether the clipboard holds a file, and putting a link to that at the caret.
bool CanPasteObjectLink();
void PasteObjectLink();

void RunLinksDialog();

struct ObjectClass {
    std::string name;  // as shown to the user
    std::vector<std::string> verbs;
};
// Nothing when the object does not say which class it is of.
std::optional<ObjectClass> FindObjectClass(const OleObjectRecord& object);

// Opens the selected object, which is no longer selected afterwards. No class has another verb.
void ActivateSelectedObject();

// After a load: updates the document's linked objects, asking first as the file's setting and their options say.
void UpdateLoadedObjectLinks();

// For the timer, while nothing else is at work: takes in what other programs have done to opened objects, and to the
// sources of the current document's automatic links.
void PollObjectFiles();
