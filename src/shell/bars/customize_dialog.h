#pragma once

#include "platform/message.h"

// Customize Button Bars. UpdateCommandStates must follow it.
void RunCustomizeButtonBarsDialog(Window owner);
