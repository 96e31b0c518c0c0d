#include "store/file/records.h"

#include "store/file/block_io.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/range_lock.h"
#include "store/file/record_cache.h"
#include "store/file/undo_log.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kFlagEscapeSize = 2;  // of the old layout
constexpr size_t kOneRecord = kMaxRecordSize + kFlagEscapeSize;

RecordState ParseCurrent(std::string_view bytes) { return ParseRecord(bytes, doc.header.IsOldLayout(), doc.curRecord); }

// The anchor lies in the header block, so the header has the last word on it.
void FetchAnchor() {
    RefreshHeaderTail();
    doc.lCurRecAddr = kAnchorAddress;
    doc.curRecord = {};
    doc.curRecord.next = doc.header.firstRecord;
}

std::string_view LoadWindow(size_t count) {
    // Without the lock, a record that another station is writing could be read half old and half new.
    std::optional<HeaderLock> lock;
    if (doc.fSharedOpen && undoLog.OpenUpdates() == 0) lock.emplace(doc.hDocFile);
    return CurrentRecordCache().Load(doc.lCurRecAddr, count);
}

// Out of line: the window is read afresh once for many records.
[[gnu::noinline]] void ReadCurrent(size_t count) {
    const std::string_view bytes = LoadWindow(count);
    if (bytes.empty() && doc.lCurRecAddr < doc.header.nextFree) RaiseReadError();
    const RecordState state = ParseCurrent(bytes);
    if (state == RecordState::kSound) return;

    if (bytes.size() >= kMinRecordSize) CurrentRecordCache().CutBehind(doc.curRecord.text);
    if (state == RecordState::kIncomplete) {
        doc.curRecord.next = 0;
        doc.curRecord.flags = kWholeDocument;
    }
    AskPackAfterFileError();
}

// A walk along the chain fetches one record after another, so the window is looked up without a call.
RecordCache& Cache() { return doc.recordCache ? *doc.recordCache : CurrentRecordCache(); }

const Record& Fetch(bool useCache, size_t countOnMiss) {
    if (doc.lCurRecAddr < kFileHeaderSize) FetchAnchor();
    else if (!useCache || ParseCurrent(Cache().CachePointer(doc.lCurRecAddr)) != RecordState::kSound)
        ReadCurrent(countOnMiss);
    if (doc.curRecord.IsFirst() && !doc.curRecord.HasMoved()) doc.lDocStartAddr = doc.lCurRecAddr;
    return doc.curRecord;
}

}  // namespace

const Record& FetchRecord() { return doc.fDocLockHeld ? FetchRecordDirect() : Fetch(true, RecordCache::kCapacity); }

const Record& FetchRecordDirect() { return Fetch(!doc.fSharedOpen, kOneRecord); }

const Record& FetchRecord(FileAddress address) {
    doc.lCurRecAddr = address;
    return doc.fDocLockHeld ? FetchRecordDirect() : Fetch(true, RecordCache::kCapacity);
}

const Record& FetchRecordDirect(FileAddress address) {
    doc.lCurRecAddr = address;
    return FetchRecordDirect();
}

std::optional<RecordHead> ReadRecordHead(FileAddress address) {
    if (address <= kAnchorAddress) return std::nullopt;
    std::array<char, kRecordHeadSize + kFlagEscapeSize> buffer;
    std::string_view bytes = CurrentRecordCache().CachePointer(address).substr(0, buffer.size());
    if (bytes.size() < buffer.size()) bytes = {buffer.data(), ReadBlockAt(address, buffer)};
    if (bytes.size() < kMinRecordSize) {
        // The file holds a record there, as far as its header knows: it has been cut short behind our back.
        if (uint64_t{address} + kMinRecordSize <= doc.header.nextFree) RaiseReadError();
        return std::nullopt;
    }

    Record record;
    ParseRecord(bytes, doc.header.IsOldLayout(), record);
    return record;
}

FileAddress FollowMovedRecord(FileAddress address) {
    for (ChainGuard guard;;) {
        const std::optional<RecordHead> head = ReadRecordHead(address);
        if (!head || !head->HasMoved() || !guard.MayFollow(head->next)) return address;
        address = head->next;
    }
}

void ResetCacheWindow() { CurrentRecordCache().Empty(); }

bool ChainGuard::MayFollow(FileAddress link) {
    ++steps_;
    return IsSound(link) || MayFollowAfterRefresh(link);
}

bool ChainGuard::IsSound(FileAddress link) const {
    const uint64_t end = doc.header.nextFree;
    return link >= kAnchorAddress && link + kMinRecordSize <= end && uint64_t{steps_} * kMinRecordSize <= end;
}

bool ChainGuard::MayFollowAfterRefresh(FileAddress link) {
    RefreshHeaderTail();  // another station may have made the file longer
    if (IsSound(link)) return true;
    AskPackAfterFileError();
    return false;
}
