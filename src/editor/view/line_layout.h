#pragma once

#include <vector>

#include "platform/surface.h"
#include "store/lines/working_line.h"

// How one line is measured and drawn, on the screen and on paper alike, in pixels of the resolution in force.
//
// `origin` is how far the line's first column lies from the left edge of the text area; tab stops count from that edge.

int GetLineHeight(const LineView& line);

// From the top of the line.
int GetLineBaseline(const LineView& line);

// Where each column begins, counted from the first, and last the width of the whole line.
std::vector<int> GetColumnEdges(const LineView& line, int origin);

// The width of the columns from `from` up to `to`.
int GetColumnX(const LineView& line, int from, int to, int origin = 0);

// The indent that applies: that of a paragraph's first line, or of its later ones.
int GetIndentX(const LineView& line, bool continued);

// The line's origin by its indent and alignment. `continued`: the line above is soft-wrapped into this one.
int GetLineStartX(const LineView& line, bool continued);

// The room between the line's indent and its right margin.
int GetAvailableWidth(const LineView& line, bool continued);

// Columns that are drawn in colours other than their own.
struct ColorOverride {
    int from = 0, to = 0;
    Color text, background;
};

// Draws the whole line with its first column at `topLeft`. Only coloured backgrounds are filled.
void DrawLineRuns(Surface& surface, Point topLeft, const LineView& line, int origin,
                  std::span<const ColorOverride> overrides = {});

// Whether the line above line `index` of the current document is soft-wrapped into it.
bool IsContinuationLine(int index);
