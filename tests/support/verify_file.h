#pragma once

#include <string>
#include <vector>

#include "base/path.h"

// All that is wrong with a document file; nothing for a sound one. It holds the header against the file, walks every
// chain in both directions, and decodes every document with its fonts, pictures, objects and links. The file may be
// open, and neither it nor `doc` is changed.
std::vector<std::string> FileProblems(const Path& path);
