#pragma once

#include "platform/font.h"
#include "platform/message.h"

// Makes a multi-line edit show its text in that font. It keeps its size.
void SetControlFont(Window dialog, int id, const FontSpec& font);
