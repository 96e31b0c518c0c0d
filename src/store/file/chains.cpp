#include "store/file/chains.h"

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
    for (ChainGuard guard; address != 0 && guard.MayFollow(address);) {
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

bool NextDocument() {
    RefreshHeaderTail();
    return GoToLiveDocument(FetchMoved(doc.lCurRecAddr).next, &RecordHead::next);
}

bool PreviousDocument() {
    RefreshHeaderTail();
    FetchMoved(doc.lCurRecAddr);
    // A new document has no records yet: the current one belongs to the document in front of it.
    if (doc.fEntryFormShown) return GoToLiveDocument(doc.lCurRecAddr, &RecordHead::previous);
    const std::optional<RecordHead> first = ReadRecordHead(FirstRecordOf(doc.lCurRecAddr));
    return first && GoToLiveDocument(first->previous, &RecordHead::previous);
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
