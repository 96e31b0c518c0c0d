#pragma once

#include <QRawFont>

#include "platform/font.h"

// One face at one size and weight, with the glyph of every code looked up once.
struct Typeface {
    struct Glyph {
        uint32_t index = 0;  // 0: the code has no shape
        uint8_t source = 0;
    };

    FontMetrics metrics;
    std::vector<QRawFont> sources;  // the face itself, then those that lend the glyphs that it lacks
    std::array<Glyph, 256> glyphs;
    int lineThickness = 1;
    int underlineDrop = 1, strikeoutRise = 0;  // from the baseline to the line's top
};

struct Font::Body {
    std::shared_ptr<const Typeface> typeface;
    bool underline = false, strikeout = false;
};
