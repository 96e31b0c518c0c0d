#pragma once

#include "editor/view/selection.h"
#include "store/lines/working_line.h"

// The attributes chosen while nothing was selected wait for the next character typed. They belong to no window.

void SetPendingAttribute(RunCode code, int value);

// Gives them to the character just typed, and forgets them.
void ApplyPendingFormat(const TextSpan& typed);

// The format that the menus show: that of the selected character at the caret, or what one typed now would get.
ParagraphFormat GetFormatAtCaret();

// As ApplyAttribute, for any span.
void ApplyAttribute(const TextSpan& span, RunCode code, int value);
