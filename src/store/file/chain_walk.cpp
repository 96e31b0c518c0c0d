#include "store/file/chain_walk.h"

#include "store/file/records.h"
#include "store/lines/document_state.h"

ChainWalk::ChainWalk(FileAddress from, const RecordHead& head, Direction direction)
    : start_(from),
      from_(from),
      direction_(direction),
      open_(direction == kForward ? !head.IsLast() : !head.IsFirst()),
      deleted_(head.IsDeleted()) {}

bool ChainWalk::Arrive(FileAddress at, const RecordHead& head) {
    if (head.HasMoved()) return true;
    if (at == start_) return false;
    if (doc.header.IsOldLayout()) return true;

    const bool forward = direction_ == kForward;
    const FileAddress back = forward ? head.previous : head.next;
    const bool opens = forward ? head.IsFirst() : head.IsLast();
    // The record that the walk came from may have moved since, as when a search rewrites what it has found.
    if (back != from_ && (from_ <= kAnchorAddress || FollowMovedRecord(from_) != back)) return CatchUp(at, head);
    if (opens == open_ || (open_ && head.IsDeleted() != deleted_)) return false;
    deleted_ = head.IsDeleted();
    open_ = forward ? !head.IsLast() : !head.IsFirst();
    from_ = at;
    return true;
}

// Along the links as they are now, from the record that the walk stands on (or where it has gone since) to `at`. The
// records in between are judged as a walk of their own, which may not catch up in turn: a link that has not changed
// leads straight to `at`, and so this costs a read only where the file has changed since the walk passed.
bool ChainWalk::CatchUp(FileAddress at, const RecordHead& head) {
    if (from_ <= kAnchorAddress || catchingUp_) return false;
    const bool forward = direction_ == kForward;
    const FileAddress from = FollowMovedRecord(from_);
    std::optional<RecordHead> step = ReadRecordHead(from);
    if (!step || step->HasMoved()) return false;
    ChainWalk walk(from, *step, direction_);
    walk.catchingUp_ = true;
    for (ChainGuard guard;;) {
        const FileAddress link = forward || step->HasMoved() ? step->next : step->previous;
        if (link == at) break;
        if (link == 0 || link == from || !guard.MayFollow(link)) return false;
        step = ReadRecordHead(link);
        if (!step || !walk.Arrive(link, *step)) return false;
    }
    if (!walk.Arrive(at, head)) return false;
    from_ = walk.from_;
    open_ = walk.open_;
    deleted_ = walk.deleted_;
    return true;
}

FileAddress ChainWalk::Resume(bool& resumed) {
    resumed = true;
    if (from_ <= kAnchorAddress) return doc.header.firstRecord;
    const FileAddress from = FollowMovedRecord(from_);
    std::optional<RecordHead> head = ReadRecordHead(from);
    if (!head || head->HasMoved()) return resumed = false;
    ChainWalk walk(from, *head, kForward);
    walk.catchingUp_ = true;
    for (ChainGuard guard; head->HasMoved() || !head->IsLast();) {
        const FileAddress next = head->next;
        if (next == 0 || !guard.MayFollow(next) || !(head = ReadRecordHead(next)) || !walk.Arrive(next, *head))
            return resumed = false;
    }
    from_ = walk.from_;
    open_ = false;
    return head->next;
}
