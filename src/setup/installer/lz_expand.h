#pragma once

#include <string>
#include <string_view>

#include "base/path.h"

// The LZ ("SZDD") compression of the distribution's files.

struct Expansion {
    enum Outcome { kExpanded, kNotCompressed, kNoMemory, kDamaged };
    Outcome outcome = kDamaged;
    std::string bytes;    // for a file that is not compressed, its own
    char lastOfName = 0;  // the character that "_" stands for at the end of the file's name; 0: it was only added
};

Expansion ExpandFile(std::string_view stored);

// The name that a compressed file had before. The result is as little to be trusted as the file.
Path GetExpandedName(const Path& name, char lastOfName);
