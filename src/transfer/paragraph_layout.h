/*
 * Makes a paragraph's shared layout a value that can be taken from one line, compared and applied
 * to another.
 */
#pragma once

#include <vector>

#include "store/lines/working_line.h"

// What the lines of one paragraph have in common.
struct ParagraphLayout {
    Alignment alignment = Alignment::kLeft;
    LineSpacing spacing = LineSpacing::kSingle;
    uint8_t leftIndent = 0, firstIndent = 0, rightIndent = 0;
    std::vector<TabStop> tabs;
    // Tabs count too, in their order.
    bool operator==(const ParagraphLayout&) const = default;
};

ParagraphLayout LayoutOf(const LineView& line);
void ApplyLayout(const ParagraphLayout& layout, WorkingLine& line);
