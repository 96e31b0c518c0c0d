#pragma once

#include "base/path.h"

// The end of every road that opens a file.

enum class OpenAs {
    kExisting,
    kReadOnly,
    kNew,  // just made: it gets a first document if it has none
};

// Opens a file that has no window yet, gives it one and shows its first document. A file of an older layout is offered
// for conversion. False when that failed or was cancelled; the user knows why, and the other windows are as they were.
bool OpenNewFileWindow(const Path& path, OpenAs how);

// Makes the next open shareable or exclusive, as the user's settings say.
void WantDefaultAccess();
