#pragma once

#include "base/path.h"

// Starts the program with `file` (empty for none) on its command line, runs it and shuts it down. Returns the exit
// code: that of InitInstance when start-up refused to run.
int WinMain(const Path& file);

// Takes and dispatches messages until the quit message, whose code it returns. It holds the one recovery point: every
// Unwind ends here.
int RunMessageLoop();
