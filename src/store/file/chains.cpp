#include "store/file/chains.h"

#include <unordered_set>

#include "store/file/file_access.h"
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

// The document that a walk sets out from: its records, and the one by which the walk leaves it. Once the walk is past
// that one, meeting any of them again means that the links go round in a cycle, and the walk would only come back.
class Departure {
  public:
    Departure() = default;

    // From the document that the record belongs to. Along the next links the walk leaves it by its last record, from
    // the record; along the previous links it sets out behind its first.
    Departure(FileAddress current, FileAddress RecordHead::*direction) {
        const FileAddress first = FirstRecordOf(current);
        FileAddress at = first, last = 0;
        for (ChainGuard guard; const std::optional<RecordHead> head = ReadRecordHead(at);) {
            if (!records_.insert(at).second) {
                AskPackAfterFileError();
                break;
            }
            last = at;
            if (head->IsLast() || !guard.MayFollow(head->next)) break;
            at = head->next;
        }
        if (!records_.contains(current)) records_.clear();
        exit_ = direction == &RecordHead::next ? last : first;
        left_ = direction == &RecordHead::previous || current == last;
    }

    // False when the walk has come back.
    bool MayVisit(FileAddress address) {
        if (!records_.contains(address)) return true;
        if (left_) return false;
        left_ = address == exit_;
        return true;
    }

  private:
    std::unordered_set<FileAddress> records_;
    FileAddress exit_ = 0;
    bool left_ = false;
};

bool WalkToLiveDocument(FileAddress address, FileAddress RecordHead::*direction, Departure from) {
    for (ChainGuard guard; address != 0 && guard.MayFollow(address);) {
        if (!from.MayVisit(address)) {
            AskPackAfterFileError();
            return false;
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

// Whether the record begins a live document, or is the anchor, in front of them all.
bool IsLiveOrAnchor(FileAddress address) {
    if (address == kAnchorAddress) return true;
    const std::optional<RecordHead> head = ReadRecordHead(address);
    return head && !head->IsDeleted();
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
    return WalkToLiveDocument(next, &RecordHead::next, Departure(doc.lCurRecAddr, &RecordHead::next));
}

bool PreviousDocument() {
    RefreshHeaderTail();
    FetchMoved(doc.lCurRecAddr);
    // A new document has no records yet: the current one belongs to the document in front of it.
    if (doc.fEntryFormShown) return GoToLiveDocument(doc.lCurRecAddr, &RecordHead::previous);
    Departure from(doc.lCurRecAddr, &RecordHead::previous);
    const std::optional<RecordHead> first = ReadRecordHead(FirstRecordOf(doc.lCurRecAddr));
    return first && WalkToLiveDocument(first->previous, &RecordHead::previous, std::move(from));
}

bool ToggleDocumentDeleted(int delta) {
    if (IsHeldReadOnly(doc)) return false;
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
        const FileAddress first = doc.lCurRecAddr;
        MarkRecordsDeleted(deleted);
        AdjustDocumentCount(delta);
        RenumberTaggedDocument(first, doc.lDocNumber, delta, Side::kBehind);
    }
    FetchMoved(position);
    update.Commit();
    if (changes) doc.lDocNumber = CountOn(doc.lDocNumber, delta);
    return true;
}

void RenumberTaggedDocument(FileAddress changed, uint32_t at, int by, Side changedSide) {
    FileHeader& file = doc.header;
    if (file.taggedDocument == 0 || file.taggedNumber == kUnknownTaggedNumber) return;
    Side side = Side::kUnknown;
    if (by > 0 && file.taggedNumber == at) {
        const FileAddress tagged = FollowMovedRecord(file.taggedDocument);
        changed = FirstRecordOf(changed);
        if (tagged == changed) side = changedSide;
        else if (IsLiveOrAnchor(tagged)) side = Side::kInFront;
        // A deleted one that shares the number of a live document lies behind it, and so behind one added there.
        else if (changedSide == Side::kInFront && IsLiveOrAnchor(changed)) side = Side::kBehind;
    }
    const uint32_t number = Renumbered(file.taggedNumber, at, by, side);
    file.taggedNumber = number == kUnknownDocumentNumber ? kUnknownTaggedNumber : number;
}
