#pragma once

#include "platform/message.h"

constexpr char kProductTitle[] = "Kavrel for Windows 2.0";

// The logo's icon, which the splash shows too.
constexpr char kLogoIcon[] = "kavrel";

void RunAboutDialog(Window owner);
