#pragma once

#include <string>

// The line that says what a command does; empty for an id that has none.
std::string CommandHelpText(int command);
