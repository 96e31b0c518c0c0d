#pragma once

#include <string_view>

#include "platform/file.h"
#include "store/file/file_header.h"

// How long a station waits for a range that another has locked.
inline int nLockPatienceMs = 10000;

// A lock on bytes of a shared file, for the life of the object.
class RangeLock {
  public:
    // When the wait is in vain, `refusal` is shown as an error and the object is false.
    RangeLock(const File& file, FileAddress address, size_t length, std::string_view refusal);
    ~RangeLock();
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;

    explicit operator bool() const { return static_cast<bool>(file_); }

  private:
    File file_;
    FileAddress address_;
    size_t length_;
};

// Every write to a shared file happens under this lock, so whoever holds it sees the file at rest. It does not nest:
// inside a FileUpdate it is already held.
struct HeaderLock : RangeLock {
    explicit HeaderLock(const File& file);
};
