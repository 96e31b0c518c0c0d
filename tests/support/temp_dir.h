#pragma once

#include <string>
#include <string_view>

#include "base/path.h"

// A path in this test's own directory, which is empty at its start and removed at its end.
Path TempPath(const Path& name);

// A file of the source tree, such as "tests/store/fixtures/old.kav".
Path SourcePath(const Path& name);

std::string FileBytes(const Path& path);

// Creates or replaces the file, and the directories that lead to it. Returns `path`.
Path MakeFile(const Path& path, std::string_view bytes);

// Copies the bytes of a file over another, or makes it, whoever has either open. A call that a signal interrupts is
// made again, where std::filesystem::copy_file fails; false when the copy cannot be made.
[[nodiscard]] bool CopyFileBytes(const Path& from, const Path& to);
