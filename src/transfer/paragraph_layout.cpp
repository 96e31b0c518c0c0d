/*
 * Copies the paragraph-wide settings of a stored line into a ParagraphLayout, and from there onto
 * a working line.
 */
#include "transfer/paragraph_layout.h"

ParagraphLayout LayoutOf(const LineView& line) {
    return {.alignment = line.format.alignment,
            .spacing = line.format.spacing,
            .leftIndent = line.format.leftIndent,
            .firstIndent = line.format.firstIndent,
            .rightIndent = line.format.rightIndent,
            .tabs = {line.tabs.begin(), line.tabs.end()}};
}

// Replaces the line's tabs outright; the rest of its format, such as the font, stays.
void ApplyLayout(const ParagraphLayout& layout, WorkingLine& line) {
    line.format.alignment = layout.alignment;
    line.format.spacing = layout.spacing;
    line.format.leftIndent = layout.leftIndent;
    line.format.firstIndent = layout.firstIndent;
    line.format.rightIndent = layout.rightIndent;
    line.tabs = layout.tabs;
}
