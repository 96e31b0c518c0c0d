#pragma once

#include "platform/message.h"

// The Output Separator dialog: what goes between the output of two documents of the current file. True after OK. The
// setting is written to the file too, unless a report is being designed.
bool EditOutputSeparator(Window owner);
