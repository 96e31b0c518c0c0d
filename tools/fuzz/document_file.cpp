// The document file: open and verify it, walk the document chain both ways, load every document, hold the chain against
// the header's count, and Pack. A packed file must be sound.

#include <cstdlib>
#include <set>

#include "harness.h"
#include "platform/unwind.h"
#include "shell/activity_log.h"
#include "shell/settings.h"
#include "store/file/chain_check.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/file_errors.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "store/rebuild/rebuild.h"

namespace {

// As a user who steps through the file until a document comes round again, as it does in a chain that has a cycle.
void LoadEachDocument(bool (*first)(), bool (*next)()) {
    std::set<FileAddress> seen;
    for (bool more = first(); more && seen.insert(doc.lDocStartAddr).second; more = next()) LoadDocumentIntoView();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartHarness(argc, argv);
    szIniPath = HarnessPath("settings/kavrel.ini");
    std::filesystem::create_directories(szIniPath.parent_path());
    WriteHarnessFile(szIniPath, "");
    OpenActivityLog();
    // As a user who lets a damaged file be packed, even where that loses documents.
    AgreeToBoxesSaying({"The file should be Packed.", "documents that this file should hold."});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Path path = HarnessPath("fuzzed.kav");
    WriteHarnessFile(path, {reinterpret_cast<const char*>(data), size});
    doc = {};
    fPackPending = false;
    if (!OpenDocumentFile(path)) return 0;
    try {
        LoadFileFontTable();
        LoadEachDocument(GoToFirstDocument, NextDocument);
        LoadEachDocument(GoToLastDocument, PreviousDocument);
        CheckDocumentChain();
    } catch (const Unwind&) {
    }
    try {
        if (RunRebuild(RebuildMode::kPack)) {
            AbortUnlessSound(path);
            LoadEachDocument(GoToFirstDocument, NextDocument);
        }
    } catch (const Unwind&) {
    }
    CloseDocumentFile();
    doc = {};
    return 0;
}
