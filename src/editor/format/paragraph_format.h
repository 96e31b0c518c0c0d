#pragma once

#include "store/lines/line_store.h"

// The commands that change whole lines: those that the selection touches, or the caret's.

// These two do nothing when the caret's line has that value already.
void SetAlignment(Alignment alignment);
void ApplyLineSpacing(LineSpacing spacing);

void RunIndentsDialog();
void RunTabsDialog();
