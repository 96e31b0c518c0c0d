// Empty bodies for the routines of features that are still to be built. Their commands stay greyed.

#include "unbuilt.h"

#include <algorithm>

#include "shell/commands.h"
#include "shell/help.h"
#include "store/index/word_index.h"
#include "store/rebuild/pack.h"
#include "transfer/export/export_file.h"

bool IsCommandBuilt(int command) {
    using namespace cmd;
    // clang-format off
    constexpr int kUnbuilt[] = {
        // Pack

        kPack,

        // The word index

        kIndex,



        // Export

        kExportCurrent, kExportFile, kExportTagged, kExportSelected, kExportReport,

        // Help

        kHelpContents, kHelpOnHelp, kHelpSearch, kHelpKeys, kHelpMode,
    };
    // clang-format on
    return std::ranges::count(kUnbuilt, command) == 0;
}

// ---- Pack, Convert, Recover and the word index

void PackFile() {}
bool RunConvertDialog(Window) { return false; }

void BuildWordIndex() {}
bool OpenWordIndex() { return false; }
uint32_t NextIndexedDocument(std::string_view) { return 0; }
void CloseWordIndex() {}

// ---- Reports and printing


// ---- Export

void ExportFile(std::string_view) {}
void ExportSelectedDocuments() {}
void ExportReport() {}

// ---- Help

void ShowHelp(int) {}
void ShowHelpContents() {}
void ShowHelpOnHelp() {}
void ShowHelpSearch() {}
void ShowHelpKeyword(std::string_view) {}
void CloseHelp() {}
