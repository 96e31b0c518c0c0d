#pragma once

#include "platform/message.h"

// The settings that the current file keeps in its header.
void RunFilePreferencesDialog(Window owner);
void RunDateTimeFormatsDialog(Window owner);

// The program's own settings.
void RunGlobalPreferencesDialog(Window owner);
