// Rich text, as Paste and import read it: the parser alone, then the reader building lines into an open document.

#include "harness.h"
#include "platform/unwind.h"
#include "store/lines/document_reset.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"
#include "transfer/rtf/import_rtf.h"
#include "transfer/rtf/parser.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartHarness(argc, argv);
    StartProgramWith(MakeDocumentFile("pasted.kav", {"first"}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view rtf(reinterpret_cast<const char*>(data), size);
    rtf::Parser parser(rtf);
    for (size_t distance = 0; parser.Peek(distance % 7) && parser.Next(); ++distance) continue;

    FreeAllLines();
    doc.wLastLine = 0;
    AppendLine();
    ResetDocumentView();
    try {
        InsertRtf(rtf, {0, 0}, size % 2 ? InsertionKind::kPaste : InsertionKind::kUndelete);
    } catch (const Unwind&) {
    }
    doc.fDocChanged = false;
    return 0;
}
