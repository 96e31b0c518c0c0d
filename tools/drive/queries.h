#pragma once

#include <optional>
#include <string>

#include "drive/arguments.h"

// Takes the name of something on screen ("document", "control 1152") and gives its value as JSON; nothing when there is
// no such thing.
std::optional<std::string> Query(Arguments& arguments);
