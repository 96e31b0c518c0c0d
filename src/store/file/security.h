#pragma once

#include "platform/message.h"
#include "store/file/file_header.h"

enum class OpenPermission { kReadWrite, kReadOnly, kRefused };

// Asks for the passwords that a file being opened has. A write-protected file is at best read-only.
OpenPermission AskOpenPasswords(const FileHeader& header, bool writeProtected);

// Asks for the current file's lock password until it is right. False when the user gave up: the caller then treats the
// file as read-only.
bool AskLockPassword();

// The Security dialog, for the current file, which must be open exclusively. True when it ended with OK.
bool RunSecurityDialog(Window owner);

// Scrambles the current file, or unscrambles it, by way of a copy. A failure is reported and leaves it as it was.
bool ToggleFileScrambling();
