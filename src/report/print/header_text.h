#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/lines/caret_codes.h"

// The stored form of a page header or footer: a format prefix, then lines with CR LF between them.
//
//     ^@^B^S12^A"Courier New"^O1^@^CPage ^P of ^N
//
// ^A"face", ^Snn (size), ^Onn (colour), ^B, ^I, ^U, ^K (strikeout), ^M (tab columns), ^L, ^C and ^R act on their whole
// line and on all later ones. PageCodeText knows the codes that stand for text. Any other "^" is dropped.

struct HeaderFormat {
    ParagraphFormat text;     // its character attributes and alignment
    bool tabColumns = false;  // three or more blanks lead to a column, as they would in a fixed font
};

// Applies all the codes of the text.
void ParseHeaderFormat(HeaderFormat& format, std::string_view text);

// The prefix, which leaves the alignment out.
std::string BuildHeaderFormat(const HeaderFormat& format);
std::string_view WithoutFormatPrefix(std::string_view text);

// A line ends at CR, LF or a pair of them; there is no empty line behind the last line end.
std::vector<std::string_view> SplitHeaderLines(std::string_view text);

// The lines to print, starting from the current file's font. What passes the length of a line is cut.
std::vector<WorkingLine> LayOutHeaderText(std::string_view text, PageNumbers numbers);
