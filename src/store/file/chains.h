#pragma once

#include <optional>

#include "store/file/chain_walk.h"
#include "store/file/record.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

// Moving about the chains of the current file. Each leaves the record that it stops on current.

// The old address of a record that has moved leads to the record.
const Record& GoToDocumentAddress(FileAddress address);

// For the tagged document, which must be set. A tag that names no document of the chain, as when it points inside one
// or into the header, is damage: the user is asked to pack the file, and the command does not go on. The first judges
// the tag and moves nothing; the second goes to the document.
void CheckTaggedDocument();
void GoToTaggedDocument();

// From a place that a record has left, on to the record.
void SkipFillerRecords();

void GoToDocumentStart();  // trusts doc.lDocStartAddr when that is set
void SeekDocumentEnd();    // to the document's last record

// Judges the steps of a walk (ChainWalk). At a step that shows damage the user is asked about packing the file, and the
// result is false; unless the document chain proves sound after all, as when another station has changed it since the
// walk read its part, and then the walk goes on unjudged. A walk from 0 is one along a side chain (reports, entry
// forms), which the walk of the document chain does not judge: only in a shared file is it given that benefit.
class JudgedWalk {
  public:
    JudgedWalk(FileAddress from, const RecordHead& head, ChainWalk::Direction direction)
        : walk_(std::in_place, from, head, direction), sideChain_(from == 0) {}

    bool Arrive(FileAddress at, const RecordHead& head);

  private:
    std::optional<ChainWalk> walk_;
    bool sideChain_;
};

// A walk on from the current record through the rest of its document. Each step is judged (ChainWalk), so that a link
// that leads back among the records already passed, or on into another document, ends the walk at its first step there
// and asks to pack the file, as one out of the file does (ChainGuard).
class DocumentRecords {
  public:
    enum Read { kAhead, kDirect };  // as FetchRecord and FetchRecordDirect

    explicit DocumentRecords(Read read = kAhead);

    // Makes the document's next record current. False at its last record, and at damage: the walk then stays on the
    // record in front of it.
    bool Next();

  private:
    const Record& Fetch(FileAddress address) const;

    Read read_;
    FileAddress start_;
    bool deleted_;  // as the document was when the walk set out, which a Delete changes as it goes
    ChainGuard guard_;
    bool judged_ = true;  // until a step proves to be another station's change
};

// Sets doc.lDocStartAddr from the links alone. The current record stays.
void FindDocumentStart();

// Make the first record of the first or last document that is not deleted current, and doc.lDocStartAddr its address.
// False, and nothing moves, when there is none.
bool GoToFirstDocument();
bool GoToLastDocument();

// To the first record of the next or previous live document. False, and nothing moves, when there is none.
//
// Each step of these walks is judged (ChainWalk), and one that shows damage asks to pack the file.
bool NextDocument();
bool PreviousDocument();

// Deletes (-1) or undeletes (+1) the current document. False when another station has it, or the file is read-only.
bool ToggleDocumentDeleted(int delta);

// Keeps the number that the header holds for the tagged document right, in an open FileUpdate, once the document that
// holds the record at `changed` has been deleted or undeleted (`by` -1 or +1), or a new one has been added behind it
// (+1; at the top, `changed` is the anchor). `at` is the changed document's number before; `changedSide` is where that
// document lies for Renumbered.
void RenumberTaggedDocument(FileAddress changed, uint32_t at, int by, Side changedSide);
