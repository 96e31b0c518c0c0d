#pragma once

#include <string_view>

// The Spelling command: checks the selection, or the whole document.
void RunSpellingSession();

// Auto Spell Checking: beeps when the word that the separator before `column` has just ended is misspelt.
void CheckWordBeforeCaret(std::string_view text, int column);
