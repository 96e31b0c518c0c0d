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

    // Keeps what the current file holds in that range, if an update is open.
    void Save(FileAddress address, size_t count);

    // Writes back what was saved since the mark, latest first. Failures are passed over: it runs because of one.
    void UndoTo(size_t mark, const File& file);

  private:
    struct Entry {
        FileAddress address;
        size_t offset;  // in bytes_; it ends where the next entry begins
    };

    int openUpdates_ = 0;
    std::vector<Entry> entries_;
    std::string bytes_;
    std::string buffer_;  // for reading; kept so that an import allocates nothing per record
};

inline UndoLog undoLog;
