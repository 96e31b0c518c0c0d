#pragma once

#include <cstdint>

// A report's compiled request is running.
inline bool fReportRunning = false;

// The margins of a report's lines, which new lines take while a report is designed or running.
// They are in sixteenths of an inch; output columns count from the left one.
constexpr uint8_t kDefaultOutputWidth = 96;
inline uint8_t bParaLeft = 0, bParaRight = kDefaultOutputWidth;
