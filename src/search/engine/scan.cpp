#include "search/engine/scan.h"

#include <memory>
#include <utility>

#include "search/engine/brace_commands.h"
#include "search/engine/document_scan.h"
#include "search/engine/output.h"
#include "search/engine/request.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/record_writer.h"
#include "transfer/transfer_state.h"

using namespace search;

namespace {

// A scan lets messages through, and one of them may end the run: whoever calls into it keeps a reference of its own.
std::shared_ptr<DocumentScan> currentScan;

RequestSyntax CurrentSyntax(bool literal) {
    return {doc.header.chField, numberFormat, {doc.header.dateOrder, Today()}, literal};
}

// False when the request is malformed, which is reported.
bool ApplySettings(const ParsedRequest& request, KeywordSpec::Trait trait) {
    if (request.error) {
        ReportCommandError(request, *request.error);
        return false;
    }
    for (const Step& step : request.steps) {
        const auto* command = std::get_if<Command>(&step.action);
        if (command && command->traits & trait) ApplySetting(*command);
    }
    return true;
}

}  // namespace

bool PrepareRequest() {
    fUserCancel = false;
    fRecordsRewritten = false;
    requestOutput = {};
    const RequestSyntax syntax = CurrentSyntax(std::exchange(fLiteralRequest, false));
    const auto scan = currentScan = std::make_shared<DocumentScan>(ParseRequest(pRequestText, syntax), syntax.dates);
    return ApplySettings(scan->run().request, KeywordSpec::kAtStart);
}

bool IsOutputRequest() { return currentScan && currentScan->run().request.writesOutput; }

bool StartDocumentScan() {
    if (currentScan) currentScan->Start();
    return doc.header.nextFree > kFileHeaderSize;
}

ScanAnswer NextMatchingDocument() {
    const auto scan = currentScan;
    return scan ? scan->Next() : ScanAnswer::kEnd;
}

bool StepHistoryBack() {
    const auto scan = currentScan;
    return scan && scan->StepHistoryBack();
}

void ApplyPendingHits() {
    if (!currentScan || !doc.header.fHighlightHits) return;
    const RunState& run = currentScan->run();
    doc.rgHitHighlights = HighlightsFor(run.hits, run.document.Finder(), doc.header.fAllOccurrences);
}

bool ToggleDeletedInRun(int delta) {
    const uint32_t number = doc.lDocNumber;
    const bool deleted = doc.curRecord.IsDeleted();
    if (!ToggleDocumentDeleted(delta)) return false;
    // Another station may have been first, which changes the numbers all the same.
    if (currentScan && doc.curRecord.IsDeleted() != deleted) currentScan->Renumber(doc.lDocStartAddr, number, delta);
    return true;
}

bool HasDeletedDocuments() { return currentScan && currentScan->run().fDocsDeleted; }

bool HasSortFailed() {
    if (!currentScan) return false;
    const RunState& run = currentScan->run();
    return run.candidates.SortFailed() || (run.sorter && run.sorter->Failed());
}

void CloseWorkFiles() { currentScan.reset(); }

bool RunBraceCommands(std::string_view commands) {
    return ApplySettings(ParseRequest(commands, CurrentSyntax(false)), KeywordSpec::kInRun);
}
