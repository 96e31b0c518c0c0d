#pragma once

#include <string_view>

// The save-changes gate has been passed before each of these.

// Asks for a file and a format, and exports what the header's export scope names or else pRequestText selects.
void ExportFile(std::string_view caption);
// Asks for a multiple search request, and exports what it selects.
void ExportSelectedDocuments();
// Asks for a saved report, and exports its output.
void ExportReport();
