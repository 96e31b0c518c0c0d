#pragma once

#include "base/path.h"
#include "platform/message.h"

// A file that has a window already is never opened again: that window is activated. When an open fails, the document
// that was current is current again.

void OpenFileCommand(Window owner);

// How a file is shared in multi-user mode.
enum class AccessChoice {
    kAsk,      // the Network Access dialog
    kShared,   // for links, the history and a search of several files
    kDefault,  // as the "File Access" setting says, for the file on the command line
};

// Opens the file of one of the recent-file commands. True when its window is the current one afterwards.
bool OpenRecentFile(Window owner, int command, AccessChoice access = AccessChoice::kAsk);

// Puts the path at the top of the recent files and opens it from there.
bool OpenFileByPath(const Path& path, AccessChoice access);
