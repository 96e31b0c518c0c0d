#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/lines/working_line.h"

// Takes a report's layout apart: the page header, the items of the body, the page footer.
namespace layout {

// Of a field, what its modifiers say.
struct Field {
    enum Role { kShown, kGroup, kTotal };
    Role role = kShown;
    std::string label;        // the name with its field character; empty for none
    std::string options;      // for the keyword of its role: ":letters ", or empty
    std::string sortOptions;  // likewise
    bool sorted = false;
    bool fixedWidth = false;  // its output is confined to the columns that the item takes up
    std::string command;      // a brace command that stands in for SHOW
};

struct Item {
    enum Kind { kField, kText, kFooterText, kCommand, kFooterStart, kResetRow, kCount, kSpacing };
    // How the next item stands to this one.
    enum Join { kAtColumn, kAfterBlank, kDirectly };

    Kind kind = kText;
    int start = 0, end = 0;  // columns of the line
    Join join = kAtColumn;
    std::string text;  // of a text, or a command without its braces
    int number = 0;    // a code's digit
    Field field;
};

struct BodyLine {
    const WorkingLine* line;
    std::vector<Item> items;
};

// It points into the lines that it was made from.
struct ParsedLayout {
    std::span<const WorkingLine> header, footer;
    int firstRow = 1;  // below the empty lines that stand in place of a header
    std::vector<BodyLine> body;
};

ParsedLayout ParseLayout(std::span<const WorkingLine> lines, char fieldCharacter);

}  // namespace layout
