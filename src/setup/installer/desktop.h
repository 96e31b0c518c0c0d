#pragma once

#include "setup/installer/installation.h"

// Makes the installed program known to the user's desktop.

// Has document files recognised, by name and by content, and opened with the program.
bool AssociateDocumentFiles(const Installation& installation);

// Adds the script's group, with an entry for each of its items, to the menu of applications.
bool MakeProgmanGroup(const Installation& installation);
