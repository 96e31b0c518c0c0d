#pragma once

#include <optional>
#include <vector>

#include "platform/font.h"
#include "platform/geometry.h"
#include "store/lines/working_line.h"

// A stretch of a line that is set alike, or the one column of an item.
struct LinePiece {
    int from = 0, to = 0;
    ParagraphFormat format;
    std::optional<AttributeRun> item;
};

// They cover the text from left to right, and none is empty. Runs that mean nothing are passed over.
std::vector<LinePiece> SplitIntoPieces(const LineView& line);

bool IsKnownRunCode(RunCode code);

// A link is set bold and underlined.
Font FontOf(const ParagraphFormat& format);

// Of a picture or an object, at the resolution in force; nothing for a tab or an empty slot.
Size ItemSize(const AttributeRun& item);
