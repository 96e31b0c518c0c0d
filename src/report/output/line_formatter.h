#pragma once

#include <string_view>
#include <vector>

#include "editor/view/font_cache.h"
#include "report/output/output_line.h"

// Where the next piece of output goes, within the block of rows that one document, footer or statistics writes.
struct OutputPosition {
    int wOutRow = 0;
    int wOutCol = 0;            // sixteenths of an inch from the left indent
    bool atColumn = true;       // the piece starts at wOutCol; else it follows the one before
    int extraBlanks = 0;        // to put before it
    bool fJustifyNext = false;  // it ends at wOutCol instead
    bool fLineUsed = false;     // the row has had text since the position came to it

    // To the start of a row.
    void MoveToRow(int row) { *this = {.wOutRow = row, .fJustifyNext = fJustifyNext}; }
    void MoveToColumn(int column) {
        wOutCol = column;
        atColumn = true;
        extraBlanks = 0;
    }
};

struct OutputLayout {
    bool image = false;  // lines stay as they are; else they are joined and wrapped between the margins
    int leftMargin = 0, rightMargin = kDefaultOutputWidth;
    LineSource source;
};

// The screen font that measures a format, whatever the zoom.
Font SelectReportFont(const CharFormat& format);

// Lays pieces of text into the lines of one block of output.
class LineFormatter {
  public:
    // Writes the text, whose lines end in kLineEnd, in cfCurrent, and a blank behind it unless it is right-justified.
    // Moves the position on. What does not fit into the lines of one document is dropped.
    void WrapReportText(std::string_view text, const OutputLayout& layout, OutputPosition& position);

    // Takes back the blank behind the last piece, if the position still follows it.
    void RemoveTrailingBlank(OutputPosition& position);

    bool IsEmpty() const { return lines_.empty(); }

    // Inline: the search empties it before each document, and most write nothing.
    void Clear() {
        if (!lines_.empty()) DropLines();
        cell_ = 0;
        nOutLineWidth_ = 0;
    }

    std::vector<WorkingLine> Lines() const;

  private:
    class Piece;

    void DropLines();

    const FontMetrics& CurrentMetrics();

    std::vector<OutputLine> lines_;
    size_t cell_ = 0;        // where the last piece ended, in its line
    int nOutLineWidth_ = 0;  // the same in pixels
    CharFormat fontFormat_;
    Font font_;
};
