#pragma once

#include <vector>

#include "platform/message.h"
#include "setup/installer/setup_inf.h"

struct InstalledFile {
    Path scriptName;
    Path path;
};

// One run of the installer.
struct Installation {
    SetupInf script;
    Window background;
    Path source;  // the user may name another when a file is missing
    Path destination;
    bool addGroup = true;

    // Found while copying.
    std::vector<InstalledFile> installed;
    Path templateDirectory;

    // Where the file went that has this name in the script or on the disk, ignoring case; empty when there is none.
    Path FindInstalled(const Path& name) const;
};
