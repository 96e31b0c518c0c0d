#pragma once

#include "platform/message.h"

namespace cmd {
constexpr int kRecover = 1929;
}

// The Pack command: rebuilds the current file without its deleted documents and waste. The caller has passed the
// save-changes gate and, in multi-user mode, has the file alone; sharing it again is left to this routine.
void PackFile();

// For a Pack that the file's damage asked for and that could not have the file alone: shows the file as it is.
void ShowUnpackedFile();

// Brings the current file, which has an older layout and is open exclusively, to the current one. False when that
// failed or was cancelled.
bool RunConvertDialog(Window owner);

// The Recover command: asks for a file, which need not be fit to be shown, rebuilds it and opens the result.
void RecoverFile(Window owner);
