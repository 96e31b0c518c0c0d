#pragma once

#include "base/path.h"

// What InitInstance returns when the program may go on to its message loop.
constexpr int kStartedUp = 1;

// The exit status when another program runs with the same settings directory: that one has been asked to come forward,
// and nothing else is done. scripts/run tells the user so.
constexpr int kExitAnotherInstance = 3;

// Makes the program ready for its message loop, which opens `file` (empty for none) first thing. Returns kStartedUp, or
// the exit status of a program that must end: kExitAnotherInstance, or -1 when the user has been told what is wrong.
int InitInstance(const Path& file);

// Gives up the window classes that InitInstance registered.
void UnregisterWindowClasses();
