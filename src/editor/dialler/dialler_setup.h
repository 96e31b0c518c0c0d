#pragma once

#include "platform/message.h"

// Edits the modem settings. True when they were changed, and stored.
bool RunDiallerSetup(Window owner);
