#pragma once

#include "transfer/import/line_builder.h"
#include "transfer/rtf/parser.h"

namespace rtf {

// Follows the source's words about paragraphs.
class ParagraphState {
  public:
    explicit ParagraphState(ParagraphLayout initial);

    // Other words change nothing.
    void Apply(const Command& command);

    // Within the ruler's range, and always with room for text.
    ParagraphLayout Layout() const;

  private:
    void AddTabStop(int position, TabType type);
    void AddDefaultTabStops(int twips);

    ParagraphLayout layout_;
    int leftTwips_;
    int firstTwips_;  // from the left indent
    TabType nextTab_ = TabType::kLeft;
};

// What \pard stands for.
ParagraphLayout DefaultLayout();

}  // namespace rtf
