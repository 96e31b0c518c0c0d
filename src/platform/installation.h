#pragma once

#include <string_view>

#include "base/path.h"

// What an installer needs of the system, beyond file.h and system.h.

// $XDG_DATA_HOME: where the desktop looks for the user's own menu entries and file types.
Path UserDataDirectory();

// Lets whoever may read the file run it.
[[nodiscard]] bool MakeExecutable(const Path& path);

// The name under which ClaimSingleInstance claims the main program's instance.
constexpr char kMainProgramInstance[] = "instance";

// ClaimSingleInstance for any of our programs, each under a name of its own. A process claims one name.
bool ClaimInstance(std::string_view name);

// Asks without claiming the name or disturbing its holder.
bool IsInstanceRunning(std::string_view name);
