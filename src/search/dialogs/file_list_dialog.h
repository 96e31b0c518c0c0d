#pragma once

#include <vector>

#include "platform/message.h"

// The Search Multiple Files dialog, whose list is kept in the settings. Gives the files to search; none after Cancel.
std::vector<Path> AskFilesToSearch(Window owner);
