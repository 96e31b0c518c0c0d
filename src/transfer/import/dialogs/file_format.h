#pragma once

#include <optional>
#include <vector>

#include "base/path.h"
#include "transfer/formats.h"

// The File Format dialogs.

// Lets the user confirm or correct a format. Nothing when cancelled.
std::optional<FormatIndex> RunTypeDialog(FormatIndex proposed);

struct TypedFile {
    Path path;
    FormatIndex format;
};

// The same for several files. Empty when cancelled.
std::vector<TypedFile> RunNewTypeDialog(std::vector<TypedFile> files);
