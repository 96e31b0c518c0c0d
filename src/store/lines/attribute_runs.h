#pragma once

#include <array>

#include "store/lines/working_line.h"

// Keeps a line's runs in step with its text. The text itself is the caller's to change: before the call when it grows,
// after the call when it shrinks.

inline constexpr std::array kAttributeCodes{
    RunCode::kFont,      RunCode::kColor,     RunCode::kSize,   RunCode::kBold, RunCode::kItalic,
    RunCode::kUnderline, RunCode::kStrikeout, RunCode::kScript, RunCode::kLink, RunCode::kBackground};

constexpr bool IsItem(RunCode code) { return code >= RunCode::kTab && code <= RunCode::kObject; }
constexpr bool IsAttribute(RunCode code) { return !IsItem(code) && code != RunCode::kItemEnd; }

// The field of a format that runs of an attribute code set: format.*AttributeField(code).
uint8_t ParagraphFormat::*AttributeField(RunCode code);

// The line's format with the attributes that are in force at the column.
ParagraphFormat FormatAt(const LineView& line, int column);

// Appends the runs that turn the attributes of `from` into those of `to` at the column.
void AppendAttributeChanges(std::vector<AttributeRun>& runs, int column, const ParagraphFormat& from,
                            const ParagraphFormat& to);

// Frees the current document's picture or object that the run places, if it places one.
void FreeItem(const AttributeRun& run);

// Adds an item's two runs, where they belong among the others. False when the line has no room for them.
bool AddItemRuns(WorkingLine& line, int column, RunCode item, int value);

// Restores the canonical form, and returns the number of runs: they are in the order of their columns, which lie inside
// the text; none repeats the value in force, and of several for one attribute and column the last holds; attributes
// stand before the item of their column, and each item is directly followed by its end.
int NormalizeRuns(WorkingLine& line);

// For `count` characters inserted at the column. The end of an item just before them stays.
void ShiftRunsAfterCaret(WorkingLine& line, int column, int count);

// For `count` characters deleted at the column. Runs inside the range move to its start. Pictures and objects in it
// are freed, and the result tells whether there were any.
bool DeleteCharRuns(WorkingLine& line, int column, int count);

// The same inside a field that is padded to its width again: runs behind its "]" keep their columns.
bool DeleteCharRunsInField(WorkingLine& line, int column, int count);

// As DeleteCharRuns, but what comes to lie at column 0 goes into the line's format.
bool DeleteRangeRuns(WorkingLine& line, int column, int count);

// As DeleteRangeRuns, for text that went to another line: its pictures and objects live on.
bool DropMovedRuns(WorkingLine& line, int column, int count);

// For the text of columns `first` up to `last` that is inserted into `target` at the column: it keeps its attributes
// and items, and the text behind it keeps its own. Normalise the target once it holds the text.
void MoveRunsBetweenLines(const LineView& source, int first, int last, WorkingLine& target, int column);

// Gives a line split off at the column the source's tab stops, its paragraph format but for the flags, and the
// attributes in force there.
void CarryLineFormat(const LineView& source, int column, WorkingLine& target);
