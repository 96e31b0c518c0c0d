#pragma once

#include <string_view>

#include "base/path.h"

// Makes an empty directory below the system's temporary one, named `prefix` and six random characters, and makes it
// the process's home, settings and data directories, with the C locale in UTF-8 and no display platform chosen, so
// that the process meets neither the developer's settings nor another process's. The caller removes it.
Path EnterPrivateHome(std::string_view prefix);
