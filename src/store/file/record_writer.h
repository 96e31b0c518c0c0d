#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/file/record.h"

// Writing the records of the current file. `text` is record text without a closing line end or 0, `groups` the trailer
// without its prefix; together they must fit (RecordBodyLength, kMaxRecordBody). Each routine is a FileUpdate of its
// own, leaves the record that it wrote current, and returns false when nothing was written: the file is read-only, or
// the reason has been reported.

// Set whenever a record is rewritten; a search clears it, to learn whether its request changed the file.
inline bool fRecordsRewritten = false;

// Gives the record at doc.lCurRecAddr a new body and keeps its flags. A shorter body is padded (so an empty text makes
// a filler), an equal one not written at all. A longer one grows in place at the file's end, and anywhere else moves
// the record there; the links, the header and the addresses that the program holds follow it.
bool WriteBackRecord(std::string_view text, std::string_view groups);

enum class Chain { kDocuments, kEntryForms, kReports };

// Begins a new document of one record behind the document that doc.lCurRecAddr belongs to (for the anchor: in front of
// all), or as the head of an empty chain. It becomes the current document, and is no longer new (doc.fEntryFormShown).
// In a shared file this station holds its lock, in place of any other.
bool StoreDocumentRecord(Chain chain, std::string_view text, std::string_view groups);

// Continues the current document with a record behind the one at doc.lCurRecAddr, taking over its last-record flag.
bool AppendRecord(std::string_view text, std::string_view groups);

// Whole documents without attributes, gathered so that they go into the file in one write.
class RecordBatch {
  public:
    // `flags` say whether the record is its document's first, and its last.
    void Add(std::string_view text, uint8_t flags);

    size_t Size() const { return bytes_.size(); }
    int DocumentCount() const { return documents_; }

    // Stores them, at least one, behind the document that the record at `behind` belongs to; for 0, behind the file's
    // last. Then the batch is empty.
    bool Store(FileAddress behind);

  private:
    void Link(FileAddress previous, FileAddress start, FileAddress next);

    std::string bytes_;
    std::vector<FileAddress> offsets_;  // of the records
    int documents_ = 0;
};

// Sets and clears flags of a record in the file.
bool ChangeRecordFlags(FileAddress address, uint8_t set, uint8_t clear);
