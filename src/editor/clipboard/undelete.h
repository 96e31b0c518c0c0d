#pragma once

#include "platform/message.h"

// Each document window remembers the selection deleted last, as rich text, until it shows another document.

// Whether Undelete has something to put back into that window.
bool HasUndeleteSnapshot(Window window);

// Remembers the selection, in place of what was remembered before. Called before the selection is deleted.
void TakeUndeleteSnapshot(Window window);

// The Undelete command: inserts the snapshot where it was taken, and forgets it.
void RestoreUndeleteSnapshot(Window window);
