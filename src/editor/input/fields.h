#pragma once

#include <optional>

#include "editor/view/selection.h"

// Fields as data entry sees them: a name, the file's field character and a blank open a value, which runs to the next
// "]", on the same line or a later one.

constexpr char kFieldEnd = ']';

// Looking back on its line, the first mark is a field character.
bool IsInFieldOnLine(TextPosition position);

// The value that holds the position began on an earlier line; it ends on a later line.
bool IsInOpenFieldBehind(TextPosition position);
bool IsInOpenFieldAhead(TextPosition position);

// Between a field character and its "]", on whatever lines they stand.
bool IsInMultiLineField(TextPosition position);

// Inside a value, closed or not.
bool IsInField(TextPosition position);

// The value that holds the position runs over several lines.
bool IsInSpanningField(TextPosition position);

// Where data entry may change the text: inside a value, and behind the blank that opens it.
bool IsInFieldValue(TextPosition position);

// Directly behind a field character and its blank.
bool IsAtValueStart(TextPosition position);

// The first field character or "]" at or behind the position.
std::optional<TextPosition> FindNextFieldMark(TextPosition position);

// Whether the span holds a field character or a "]".
bool ContainsFieldMark(const TextSpan& span);

// These put the caret at the start of a value and collapse the selection there. Without such a field they return false:
// the first two leave the caret at the document's end, and GoToPreviousField goes to the first field.
bool GoToFirstField();
bool GoToNextField();
bool GoToPreviousField();

// The next field, and from the last one the first.
void CycleToNextField();

// Moves a caret that is outside the values into one. In a document without fields, data entry ends.
void SnapCaretToField();

// Whether the current document is in data entry, where the caret keeps to the fields' values.
bool IsDataEntry();

// For a document just loaded: chooses the editing state, and puts the caret at the top or into the first field.
void ResetEntryStateForDocument();

// The Data entry command.
void ToggleDataEntry();
