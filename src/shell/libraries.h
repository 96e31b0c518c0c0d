#pragma once

#include "platform/library.h"

// The companion libraries beside the program. One that is missing is simply not loaded, and finds no entry point.
inline Library hLibMeter;  // registers the window class "KV Meter"
inline Library hLibSpell;

void LoadHelperLibraries();
void FreeHelperLibraries();
