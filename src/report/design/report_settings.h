#pragma once

#include <string>

// The Report Settings dialog, on a report's settings text. True after OK. The file's own options stay as they are.
bool EditReportSettings(std::string& settings);
