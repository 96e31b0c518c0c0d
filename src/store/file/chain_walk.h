#pragma once

#include "store/file/record.h"

// Judges a walk along the document chain step by step, from the heads of the records, so that damage is met at the
// step where it would lead the walk astray, at the cost of a comparison or two:
// - each record names the one in front of it as well as the one behind it: a record whose link back does not lead to
//   where the walk came from lies elsewhere in the chain. That is how a walk that the links send round in a circle is
//   met too, at its first step back to a place that it has passed, or to the record that it set out from;
// - a document runs from a first record to a last one: a record that begins one inside another, or that lies outside
//   any, hides documents;
// - a deleted document has the flag on every one of its records: a document of which some records are flagged and
//   others not is damaged, and neither deleted nor live.
// A record that has moved is passed over, and the record that it leads to is judged against the one in front, as is a
// record behind one that has moved since the walk passed it. A record whose link back names another than the one that
// the walk stands on may follow records written since the walk passed: the document that it stands on has grown, as
// when a search rewrites what it has found, or another station has added behind it. The walk then follows the links as
// they are now from where it stands, each step judged, and the record is sound when they lead to it. The
// links' bounds are ChainGuard's. An old layout keeps no flags of its own: only a return to the start is met there.
class ChainWalk {
  public:
    enum Direction { kForward, kBackward };

    // From a record that the walk stands on, which is not judged: it decides only whether the walk sets out inside a
    // document, and whether that is deleted. The anchor stands for a document of its own; a walk into the chain from
    // its end sets out from 0.
    ChainWalk(FileAddress from, const RecordHead& head, Direction direction);

    // Judges the step to the record at `at`. False when it shows damage, which is not said here.
    bool Arrive(FileAddress at, const RecordHead& head);

    // For a forward walk that stands between two documents, in a chain that has just been found sound: it goes on from
    // where it stands as the file is now, following a move and any records that have grown its document meanwhile, so
    // that no document in front of it is met again. Returns the link to follow next, 0 at the end of the chain; and 0
    // with false from `resumed` when the links as they are now do not lead on from there.
    FileAddress Resume(bool& resumed);

    // Where the walk stands: the last record that it arrived at, moved ones apart.
    FileAddress position() const { return from_; }

    // Whether the walk stands between two documents, as it must where the chain ends.
    bool EndsDocument() const { return !open_; }

  private:
    bool CatchUp(FileAddress at, const RecordHead& head);

    FileAddress start_, from_;
    Direction direction_;
    bool open_;
    bool deleted_;  // the document that the walk is inside
    bool catchingUp_ = false;
};
