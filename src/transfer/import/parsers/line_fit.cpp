/*
 * Measures text with the widths of one font, first to turn tabs into blanks, then to decide how
 * many characters go on a line. Tabs have to be expanded first, since FirstLineLength gives a tab
 * only the width of one blank.
 */
#include "transfer/import/parsers/line_fit.h"

#include <algorithm>
#include <cstdint>

std::string LineFit::ExpandTabs(std::string_view text) const {
    const int blank = std::max(widths[' '], 1), stop = tabColumns * blank;
    std::string expanded;
    int64_t width = 0;
    for (const char c : text) {
        // With stops every 50 units, blanks of 10 and a width of 20 so far, a tab becomes (50 -
        // 20) / 10 = 3 blanks.
        const int count = c == '\t' ? std::max<int>((stop - width % stop) / blank, 1) : 1;
        expanded.append(count, std::max(c, ' '));
        width += count * widths[expanded.back()];
    }
    return expanded;
}

namespace {

// The word that begins the text, with its blank, or as much of it as the columns hold.
size_t FitWideWord(std::string_view text, size_t inWord, size_t most) {
    const size_t blank = text.find(' ', inWord);
    return blank < most ? blank + 1 : most;
}

}  // namespace

size_t LineFit::FirstLineLength(std::string_view text) const {
    const size_t most = std::min(text.size(), kMaxColumns);
    if (wrapWidth <= 0) return most;
    size_t wordStart = 0;
    int width = 0;
    for (size_t at = 0; at < most; ++at) {
        const char c = std::max(text[at], ' ');
        if (c == ' ') wordStart = at + 1;
        else if (width > wrapWidth && wordStart > 0) return wordStart;
        else if (width > wrapWidth && breakWideWords) return at;
        else if (width > wrapWidth) return FitWideWord(text, at, most);
        width += widths[c];
    }
    // Text that the column limit cuts goes back to its last blank; text that ends within the limit
    // is taken whole.
    return most < text.size() && wordStart > 0 ? wordStart : most;
}
