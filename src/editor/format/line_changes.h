#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/message.h"
#include "store/lines/working_line.h"

// What the paragraph commands, the ruler and their dialogs share.

// The greatest position of a margin or tab stop.
constexpr int kMaxPosition = 255;

using LineChange = std::function<void(WorkingLine&)>;

// Changes the lines, marks the document changed and repaints; with `reflow` their paragraphs are wrapped anew.
void ChangeLines(int first, int last, bool reflow, const LineChange& change);
void ChangeSelectedLines(bool reflow, const LineChange& change);

// A position in the user's units, inches or centimetres.
double PositionToLength(int position);

// The length as `format` writes it, with the user's decimal separator and the sign of the unit.
std::string LengthText(double length, std::string_view format);

// The number that a typed length begins with, else 0.
double ParseLength(std::string_view text);

// The position that a typed length names, cut to whole sixteenths; 0 when the text is no number.
int ParsePosition(std::string_view text);

// Whether a line can hold the position. If not, the dialog's entry is refused: with `limitMessage`, completed by the
// limit in the user's units, when it is negative or lies beyond any page.
bool CheckPosition(Window dialog, int control, int position, std::string_view limitMessage);
