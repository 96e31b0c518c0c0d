#pragma once

#include "platform/keys.h"

// Acts on a key that moves the caret or scrolls; ignores any other. `modifiers` are of Modifier.
void OnCaretKey(Key key, unsigned modifiers);
