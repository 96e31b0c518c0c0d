#pragma once

#include <filesystem>
#include <string>
#include <string_view>

using Path = std::filesystem::path;

// A path as text to show: in a message, title, menu item or list row. Characters outside Windows-1252 are carried in a
// form that the layer and ShownToUtf8 restore, so the result may be joined to other text but must not be cut.
std::string PathText(const Path& path);

// Text to show, with any PathText in it, as UTF-8.
std::string ShownToUtf8(std::string_view text);

// Whether the name ends in `extension` (".kav"), ignoring case.
bool HasExtension(const Path& path, std::string_view extension);

// Whether a file name matches one of the patterns ("*.csv;*.txt"), ignoring case. "*.*" matches every name.
bool MatchesFilePattern(std::string_view name, std::string_view patterns);
