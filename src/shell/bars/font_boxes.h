#pragma once

#include "platform/layout.h"

// The two combo boxes at the start of the format bar.

// Each selects the text of its box, so that typing replaces it.
void FocusFontBox();
void FocusSizeBox();

// Shows a font, by its index in the font table, and a size. Cheap when they are on show already.
void ShowFontInBoxes(int font, int points);

// Disabled boxes show nothing.
void EnableFontBoxes(bool enable);

// ---- For the button bar

Node FontBoxesLayout();

// Fills the boxes, once the bar has them.
void InitFontBoxes(Window bar);

// True when the message was a notice of one of the boxes.
bool HandleFontBoxNotice(const Message& message);
