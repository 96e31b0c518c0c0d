#pragma once

#include <optional>
#include <string_view>

#include "base/path.h"
#include "platform/message.h"

// Lets the user choose a file for an object of the class, starting from `current` if there is one.
std::optional<Path> GetNewLinkName(Window owner, std::string_view title, std::string_view className,
                                   const Path& current = {});

// False, with a message, for a path that is too long for a link.
bool CheckLinkPath(const Path& source);
