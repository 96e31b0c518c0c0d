#pragma once

#include <vector>

#include "report/output/char_format.h"
#include "report/output/report_run.h"
#include "store/lines/working_line.h"

// One column of an output line. Keeping the format with each makes it simple to move text about.
struct OutputCell {
    char character = ' ';
    CharFormat format;
    TabStop stop;  // of a '\t'

    bool IsTab() const { return character == '\t'; }
};

// A line of output while it is being filled.
struct OutputLine {
    std::vector<OutputCell> cells;
    ParagraphFormat format;  // its character attributes serve only while the line is empty
    LineSource source;
};

// An empty line in the default format, between the output indents.
OutputLine NewOutputLine();

// Whether the line can take text in that format, behind a tab if wanted, without passing the limits of a stored line.
bool HasRoomForPiece(const OutputLine& line, const CharFormat& format, bool withTab);

WorkingLine ToWorkingLine(const OutputLine& line);
