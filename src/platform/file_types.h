#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "platform/file_dialog.h"

// What the desktop knows about kinds of file.

// How much of a file's beginning tells its type.
constexpr size_t kFileTypeSample = 16 * 1024;

struct FileType {
    std::string description;  // "plain text document"
    bool isProgram = false;   // by its name or its content: an executable, a script or a launcher
};

FileType FindFileType(const Path& name, std::string_view bytes);

// See icons.h.
std::string FileIconName(const Path& name);

// One for each kind of image that Bitmap::FromImageFile reads.
std::vector<FileFilter> ImageFileFilters();

// Hands the file to the program that the desktop has for it, and does not wait.
bool OpenWithDesktop(const Path& file);
