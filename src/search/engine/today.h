#pragma once

#include <string>

// Today's date, with the current file's date order and separator, in the form that a code letter names:
//   N 03-09-95    D Thursday    E 9 March 1995    L March 9, 1995
//                 C THU         M 09 MAR 95       S MAR 09, 1995
// Empty for any other letter.
std::string FormatTodayDate(char code);
