#pragma once

#include <string>
#include <vector>

#include "platform/file.h"
#include "store/file/file_header.h"

// The chain of a file's bookmark names, by which one is found without loading every document. It is never scrambled.

constexpr size_t kMaxStoredBookmark = 31;

struct BookmarkRecord {
    enum State : uint8_t { kLive = 0, kDeleted = 1, kPending = 254 };  // all but kDeleted count as live

    FileAddress address = 0;   // of the record itself; not stored
    FileAddress document = 0;  // where the document's first record was; it may have moved since
    FileAddress next = 0;
    uint8_t state = kLive;
    std::string name;

    bool IsDeleted() const { return state == kDeleted; }
};

std::string EncodeBookmarkRecord(const BookmarkRecord& record);

// The records in the order of their chain, which ends early at a link that repeats or leads out of the file.
std::vector<BookmarkRecord> ReadBookmarkDirectory();  // of the current file; a failed read unwinds
std::vector<BookmarkRecord> ReadBookmarkDirectory(const File& file, FileAddress head);

// Both change the current file: call them inside a FileUpdate.
void WriteBookmarkRecord(const BookmarkRecord& record);
void AppendBookmarkRecord(std::vector<BookmarkRecord>& directory, std::string_view name, FileAddress document);
