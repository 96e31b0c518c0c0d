// Writes a document's lines as records: StoreDocumentRecords.

#include "shell/dialog_kit.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/lines/record_packer.h"
#include "store/lines/store_document.h"
#include "store/lines/strings.h"

namespace {

// A record of this size is filled to its old length and so keeps its place; a smaller one may grow.
constexpr size_t kMinKeptBody = 300;

struct OldRecord {
    FileAddress address;
    size_t bodyLength;
};

struct StorePlan {
    std::vector<OldRecord> old;
    std::vector<RecordBuilder> records;  // the first ones replace `old`
    uint64_t growth = 0;                 // of the file, at most
};

// Lists the document's records in order, each with its current body length. The do loop takes the
// first record before it asks for a next one, so the result is never empty. The walk moves the
// current record.
std::vector<OldRecord> ListOldRecords() {
    FetchRecordDirect(doc.lDocStartAddr);
    SkipFillerRecords();
    std::vector<OldRecord> old;
    DocumentRecords records(DocumentRecords::kDirect);
    do old.push_back({doc.lCurRecAddr, doc.curRecord.bodyLength});
    while (records.Next());
    return old;
}

// The largest body to plan for an old record: 299 bytes may become kMaxRecordBody, while 300 stay
// 300. The record that ends at nextFree can be extended where it lies, but only until something is
// appended behind it, hence fileHasGrown.
size_t Capacity(const OldRecord& old, bool fileHasGrown) {
    const bool endsFile = !fileHasGrown && old.address + kRecordHeadSize + old.bodyLength == doc.header.nextFree;
    return endsFile || old.bodyLength < kMinKeptBody ? kMaxRecordBody : std::min(old.bodyLength, kMaxRecordBody);
}

std::optional<StorePlan> PlanStore(std::span<const RecordLine> lines, StoreMode mode) {
    // CarryOut writes the font table before the records, so unstored fonts count as growth from
    // the start.
    StorePlan plan{.growth = UnstoredFontBytes()};
    if (mode == StoreMode::kRewrite) plan.old = ListOldRecords();
    while (!lines.empty()) {
        const OldRecord* old = plan.records.size() < plan.old.size() ? &plan.old[plan.records.size()] : nullptr;
        std::optional<RecordBuilder> record = PackRecord(lines, old ? Capacity(*old, plan.growth > 0) : kMaxRecordBody);
        if (!record) return {};
        const size_t body = RecordBodyLength(record->text.size(), record->groups.size());
        // A body that outgrows its old place is counted whole: 320 bytes over an old 280 add
        // kRecordHeadSize + 320, not 40.
        if (!old || body > old->bodyLength) plan.growth += kRecordHeadSize + body;
        // PackRecord has to take at least one line each time, or the loop would not end.
        lines = lines.subspan(record->lineCount);
        plan.records.push_back(std::move(*record));
    }
    return plan;
}

bool RewriteRecord(const OldRecord& old, const RecordBuilder& record) {
    // WriteBackRecord is given no address, so the record to overwrite is made current first.
    doc.lCurRecAddr = old.address;
    return WriteBackRecord(record.text, record.groups);
}

bool ReleaseSpareRecords(const StorePlan& plan) {
    // With five old records and three new ones, indexes 3 and 4 are written back empty.
    for (size_t index = plan.records.size(); index < plan.old.size(); ++index)
        if (!RewriteRecord(plan.old[index], {})) return false;
    return true;
}

bool WriteRecords(const StorePlan& plan, Chain chain) {
    for (size_t index = 0; index < plan.records.size(); ++index) {
        const RecordBuilder& record = plan.records[index];
        const bool written = index < plan.old.size() ? RewriteRecord(plan.old[index], record)
                             : index == 0            ? StoreDocumentRecord(chain, record.text, record.groups)
                                                     : AppendRecord(record.text, record.groups);
        if (!written) return false;
    }
    return ReleaseSpareRecords(plan);
}

bool CarryOut(const StorePlan& plan, Chain chain) {
    FileUpdate update;
    // Each failure returns before Commit, so a store that stops halfway is never committed.
    if (!update || !WriteFileFontTable() || !WriteRecords(plan, chain)) return false;
    if (chain == Chain::kDocuments && !plan.old.empty()) PostChangeNotice();
    update.Commit();
    return true;
}

}  // namespace

bool StoreDocumentRecords(std::span<const RecordLine> lines, Chain chain, StoreMode mode) {
    // Cleared first, so that a document refused for its contents does not stop an import as a full
    // disk would.
    fDiskFull = false;
    const std::optional<StorePlan> plan = PlanStore(lines, mode);
    if (!plan) {
        ShowMessage(strings::kTooMuchForRecord, MB_ICONEXCLAMATION);
        return false;
    }
    fDiskFull = !CheckDiskSpace(plan->growth);
    return !fDiskFull && CarryOut(*plan, chain);
}
