#pragma once

#include "platform/message.h"

// The dialogs behind Global Preferences. Their OK takes effect at once, whatever becomes of the dialog that owns them.
void RunCurrencyFormatDialog(Window owner);
void RunNumberFormatDialog(Window owner);
void RunSortTableDialog(Window owner);
