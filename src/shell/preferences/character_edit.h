#pragma once

#include "platform/controls.h"
#include "shell/dialog_kit.h"

// An edit that holds one character. It is empty for the character 0.

inline Node CharacterEdit(int id) { return Edit{id}.Chars(3).Limit(1); }

inline void SetCharacter(Window dialog, int id, char character) {
    SetText(dialog, id, std::string(character ? 1 : 0, character));
}

// The character, 0 when the edit is empty; nothing, after the refusal, when the file cannot hold it.
inline std::optional<char> TakeCharacter(Window dialog, int id) {
    const std::optional<std::string> text = TakeTypedText(dialog, id, TextReading::kLiteral, 1);
    if (!text) return std::nullopt;
    return text->empty() ? '\0' : text->front();
}
