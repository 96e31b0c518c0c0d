#pragma once

#include <string_view>

#include "base/path.h"

// Kavrel.log, beside the user's settings file: one dated line for each event. Its failures are never reported.

// Starts a log that has outgrown "Log File Size" afresh, and writes the start line.
void OpenActivityLog();
void WriteActivityLog(std::string_view text);
// Where the log is kept, so that a message can send the user to it.
Path ActivityLogPath();
// Writes the stop line; nothing is logged after it.
void LogProgramStop();
