// The request language: each input is a request, run over a small file of four documents, which is laid anew each time
// since a request may change it. It must be sound afterwards.

#include <cstdlib>

#include "harness.h"
#include "platform/unwind.h"
#include "search/engine/collect_output.h"
#include "search/engine/request.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "store/file/document_file.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"

namespace {

// Built once at start-up and from then on only copied; requests run on the copy.
Path fixture;

// An output request is collected in full and its lines dropped; any other is scanned until kEnd. A
// request that cannot be prepared ends here quietly, which is the usual fate of random bytes.
void RunRequest() {
    if (!PrepareRequest() || !StartDocumentScan()) return;
    if (IsOutputRequest()) {
        CollectOutput({}, [](std::vector<WorkingLine>) { return true; });
        return;
    }
    while (NextMatchingDocument() != ScanAnswer::kEnd) continue;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartHarness(argc, argv);
    // The documents differ in what a comparison meets: Amount is "$1,200.50", "30", "7" or absent,
    // Due has three spellings of a date, and Paid and Note are blank.
    fixture = MakeDocumentFile(
        "fixture.kav",
        {"Ann Smith\nCity[ Boston ]  State[ MA ]\nAmount[ $1,200.50 ]\nQty[ 2 ]\nDue[ 02-28-2024 ]\n"
         "The annual report is late. The budget (draft) was cut!",
         "Bob Smithson\nCity[ New York ]  State[ NY ]\nAmount[ 30 ]\nQty[ 0 ]\nDue[ Jan 5, 2023 ]\nPaid[ ]",
         "Cy O'Neil\nCity[ Boston ]  State[ MA ]\nQty[ 10 ]\nStart[ 10:00 pm ] End[ 1:30 ]\nAn annual\n\nreport; cats.",
         "Di smith\nCity[Albany]  State[NY]\nAmount[7]\nQty[1]\nDue[ 12/25/2023 ]\nNote[ ]\nbobcat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Path path = HarnessPath("searched.kav");
    CopyHarnessFile(fixture, path);
    doc = {};
    if (!OpenDocumentFile(path)) std::abort();
    LoadFileFontTable();
    pRequestText.assign(reinterpret_cast<const char*>(data), size);
    try {
        UseDefaultOutputFormat();
        RunRequest();
    } catch (const Unwind&) {
    }
    // Stands behind the try, so work files are closed and the file checked even when the request
    // was unwound midway.
    CloseWorkFiles();
    AbortUnlessSound(path);
    CloseDocumentFile();
    doc = {};
    return 0;
}
