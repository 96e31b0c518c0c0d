#include "store/file/chains.h"

#include "platform/unwind.h"
#include "store/file/chain_check.h"
#include "store/file/chain_walk.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace {

// The first record of the document that the record at `address` belongs to. Each step back is judged (ChainWalk).
FileAddress FirstRecordOf(FileAddress address) {
    address = FollowMovedRecord(address);
    std::optional<RecordHead> head = ReadRecordHead(address);
    if (!head) return address;
    JudgedWalk walk(address, *head, ChainWalk::kBackward);
    for (ChainGuard guard; !head->IsFirst() && guard.MayFollow(head->previous);) {
        const FileAddress previous = head->previous;
        head = ReadRecordHead(previous);
        if (!head || !walk.Arrive(previous, *head)) break;
        address = previous;
    }
    return address;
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
    DocumentRecords records;
    do ChangeRecordFlags(doc.lCurRecAddr, set, clear);
    while (records.Next());
}

enum class Walked { kFound, kNone, kStray };

// Along the links from `address` on, each step judged, to the first record of a live document, which is made current.
Walked WalkToLiveDocument(FileAddress address, FileAddress RecordHead::*direction, ChainWalk walk) {
    for (ChainGuard guard; address != 0 && guard.MayFollow(address);) {
        const std::optional<RecordHead> head = ReadRecordHead(address);
        if (!head) break;
        if (!walk.Arrive(address, *head)) return Walked::kStray;
        if (head->HasMoved()) {
            address = head->next;
        } else if (head->StartsLiveDocument()) {
            FetchRecord(address);
            return Walked::kFound;
        } else {
            address = *head.*direction;
        }
    }
    return Walked::kNone;
}

// A walk that strays is said, unless the chain proves sound, as another station's change half made, and then the walk
// is made again.
template <typename Walk>
Walked Judged(Walk walk) {
    for (bool again = false;; again = true) {
        const Walked walked = walk();
        if (walked != Walked::kStray) return walked;
        if (again) {
            AskPackAfterFileError();
            return Walked::kStray;
        }
        if (!ConfirmChainDamage()) return Walked::kStray;
    }
}

// Whether the record begins a live document, or is the anchor, in front of them all.
bool IsLiveOrAnchor(FileAddress address) {
    if (address == kAnchorAddress) return true;
    const std::optional<RecordHead> head = ReadRecordHead(address);
    return head && !head->IsDeleted();
}

// Whether the record at `address`, or where it has gone since, begins a document of the chain: a first record, which
// the record that its link back names leads to, and that record ends a document, or is the anchor.
bool BeginsChainedDocument(FileAddress address) {
    address = FollowMovedRecord(address);
    const std::optional<RecordHead> head = address >= kFileHeaderSize ? ReadRecordHead(address) : std::nullopt;
    if (!head || doc.header.IsOldLayout()) return head.has_value();
    if (head->HasMoved() || !head->IsFirst()) return false;
    if (head->previous == kAnchorAddress) return doc.header.firstRecord == address;
    const std::optional<RecordHead> previous = ReadRecordHead(head->previous);
    return previous && !previous->HasMoved() &&
           ChainWalk(address, *head, ChainWalk::kBackward).Arrive(head->previous, *previous);
}

// In a shared file a tag that names no document may be another station's Add, half made in front of it: the tag is
// judged again once the header has been read again under its lock.
bool TagIsSound() {
    if (BeginsChainedDocument(doc.header.taggedDocument)) return true;
    if (!doc.fSharedOpen) return false;
    FileUpdate update;
    if (!update) return true;  // refused, which has been reported
    const bool sound = doc.header.taggedDocument == 0 || BeginsChainedDocument(doc.header.taggedDocument);
    update.Commit();  // which writes nothing
    return sound;
}

}  // namespace

void CheckTaggedDocument() {
    if (TagIsSound()) return;
    AskPackAfterFileError();
    throw Unwind{Unwind::kPackFile};
}

void GoToTaggedDocument() {
    CheckTaggedDocument();
    GoToDocumentAddress(doc.header.taggedDocument);
}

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
    for (DocumentRecords records(DocumentRecords::kDirect); records.Next();) {
    }
}

