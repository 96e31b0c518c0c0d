#pragma once

#include <string_view>

#include "editor/view/selection.h"

// The edits that the keyboard makes, by the rules of the editing state. The caller has passed BeginEdit. Each beeps and
// changes nothing when it would pass a limit of the line or of the document.

// Takes the lock of a shared document and removes the marks of the last search. False when the lock was refused, or
// when the document turned out to be deleted (MayChangeDocument).
bool BeginEdit();

// Reflows the caret's paragraph, marks the document changed, and shows the result.
void FinishEdit();

// Whether the caret's line can take so many characters and runs, once the selection is gone. If not, it beeps.
bool CheckRoomAtCaret(int characters, int runs = 0);

// Deletes the selected text, if there is any, keeping it for Undelete; FinishEdit is the caller's. False when refused.
bool DeleteSelectedText();

void TypeCharacter(char character);
void TypeTab();
void TypeEnter();
void TypeBackspace();
bool TypeDelete();

// Whether the editing state lets the span, which lies within one line, be replaced.
bool MayReplace(const TextSpan& span);

// How many characters longer the span's line becomes with the text in the span's place; negative when it shrinks.
int GrowthOf(const TextSpan& span, std::string_view text);

// Whether such a span can take the text in its place: within the blanks that end its field, when a "]" closes that on
// the line, else within the line's limit.
bool HasRoomToReplace(const TextSpan& span, std::string_view text);

// Puts the text in place of such a span, and the caret behind it. In data entry a field keeps its width. Nothing is
// reflowed or repainted. False, with a beep, when there is no room.
bool ReplaceSpan(const TextSpan& span, std::string_view text);
