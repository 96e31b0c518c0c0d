#pragma once

#include "platform/message.h"

// Carries out a WM_COMMAND to the frame: a menu item, a key, a tool button or a request of the program's own.
Result RouteCommand(const Message& message);

// False for a command that cannot run whatever the mode says: it needs a document and there is none, or it would
// change a read-only file.
bool IsCommandAllowed(int id);

// While it has, Undelete, Cut, Copy and Paste work on the command line's text.
bool CommandLineHasFocus();
