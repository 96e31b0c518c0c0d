#pragma once

#include <functional>

#include "store/file/file_header.h"

// Changes settings in the current file's header and stores them at once. In a shared file that is: lock, read again,
// change, write, unlock; a refused lock is reported, nothing changes and the result is false. A read-only file's header
// changes only in memory.
bool ChangeFileHeader(const std::function<void(FileHeader&)>& change);

// Brackets writes to the current file that belong together, with what they change in doc.header (counts, addresses and
// all else from the report chain on):
//
//     FileUpdate update;
//     if (!update) return false;
//     doc.header.fontTable = AppendFileBlock(table);
//     update.Commit();
//
// In a shared file it holds the header lock, and begins by reading the header's tail again. Unless it is committed, as
// when an Unwind passes, the bytes it overwrote, the file's length and the header are put back as far as the disk
// allows. Updates nest, and only the outermost locks, writes and undoes; so one around a whole save makes that all or
// nothing. Other stations wait meanwhile: ask the user nothing inside one.
class FileUpdate {
  public:
    FileUpdate();
    ~FileUpdate();
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // False when the header lock was refused, which has been reported.
    explicit operator bool() const { return open_; }

    // Writes the header of a shared file; that of any other waits for FlushDocumentFile.
    void Commit();

  private:
    bool open_ = false;
};

// Reads the header again; a shared file keeps its current record. For a DOS file the window's font is set too.
void ReadFileHeader();

// In a shared file, takes in what other stations have done: the header's tail is read again and the cache emptied.
void RefreshHeaderTail();

// Adds to the count of live documents.
void AdjustDocumentCount(int delta);
