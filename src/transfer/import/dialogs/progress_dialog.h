#pragma once

#include <functional>

// Gives false when the import was cancelled or failed.
using ImportReader = std::function<bool()>;

enum class WhenCompleted { kStayOpen, kClose };

// Runs the reader inside the progress dialog, and tells how it ended. False when it was cancelled.
bool RunImportDialog(const ImportReader& reader, WhenCompleted whenCompleted);
