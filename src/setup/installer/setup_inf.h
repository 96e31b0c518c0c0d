#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

// SETUP.INF, the installation script; docs/installer.md has its form.

struct InfFile {
    std::string description;
    Path name;
    int directory = 0;
    int disk = 0;
    uint64_t size = 0;  // when expanded
    bool compressed = false;
};

struct InfPmItem {
    Path file;
    std::string description;
    Path iconFile;  // empty: the item's own file
    int iconIndex = 0;
};

struct SetupInf {
    std::string appName;
    Path defaultDirectory;
    uint64_t kilobytesNeeded = 0;
    std::string groupFile, groupName;
    std::map<int, std::string> disks;  // labels, by number
    std::map<int, Path> directories;   // relative to the destination, by number
    std::vector<InfFile> files;
    std::vector<InfPmItem> items;

    uint64_t TotalSize() const;
    std::string DiskLabel(const InfFile& file) const;  // empty for a disk that is not listed

    // Whether there are files, each in a listed directory, and no name leads out of the place meant for it.
    bool IsUsable() const;
};

// Lines that are incomplete or not understood are passed over.
SetupInf ParseSetupInf(std::string_view text);

// Whether a name, joined to a directory, is sure to stay below it.
bool StaysInside(const Path& name);