bool JudgedWalk::Arrive(FileAddress at, const RecordHead& head) {
    if (!walk_ || walk_->Arrive(at, head)) return true;
    walk_.reset();
    if (doc.fSharedOpen || !sideChain_) return ConfirmChainDamage();
    AskPackAfterFileError();
    return false;
}

DocumentRecords::DocumentRecords(Read read)
    : read_(read), start_(doc.lCurRecAddr), deleted_(doc.curRecord.IsDeleted()) {}

// Each step is judged from the record that the walk stands on, since the caller may have rewritten, moved or split it.
// A return to where the walk set out is all that an old layout shows of a loop.
bool DocumentRecords::Next() {
    if (doc.curRecord.IsLast() || !guard_.MayFollow(doc.curRecord.next)) return false;
    const FileAddress from = doc.lCurRecAddr;
    RecordHead head = doc.curRecord;
    head.flags = static_cast<uint8_t>(deleted_ ? head.flags | kRecordDeleted : head.flags & ~kRecordDeleted);
    ChainWalk step(from, head, ChainWalk::kForward);
    const Record& record = Fetch(doc.curRecord.next);
    if (!judged_ || (step.Arrive(doc.lCurRecAddr, record) && (doc.lCurRecAddr != start_ || record.HasMoved())))
        return true;
    judged_ = false;
    if (ConfirmChainDamage()) return true;
    Fetch(from);
    return false;
}

const Record& DocumentRecords::Fetch(FileAddress address) const {
    return read_ == kAhead ? FetchRecord(address) : FetchRecordDirect(address);
}

void FindDocumentStart() { doc.lDocStartAddr = FirstRecordOf(doc.lCurRecAddr); }

// From an end of the chain to the other, no live document, where the header counts some: damage may have hidden them,
// as a head of 0 would, and the chain is judged.
bool FoundFromEnd(Walked walked) {
    RefreshHeaderTail();
    if (walked == Walked::kNone && doc.header.liveDocuments > 0 && !fPackPending) CheckDocumentChain();
    return walked == Walked::kFound;
}

bool GoToFirstDocument() {
    return FoundFromEnd(Judged([] {
        RefreshHeaderTail();
        const ChainWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
        return WalkToLiveDocument(doc.header.firstRecord, &RecordHead::next, walk);
    }));
}

// The chain's tail is its last record: nothing follows it.
bool GoToLastDocument() {
    return FoundFromEnd(Judged([] {
        RefreshHeaderTail();
        const ChainWalk walk(0, RecordHead{}, ChainWalk::kBackward);
        return WalkToLiveDocument(doc.header.chainTail, &RecordHead::previous, walk);
    }));
}

bool NextDocument() {
    return Judged([] {
               RefreshHeaderTail();
               const Record& current = FetchMoved(doc.lCurRecAddr);
               const ChainWalk walk(doc.lCurRecAddr, current, ChainWalk::kForward);
               return WalkToLiveDocument(current.next, &RecordHead::next, walk);
           }) == Walked::kFound;
}

bool PreviousDocument() {
    return Judged([] {
               RefreshHeaderTail();
               const Record& current = FetchMoved(doc.lCurRecAddr);
               // A new document has no records yet: the current one belongs to the document in front of it.
               if (doc.fEntryFormShown) {
                   const ChainWalk walk(current.next, RecordHead{}, ChainWalk::kBackward);
                   return WalkToLiveDocument(doc.lCurRecAddr, &RecordHead::previous, walk);
               }
               const FileAddress start = FirstRecordOf(doc.lCurRecAddr);
               const std::optional<RecordHead> first = ReadRecordHead(start);
               if (!first) return Walked::kNone;
               return WalkToLiveDocument(first->previous, &RecordHead::previous,
                                         ChainWalk(start, *first, ChainWalk::kBackward));
           }) == Walked::kFound;
}

namespace {

// Renumbers the tag of `file`, for a document at `changed`, numbered `at`, that was added (`by` 1) or deleted (-1).
void RenumberTag(FileHeader& file, FileAddress changed, uint32_t at, int by, Side changedSide) {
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

}  // namespace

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
    RenumberTags([=](FileHeader& file) { RenumberTag(file, changed, at, by, changedSide); });
}