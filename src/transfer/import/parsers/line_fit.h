#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Fits unformatted text, all in one font, into lines. A control character counts as a blank.
struct LineFit {
    static constexpr size_t kMaxColumns = 254;

    std::array<int, 256> widths{};
    int wrapWidth = 0;  // 0: only kMaxColumns ends a line
    int tabColumns = 5;
    // Else a word wider than a line is broken at kMaxColumns, not at the wrap width, so that a line which ends in a
    // word is a full one. A field's value that runs over several lines is then read back as it was.
    bool breakWideWords = true;

    // Each tab as the blanks up to the next tab stop.
    std::string ExpandTabs(std::string_view text) const;

    // How much of the text goes on its first line: all, or at least one character. A wrapped line keeps its last blank.
    size_t FirstLineLength(std::string_view text) const;
};
