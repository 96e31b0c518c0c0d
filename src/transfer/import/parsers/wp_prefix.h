#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace wp {

struct FontDescriptor {
    std::string name;
    FontFamily family = FontFamily::kDontCare;
};

// What stands in front of the text of a WordPerfect 5.x file.
struct Prefix {
    bool encrypted = false;
    bool damaged = false;
    std::string_view text;              // the document area
    std::vector<FontDescriptor> fonts;  // by font number
    std::string soleFontName;           // when there are names but no descriptors
};

Prefix ParsePrefix(std::string_view file);

}  // namespace wp
