#pragma once

#include <vector>

#include "base/path.h"

// Asks for the files to import, and sets nImpExpType to the format chosen. Empty when cancelled.
std::vector<Path> AskImportFiles();
