// Empty bodies for the routines of features that are still to be built. Their commands stay greyed.

#include "unbuilt.h"

#include <algorithm>

#include "shell/commands.h"
#include "transfer/export/export_file.h"

bool IsCommandBuilt(int command) {
    using namespace cmd;
    // clang-format off
    constexpr int kUnbuilt[] = {


        // Export

        kExportCurrent, kExportFile, kExportTagged, kExportSelected, kExportReport,


    };
    // clang-format on
    return std::ranges::count(kUnbuilt, command) == 0;
}

// ---- Reports and printing


// ---- Export

void ExportFile(std::string_view) {}
void ExportSelectedDocuments() {}
void ExportReport() {}


