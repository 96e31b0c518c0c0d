#pragma once

#include "platform/font.h"

// What shapes a font of the document's text.
struct FontKey {
    int font = 0;  // index into the installed-font table
    int size = 0;  // points
    bool bold = false, italic = false, underline = false, strikeout = false;
    bool script = false;  // superscript and subscript are set at two thirds of the size
    auto operator<=>(const FontKey&) const = default;
};

// The font for the resolution in force, made at its first use. Its metrics hold the widths of all 256 characters.
Font FindCachedFont(const FontKey& key);

// The cache also empties itself when it is full.
void FlushFontCache();
