#pragma once

#include <optional>
#include <string_view>

constexpr char kUsingHelpPage[] = "using-help.md";

// The page of the manual that explains a command, a menu or one of the contexts of shell/help.h.
std::optional<std::string_view> HelpPageOf(int context);
