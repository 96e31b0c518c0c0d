#pragma once

#include <functional>
#include <optional>

#include "store/file/file_header.h"

// Changes settings in the current file's header and stores them at once. In a shared file that is: lock, read again,
// change, write, unlock; a refused lock is reported, nothing changes and the result is false. In a file that the
// station holds read-only (IsHeldReadOnly), even while a lift lets it write there, a setting changes only in memory and
// stays so for this station, however often the header is read again, until the file is closed; only what adding
// documents changes reaches the file.
bool ChangeFileHeader(const std::function<void(FileHeader&)>& change);

// Brackets writes to the current file that belong together, with what they change in doc.header (counts, addresses and
// all else from the stored value on):
//
//     FileUpdate update;
//     if (!update) return false;
//     doc.header.fontTable = AppendFileBlock(table);
//     update.Commit();
//
// In a shared file it holds the header lock, and begins by reading the header's tail again. Unless it is committed, as
// when an Unwind passes, the bytes it overwrote, the file's length, the header and the position are put back as far as
// the disk allows. Updates nest, so one around a whole save makes that all or nothing. Other stations wait meanwhile:
// ask the user nothing inside one.
class FileUpdate {
  public:
    FileUpdate();
    ~FileUpdate();
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;

    // False when the header lock was refused, which has been reported.
    explicit operator bool() const { return before_.has_value(); }

    // The outermost update writes the header, if it has changed.
    void Commit();

  private:
    // What an update that fails goes back to.
    struct Snapshot {
        FileHeader header;
        size_t undoMark;
        FileAddress currentRecord, documentStart, lockedDocument;
        bool lockHeld, newDocument;
        bool soundChain;  // as judged before, of the header as it was read under the lock
    };

    void Undo();
    void End();

    std::optional<Snapshot> before_;  // while the update is open
};

// Applies what adding or deleting a document does to the tag's number, to the tag in force for this station. Where a
// station that holds the file read-only keeps a tag of its own, the file's tag, which others follow, is renumbered too,
// and stored with the header. Call it inside a FileUpdate.
void RenumberTags(const std::function<void(FileHeader&)>& renumber);

// The header as the file holds it: without the settings that a station which holds the file read-only keeps to itself.
FileHeader FileHeaderAsStored();

// Reads the header again; a shared file keeps its current record. For a DOS file the window's font is set too.
void ReadFileHeader();

// In a shared file, takes in what other stations have done: the header's tail is read again and the cache emptied.
void RefreshHeaderTail();

// Adds to the count of live documents.
void AdjustDocumentCount(int delta);
