#pragma once

#include "platform/controls.h"

// An edit that holds one character. It is empty for the character 0.

inline Node CharacterEdit(int id) { return Edit{id}.Chars(3).Limit(1); }

inline void SetCharacter(Window dialog, int id, char character) {
    SetText(dialog, id, std::string(character ? 1 : 0, character));
}

inline char GetCharacter(Window dialog, int id) { return GetText(dialog, id)[0]; }
