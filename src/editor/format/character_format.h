#pragma once

#include <optional>

#include "store/lines/line_store.h"

// Gives the selected text an attribute. It beeps for a line that has no room for more runs, and leaves that line as it
// was. Nothing is reflowed or repainted.
void ApplyAttribute(RunCode code, int value);

// The commands. Each formats the selection or, when there is none, the characters typed next.
void ToggleBold();
void ToggleItalic();
void ToggleUnderline();
void ToggleStrikeout();
void ToggleSuperscript();
void ToggleSubscript();
void SetNormalStyle();
void SetTextColor(int number);  // 1 to 16
void SetBackgroundColor(int number);
void SetTextFont(int font);  // index into the installed-font table
void SetTextSize(int points);
void ChooseFontForSelection();

// The Font dialog: the format with the face, size, styles and colour chosen; nothing after Cancel.
std::optional<ParagraphFormat> AskForFont(Window owner, ParagraphFormat format);

// Forgets what was chosen for the characters typed next.
void ClearPendingFormat();
