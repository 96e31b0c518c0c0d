#pragma once

#include <string>

#include "report/output/char_format.h"
#include "store/lines/working_line.h"

// The character formats of a layout, as the report's output is to have them.
namespace layout {

CharFormat CharFormatAt(const WorkingLine& line, int column);

// The width of the line's first `count` characters, in sixteenths of an inch.
int MeasureLayoutColumn(const WorkingLine& line, int count);

// The request words that turn one format into another.
std::string EmitFormatCodes(const CharFormat& from, const CharFormat& to);

// Those that give the next text of a group's footer the format, in place of cfDefault.
std::string EmitGroupFormatCodes(const CharFormat& format);

// Makes words of EmitFormatCodes act in a group's footer. Their length stays.
std::string ToGroupForm(std::string words);

}  // namespace layout
