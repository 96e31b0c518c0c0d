#pragma once

#include <string>
#include <vector>

// Where the output of a request goes.
enum class ExportMode {
    kNone,   // through the report line formatter: see CollectOutput
    kComma,  // one row per answer: the values in double quotes, between commas
    kTab,    // one row per answer: the values between tabs
    kGrid,   // rows of characters, placed or flowed as the file's output form says
};

inline ExportMode bExportMode = ExportMode::kNone;

// The most characters in a row of kGrid.
constexpr int kOutputGridWidth = 160;

// What an export's last ScanAnswer::kOutput wrote. The rows have no line ends.
const std::vector<std::string>& OutputAreaRows();
