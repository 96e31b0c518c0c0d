#pragma once

#include <string>

#include "platform/window.h"

// A control's text as it stands, transliterated into document text, whatever kind of control it is. The layer's own
// dialogs read their boxes so; the program reads a box through GetTypedText, which refuses what would be misread.
std::string GetText(Window window);
std::string GetText(Window dialog, int id);
