#pragma once

#include <optional>
#include <string>

#include "platform/object_stream.h"
#include "store/lines/document_items.h"

// Reading and changing the objects of the current document.

void ShowOleWarning(std::string_view text);

// Nothing unless the object is a link that can be read. Valid until the object changes.
std::optional<ObjectStream> GetLinkData(const OleObjectRecord& object);

// Gives the object another stored form, and the size of that if it asks for another than the old one did. Marks the
// object and the document, but only for a real change.
void ReplaceObjectData(OleObjectRecord& object, std::string data);

// Tells a version of a file from the next; empty for a file that is not there.
using FileStamp = std::pair<int64_t, uint64_t>;
FileStamp StampOf(const Path& file);
