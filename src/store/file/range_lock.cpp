/*
 * Takes a range lock by trying until it succeeds or the patience runs out, and gives it back on
 * destruction.
 */
#include "store/file/range_lock.h"

#include "platform/system.h"
#include "search/engine/error_box.h"
#include "store/file/strings.h"

namespace {

constexpr FileAddress kHeaderLockAddress = 41;
constexpr int kRetryMs = 2;

}  // namespace

RangeLock::RangeLock(const File& file, FileAddress address, size_t length, std::string_view refusal)
    : address_(address), length_(length) {
    const int64_t deadline = TickCount() + nLockPatienceMs;
    // The lock is tried before the clock is looked at, so even a patience of 0 allows one attempt.
    while (!file.Lock(address, length)) {
        if (TickCount() >= deadline) {
            ShowErrorBox(refusal);
            return;
        }
        Sleep(kRetryMs);
    }
    // Set only on success, so the object tests false after a refusal and its destructor unlocks
    // nothing.
    file_ = file;
}

RangeLock::~RangeLock() {
    if (file_) file_.Unlock(address_, length_);
}

HeaderLock::HeaderLock(const File& file) : RangeLock(file, kHeaderLockAddress, 1, strings::kCannotLockHeader) {}
