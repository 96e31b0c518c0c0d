#pragma once

#include <map>
#include <vector>

#include "transfer/rtf/parser.h"

namespace rtf {

// The installed font of that name, else the standard one of its family.
std::optional<int> MatchFont(const FontName& font);

// Gives the source's font and colour numbers the program's fonts and colours. A number that its table lacks gets the
// default, so every result can be drawn and stored.
class StyleMap {
  public:
    void SetFonts(const FontTable& fonts);
    void SetDefaultFont(int number) { defaultFont_ = number; }
    void SetColors(const ColorTable& colors);

    // The character attributes for the current document.
    ParagraphFormat Map(const Style& style) const;

  private:
    int MapFont(int number) const;
    int MapRtfColor(int number, int fallback) const;

    std::map<int, int> fontNumberMap_;
    int defaultFont_ = 0;
    std::optional<std::vector<int>> colourIndexMap_;  // without a table the numbers are our own
};

}  // namespace rtf
