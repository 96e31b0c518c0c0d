#pragma once

#include "platform/message.h"

// Asks for a name and a template, makes the file and shows it in a new window, unchanged. Cancelling or failing leaves
// the open windows as they were.
void NewFileCommand(Window owner);
