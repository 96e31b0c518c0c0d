#pragma once

#include <optional>

#include "store/file/record.h"

// Reading the records of the current file.

// Make the record at doc.lCurRecAddr doc.curRecord, and a first record the document's start.
// A damaged record raises the pack question, and what is left of it is used.
const Record& FetchRecord();        // reads ahead: for walks along the chain
const Record& FetchRecordDirect();  // reads no more than the record, and in a shared file always from the disk

// Both set doc.lCurRecAddr first.
const Record& FetchRecord(FileAddress address);
const Record& FetchRecordDirect(FileAddress address);

// The head of a record, which does not become current: doc.curRecord stays valid. Nothing for the anchor and for 0.
std::optional<RecordHead> ReadRecordHead(FileAddress address);

// Where the record that once stood at the address is now.
FileAddress FollowMovedRecord(FileAddress address);

// Makes the next fetch read the disk. Only needed after the file was written behind the back of block_io.h.
void ResetCacheWindow();

// Keeps a walk along the links of a damaged file from running wild.
class ChainGuard {
  public:
    // Whether the walk may follow the link. Not when it is 0, leads out of the file, or is one more than the file has
    // room for records: that raises the pack question. Test for the regular end of a chain first.
    bool MayFollow(FileAddress link);

  private:
    bool IsSound(FileAddress link) const;
    [[gnu::cold]] bool MayFollowAfterRefresh(FileAddress link);

    uint32_t steps_ = 0;
};
