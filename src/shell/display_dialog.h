#pragma once

#include "platform/message.h"

// Lets the user switch the bars and the ruler on and off.
void RunDisplayDialog(Window owner);
