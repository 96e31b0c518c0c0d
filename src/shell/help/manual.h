#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

// The manual: Markdown pages in one folder, of which the contents page links to all the others.

constexpr char kContentsPage[] = "README.md";

struct HelpTopic {
    std::string page;      // the file's name, which is also what links call it
    std::string title;     // its first line
    std::string markdown;  // UTF-8
};

// Beside the program.
Path ManualDirectory();

// The contents page, then the others in its order. Pages that cannot be read are left out.
std::vector<HelpTopic> LoadManual(const Path& directory);

// The targets of the links on a page.
std::vector<std::string> LinkedPages(std::string_view markdown);

// The topics that hold every word of `words`, ignoring case; first those that hold them in their title.
std::vector<const HelpTopic*> SearchManual(const std::vector<HelpTopic>& manual, std::string_view words);
