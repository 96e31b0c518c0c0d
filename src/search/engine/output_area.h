#pragma once

#include <string>
#include <vector>

// Where the output of a request goes.
enum class ExportMode {
    kNone,   // into the line store, through the report line formatter
    kComma,  // one row per answer: the values in double quotes, between commas
    kTab,    // one row per answer: the values between tabs
    kGrid,   // rows of at most 160 characters, placed or flowed as the file's output form says
};

inline ExportMode bExportMode = ExportMode::kNone;

// What an export's last ScanAnswer::kOutput wrote. The rows have no line ends.
const std::vector<std::string>& OutputAreaRows();
