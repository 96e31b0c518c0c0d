#pragma once

#include <string>

#include "base/path.h"

// A path to show where room is short: of a long directory only the last name stays, as in "/../2024/acme.kav".
std::string ShortenPath(const Path& path);
