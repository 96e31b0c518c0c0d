#pragma once

#include <string_view>

// Set when the spelling library beside the program turned out to be missing, or without what it must export. The user
// has been told, and Spelling and Auto Spell Checking stay greyed until the program is started again.
inline bool fSpellLibraryMissing = false;

// The Spelling command: checks the selection, or the whole document.
void RunSpellingSession();

// Auto Spell Checking: beeps when the word that the separator before `column` has just ended is misspelt.
void CheckWordBeforeCaret(std::string_view text, int column);
