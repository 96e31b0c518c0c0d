#pragma once

#include "platform/surface.h"

struct WorkingLine;

// How one line is measured and drawn, on the screen and on paper alike, in pixels of the resolution in force.
//
// `origin` is how far the line's first column lies from the left edge of the text area; tab stops count from that edge.

int GetLineHeight(const WorkingLine& line);

// From the top of the line.
int GetLineBaseline(const WorkingLine& line);

// The width of the columns from `from` up to `to`.
int GetColumnX(const WorkingLine& line, int from, int to, int origin = 0);

// The line's origin by its indent and alignment. `continued`: the line above is soft-wrapped into this one.
int GetLineOrigin(const WorkingLine& line, bool continued);

// The room between the line's indent and its right margin.
int GetAvailableWidth(const WorkingLine& line, bool continued);

// Draws the whole line with its first column at `topLeft`. Only coloured backgrounds are filled.
void DrawLineRuns(Surface& surface, Point topLeft, const WorkingLine& line, int origin);

// Whether the line above line `index` of the current document is soft-wrapped into it.
bool IsContinuationLine(int index);

struct ColumnPosition {
    int width;      // of the columns
    int available;  // between the margins
};

// For `line` as line `index` of the current document, set from its indent.
ColumnPosition GetColumnPosition(const WorkingLine& line, int from, int to, int index);
