#pragma once

#include "editor/view/selection.h"

// Moves or copies the selected text to `target`, by way of the clipboard. A drop within the selection only puts the
// caret there.
void DropSelectionAt(TextPosition target, bool copy);
