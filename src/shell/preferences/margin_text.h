#pragma once

#include <string>
#include <string_view>

// Ruler positions, which are sixteenths of an inch, as the user reads and types them: in the measurement units and with
// the decimal separator of the settings. Reading a formatted value gives that value again.

std::string FormatMargin(int sixteenths);

// Rounds toward zero; text that is no number reads as 0.
int ReadMargin(std::string_view text);
