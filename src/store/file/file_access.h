#pragma once

#include <string>

#include "store/file/file_state.h"

// Access modes as the system's open modes.

constexpr bool IsReadOnlyMode(AccessMode mode) {
    return mode == AccessMode::kReadShared || mode == AccessMode::kReadDenyWrite;
}

constexpr bool IsSharedMode(AccessMode mode) { return mode == AccessMode::kReadShared || mode == AccessMode::kShared; }

// The station holds the file read-only: what others stored is not its to change, even while a lift lets it write
// (ReadOnlyLift).
bool IsHeldReadOnly(const DocumentFileState& file);

// A file that this station shares for writing but holds read-only (it lacks the edit password, say) still takes new
// documents: Add, Add with Entry Form, Import, Pack, Entry Form and the stamps stay allowed, and the exclusive reopen
// that some of them need makes the file writable while they have it alone. Never a write-protected file or one of the
// older layout, which nothing writes.
bool MayAddToReadOnlyFile(const DocumentFileState& file);

// Makes the current file writable for that reason, when it is read-only or writable for another such reason; the
// stored documents are read-only again once RestoreReadOnly is called with the same reason.
void LiftReadOnly(ReadOnlyLift why);
void RestoreReadOnly(ReadOnlyLift why);

// While it lives, a station that may add to the file that it holds read-only may write the documents that an import
// adds, as new documents; the lift in force before comes back after it. Elsewhere it does nothing.
class ImportLift {
  public:
    ImportLift();
    ~ImportLift();
    ImportLift(const ImportLift&) = delete;
    ImportLift& operator=(const ImportLift&) = delete;

  private:
    bool lifted_ = false;
    ReadOnlyLift earlier_ = ReadOnlyLift::kNone;
};

// Opens file.szDocPath in that mode in place of the handle that `file` has, with an empty cache. A write-protected file
// (fOpenedOnRetry) is opened for reading, whatever the mode. Nothing is reported: LastFileError says why it failed.
bool OpenInMode(DocumentFileState& file, AccessMode mode);

// Opens file.szDocPath for the user, in the wanted mode: a write-protected file read-only, and one that others share as
// shareable if the user agrees. A failure is reported.
bool OpenFileShared(DocumentFileState& file);

void ReportFileInUse(const Path& path);

// Why a whole file could not be written or replaced: the file is in use, the disk is full, or a write failed.
std::string WriteFailureText(const Path& target, FileError error);
// Says so in a box. Returns false, for the caller to pass on.
bool ReportWriteFailure(const Path& target, FileError error);
