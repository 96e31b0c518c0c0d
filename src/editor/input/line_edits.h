#pragma once

#include <string_view>

#include "editor/view/selection.h"
#include "store/lines/working_line.h"

// The steps that edits are made of. An edit is tried on copies of its lines, so one that would pass a limit of the line
// store can be refused with nothing changed.

// ---- On copies. Pictures and objects are not freed.

// The part before the column, with the line's flags and bookmark, and the part from it on, with neither.
WorkingLine HeadOf(const LineView& line, int column);
WorkingLine TailOf(const LineView& line, int column);

// Appends the text of `tail`, which keeps its attributes and items.
void AppendText(WorkingLine& line, const LineView& tail);

// The text takes the attributes of the character before it.
void InsertText(WorkingLine& line, int column, std::string_view text);

// What is left of the span's first and last line, joined.
WorkingLine LineWithout(const TextSpan& span);

bool IsWithinLimits(const LineView& line);

// ---- On the current document

void ReplaceLine(int index, const WorkingLine& line);

// The line becomes line `index`. False when the document is full.
bool AddLine(int index, const WorkingLine& line);

// For a line whose text has gone elsewhere: its pictures and objects live on.
void RemoveMovedLine(int index);

// Deletes the span, freeing its pictures and objects, and puts the caret there. False when the two ends would not fit
// into one line.
bool DeleteSpan(const TextSpan& span);
