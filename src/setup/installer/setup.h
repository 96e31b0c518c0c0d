#pragma once

#include "base/path.h"

// Installs the distribution that lies in `source`, in dialogue with the user.
void RunSetup(const Path& source);
