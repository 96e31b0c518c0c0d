#pragma once

#include "base/path.h"

// Makes the program ready for its message loop, which opens `file` (empty for none) first thing. Returns 1, or -1 when
// the program must end: another one runs, or the user has been told what is wrong.
int InitInstance(const Path& file);

// Gives up the window classes that InitInstance registered.
void UnregisterWindowClasses();
