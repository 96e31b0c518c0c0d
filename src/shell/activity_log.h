#pragma once

#include <string_view>

// Kavrel.log, beside the user's settings file: one dated line for each event. Its failures are never reported.

// Starts a log that has outgrown "Log File Size" afresh, and writes the start line.
void OpenActivityLog();
void WriteActivityLog(std::string_view text);
// Writes the stop line; nothing is logged after it.
void LogProgramStop();
