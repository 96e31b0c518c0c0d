#pragma once

#include "base/path.h"
#include "platform/message.h"

// Stores the current document; an empty one is offered for deletion instead, and an untitled file goes to Save As.
void SaveDocumentCommand(Window owner);

// Stores the document and goes on with a copy of the file under a new name. False when cancelled or failed. An import
// proposes the name of its source.
bool SaveDocumentAsCommand(Window owner, const Path& proposedName = {});

// As Save As, but only makes the copy: the window stays on its file.
bool SaveBackupCopy(Window owner);

// Whether the document is one empty line, in a file that has a live document.
bool IsDocumentEmpty();

// Gives a file without a live document one that holds a single blank, and starts the document counter anew.
void KeepFileFromBeingEmpty();

// Stores the changed document of every window that has a named, writable file, without a question. The current window
// is current again afterwards.
void AutosaveDocuments();
