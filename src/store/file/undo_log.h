#pragma once

#include <string>
#include <vector>

#include "platform/file.h"
#include "store/file/file_header.h"

// The bytes that the open file updates have overwritten, so that one that fails can put them back.
class UndoLog {
  public:
    // Begin returns the mark to undo to. When the last update has ended, the log forgets all.
    size_t Begin();
    void End();
    int OpenUpdates() const { return openUpdates_; }

    // Keeps what the current file holds in that range, if an update is open. In a shared file the first range beyond
    // the header that an update overwrites first marks the header's kChangeUnderwayOffset, so that if this station dies
    // before its change is whole, the next one to take the header lock knows to finish it.
    void Save(FileAddress address, size_t count);

    // Whether the open update has marked the header: it must write the header when it ends, whatever has changed.
    bool HasMarkedChange() const { return changeMarked_; }

    // Writes back what was saved since the mark, latest first. Failures are passed over: it runs because of one.
    void UndoTo(size_t mark, const File& file);

  private:
    struct Entry {
        FileAddress address;
        size_t offset;  // in bytes_; it ends where the next entry begins
    };

    int openUpdates_ = 0;
    bool changeMarked_ = false;
    size_t markEntry_ = 0;  // the entry that holds what the marked byte was
    std::vector<Entry> entries_;
    std::string bytes_;
    std::string buffer_;  // for reading; kept so that an import allocates nothing per record
};

inline UndoLog undoLog;
