#pragma once

#include <string_view>

// Searches the file for the selected text, when that lies within one line.
void HyperOnSelection();

// Searches the current file for the text, taken literally. The save-changes gate has been passed.
void HyperOnText(std::string_view text);
