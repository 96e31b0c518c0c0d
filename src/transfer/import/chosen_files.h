#pragma once

#include <cstdint>

#include "platform/file.h"

// The files of the running import.

inline bool fMultiFileImport = false;  // several were chosen; else szTransferPath names the one
inline int64_t lDocsAdded = 0;

// What the format recogniser calls rich text.
constexpr int kRtfVerdict = 19;

// The recogniser's verdict on the file at szTransferPath; 0 when there is none.
int QueryFileFormat(int expected);

// Opens the next chosen file and makes szTransferPath and the progress dialog name it. Of several, those that cannot be
// opened or do not get the `expected` verdict are passed over, the latter noted for the second pass. Closed at the end.
File OpenNextImportFile(int expected);

// Asks what a cancel during an import of several files is meant to end.
enum class CancelScope { kNothing, kCurrentFile, kAllFiles };
CancelScope AskCancelScope();
