#pragma once

#include <string>

// A ruler position in the user's units, rounded up to a thousandth of an inch so that it reads back as itself.
std::string FormatMargin(int position);
