#pragma once

#include <optional>
#include <string>

#include "store/file/record.h"

// The records of the current file, by address, read a large window at a time: for a walk that reads many records one
// after another. It asks the user nothing about damage, and makes no record current.
class RecordSource {
  public:
    RecordSource();

    FileAddress limit() const { return limit_; }
    bool IsInFile(FileAddress address) const { return address >= kFileHeaderSize && address < limit_; }

    struct Found {
        Record record;  // its views hold until the next Read
        bool sound = true;
    };

    // Nothing when what lies there is no record.
    std::optional<Found> Read(FileAddress address);

  private:
    std::string_view BytesFrom(FileAddress address);

    FileAddress limit_;
    FileAddress windowStart_ = 0;
    std::string window_;
};
