#pragma once

#include <string_view>

// Icons go by name. A name is first looked for as icons/NAME.svg beside the program, then in the desktop's icon theme,
// then in Breeze. In our own files, "currentColor" is the desktop's text colour.
bool HasIcon(std::string_view name);
