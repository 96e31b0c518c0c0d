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
    if (back != from_ && (from_ <= kAnchorAddress || FollowMovedRecord(from_) != back)) return false;
    if (opens == open_ || (open_ && head.IsDeleted() != deleted_)) return false;
    deleted_ = head.IsDeleted();
    open_ = forward ? !head.IsLast() : !head.IsFirst();
    from_ = at;
    return true;
}
