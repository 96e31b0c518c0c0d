#pragma once

#include <optional>

#include "base/path.h"
#include "editor/view/selection.h"
#include "platform/message.h"
#include "store/file/file_header.h"
#include "store/lines/document_state.h"

// The steps that bookmarks, links and the history take to get somewhere.

// Whether the document that began at the address, wherever it has moved since, is the one on show.
bool IsCurrentDocument(FileAddress address);

// Loads that document. Pass the save-changes gate first. False, and nothing changes, when none begins there.
bool ShowDocumentAt(FileAddress address, uint32_t number = kUnknownDocumentNumber);

// Puts the caret as near to the position as the document allows, and shows it.
void JumpCaretTo(TextPosition position);

// Activates the window. False unless it has become the current one and shows documents, rather than a report's layout
// or the entry form.
bool EnterDocumentWindow(Window window);

// The same for a file's window. A file that has none is opened, as shareable and without the question about that.
bool EnterFile(const Path& path);

// The file that a link names or, when that is gone, the one of the same name beside the open file: the two may have
// been moved together.
std::optional<Path> LocateLinkedFile(const Path& stored);
