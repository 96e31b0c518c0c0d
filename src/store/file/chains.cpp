#include "store/file/chains.h"

#include <algorithm>
#include <vector>

#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace {

// The first record of the document that the record at `address` belongs to.
FileAddress FirstRecordOf(FileAddress address) {
    address = FollowMovedRecord(address);
    for (ChainGuard guard;;) {
        const std::optional<RecordHead> head = ReadRecordHead(address);
        if (!head || head->IsFirst() || !guard.MayFollow(head->previous)) return address;
        address = head->previous;
    }
}

// Fetches the record at the address, or where it has gone since.
const Record& FetchMoved(FileAddress address) {
    FetchRecord(address);
    SkipFillerRecords();
    return doc.curRecord;
}

void MarkRecordsDeleted(bool deleted) {
    const uint8_t set = deleted ? kRecordDeleted : 0;
    const uint8_t clear = (kRecordDeleted | kRecordInUse | kRecordChanged) & ~set;
    for (ChainGuard guard;; FetchRecord(doc.curRecord.next)) {
        ChangeRecordFlags(doc.lCurRecAddr, set, clear);
        if (doc.curRecord.IsLast() || !guard.MayFollow(doc.curRecord.next)) return;
    }
}

// The records of the document that begins at the address, in the order of the chain.
std::vector<FileAddress> RecordsOf(FileAddress start) {
    std::vector<FileAddress> records;
    for (ChainGuard guard;;) {
        const std::optional<RecordHead> head = ReadRecordHead(start);
        if (!head) break;
        if (std::ranges::find(records, start) != records.end()) {
            AskPackAfterFileError();
            break;
        }
        records.push_back(start);
        if (head->IsLast() || !guard.MayFollow(head->next)) break;
        start = head->next;
    }
    return records;
}

// The records of the document that a walk sets out from, the one by which it leaves first. Once the walk is past that
// one, meeting any of them again means that the links go round in a cycle: the walk would only come back.
struct Departure {
    std::vector<FileAddress> records;
    bool left = false;
};

bool WalkToLiveDocument(FileAddress address, FileAddress RecordHead::*direction, Departure from) {
    for (ChainGuard guard; address != 0 && guard.MayFollow(address);) {
        if (std::ranges::find(from.records, address) != from.records.end()) {
            if (from.left) {
                AskPackAfterFileError();
                return false;
            }
            from.left = address == from.records.front();
        }
        const std::optional<RecordHead> head = ReadRecordHead(address);
        if (!head) break;
        if (head->HasMoved()) {
            address = head->next;
        } else if (head->StartsLiveDocument()) {
            FetchRecord(address);
            return true;
        } else {
            address = *head.*direction;
        }
    }
    return false;
}

}  // namespace

const Record& GoToDocumentAddress(FileAddress address) {
    RefreshHeaderTail();
    doc.lDocStartAddr = 0;
    return FetchMoved(address);
}

void SkipFillerRecords() {
    for (ChainGuard guard; doc.curRecord.HasMoved() && guard.MayFollow(doc.curRecord.next);)
        FetchRecordDirect(doc.curRecord.next);
}

void GoToDocumentStart() {
    if (doc.lDocStartAddr == 0) FindDocumentStart();
    FetchMoved(doc.lDocStartAddr);
}

void SeekDocumentEnd() {
    RefreshHeaderTail();
    FetchRecordDirect();
    SkipFillerRecords();
    for (ChainGuard guard; !doc.curRecord.IsLast() && guard.MayFollow(doc.curRecord.next);)
        FetchRecordDirect(doc.curRecord.next);
}

void FindDocumentStart() { doc.lDocStartAddr = FirstRecordOf(doc.lCurRecAddr); }

bool GoToLiveDocument(FileAddress address, FileAddress RecordHead::*direction) {
    return WalkToLiveDocument(address, direction, {});
}

bool NextDocument() {
    RefreshHeaderTail();
    const FileAddress next = FetchMoved(doc.lCurRecAddr).next;
    Departure from{RecordsOf(FirstRecordOf(doc.lCurRecAddr))};
    std::ranges::reverse(from.records);  // the walk leaves by the last
    if (std::ranges::find(from.records, doc.lCurRecAddr) == from.records.end()) from.records.clear();
    from.left = !from.records.empty() && from.records.front() == doc.lCurRecAddr;
    return WalkToLiveDocument(next, &RecordHead::next, std::move(from));
}

bool PreviousDocument() {
    RefreshHeaderTail();
    FetchMoved(doc.lCurRecAddr);
    // A new document has no records yet: the current one belongs to the document in front of it.
    if (doc.fEntryFormShown) return GoToLiveDocument(doc.lCurRecAddr, &RecordHead::previous);
    Departure from{RecordsOf(FirstRecordOf(doc.lCurRecAddr)), true};
    const std::optional<RecordHead> first = from.records.empty() ? std::nullopt : ReadRecordHead(from.records.front());
    return first && WalkToLiveDocument(first->previous, &RecordHead::previous, std::move(from));
}

bool ToggleDocumentDeleted(int delta) {
    if (doc.fReadOnly) return false;
    FileUpdate update;
    if (!update) return false;
    const FileAddress position = doc.lCurRecAddr;
    FetchRecordDirect();
    GoToDocumentStart();
    if (doc.lCurRecAddr == kAnchorAddress || IsDocumentLockedElsewhere()) return false;

    ReleaseDocumentLock();
    const bool deleted = delta < 0;
    const bool changes = doc.curRecord.IsDeleted() != deleted;  // another station may have been first
    if (changes) {
        MarkRecordsDeleted(deleted);
        AdjustDocumentCount(delta);
    }
    FetchMoved(position);
    update.Commit();
    if (changes) doc.lDocNumber += delta;
    return true;
}
