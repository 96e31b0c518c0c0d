#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Just enough JSON to print and compare what a script asks about. All text is UTF-8.

std::string JsonString(std::string_view text);
std::string JsonArray(const std::vector<std::string>& texts);
std::string JsonStringOrNull(const std::optional<std::string>& text);

// The value spelled as the routines above spell it.
std::string NormalizeJson(std::string_view json);
