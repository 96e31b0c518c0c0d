#pragma once

#include "setup/installer/installation.h"

// Creates the destination and the script's directories. False when the user cancelled, or has been told that it failed.
bool CreateDirTree(const Installation& installation);

// Copies and expands every file of the script, asking the user whenever one fails. Each is put in place whole or not at
// all. False when the user gave up.
bool CopyAllFiles(Installation& installation);
