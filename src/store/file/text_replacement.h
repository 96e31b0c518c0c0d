#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/lines/trailer.h"

// Changing stored text without decoding it. Nothing here touches a file.

// The columns from `start` up to `end` of one line.
struct ColumnRange {
    int start = 0, end = 0;
};

// What becomes of the columns that a shorter replacement frees.
enum class FreedColumns { kJoinBlanks, kCloseUp };

// Puts plain text in place of the range. Blanks behind it give up or take the difference in width, which keeps the rest
// of the line in its columns; where there are none, the rest moves. Formatting stays with the characters that it
// belongs to, and items inside the range go. False, and nothing changed, when the line would be too long.
bool ReplaceRecordText(RecordLine& line, ColumnRange range, std::string_view replacement,
                       FreedColumns freed = FreedColumns::kJoinBlanks);

// The lines as one record or, when they are too long for that, halved until every part fits. Empty when a line is too
// long by itself. No part has an empty text, which would read as the end of the document.
std::vector<RecordBuilder> SplitLongRecord(std::span<const RecordLine> lines);
