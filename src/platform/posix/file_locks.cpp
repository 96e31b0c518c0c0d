#include <fcntl.h>

#include "platform/posix/file_body.h"

// Locks belong to the open file, not to the process, so two opens in one process see each other too.

namespace {

// Each open holds a shared lock on the bytes that describe it. They lie beyond every range that a caller locks.
enum Sentinel : uint64_t { kIsOpen = uint64_t{1} << 40, kWrites, kDeniesWriting, kDeniesAll };

flock Range(short type, uint64_t position, uint64_t length) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = off_t(position), .l_len = off_t(length)};
}

bool SetLock(int descriptor, short type, uint64_t position, uint64_t length = 1) {
    flock range = Range(type, position, length);
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

bool IsHeldByOthers(int descriptor, uint64_t position, uint64_t length = 1) {
    flock range = Range(F_WRLCK, position, length);
    return fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

}  // namespace

// Marking comes before looking, so of two opens that race at least one sees the other. On a file system without locks
// nothing is marked or seen, and the file can still be used.
bool File::Body::ClaimShare() const {
    const struct {
        bool applies;
        Sentinel mark, opponent;
    } claims[] = {
        {true, kIsOpen, kDeniesAll},
        {access == Access::kReadWrite, kWrites, kDeniesWriting},
        {share == Share::kDenyWrite, kDeniesWriting, kWrites},
        {share == Share::kDenyAll, kDeniesAll, kIsOpen},
    };
    for (const auto& claim : claims) {
        if (!claim.applies) continue;
        SetLock(descriptor.get(), F_RDLCK, claim.mark);
        if (IsHeldByOthers(descriptor.get(), claim.opponent)) return posix::Fail(FileError::kInUse);
    }
    return true;
}

void File::Body::RestoreShare(Share previous) {
    share = previous;
    if (share == Share::kDenyWrite) SetLock(descriptor.get(), F_RDLCK, kDeniesWriting);
    if (share != Share::kDenyAll) SetLock(descriptor.get(), F_UNLCK, kDeniesAll);
}

bool File::Lock(uint64_t position, uint64_t length) const {
    if (!*this) return posix::Fail(FileError::kOther);
    if (length == 0) return true;  // to the system it would mean "to the end", sentinels and all
    const int descriptor = Body::DescriptorOf(*this);
    // A file opened for reading can take only shared locks, so it must look for other holders itself.
    const bool exclusive = body_->access == Access::kReadWrite;
    if (!SetLock(descriptor, exclusive ? F_WRLCK : F_RDLCK, position, length)) return posix::FailFromErrno();
    if (exclusive || !IsHeldByOthers(descriptor, position, length)) return true;
    Unlock(position, length);
    return posix::Fail(FileError::kInUse);
}

void File::Unlock(uint64_t position, uint64_t length) const {
    if (length > 0) SetLock(Body::DescriptorOf(*this), F_UNLCK, position, length);
}

bool File::HasOtherWriters() const { return IsHeldByOthers(Body::DescriptorOf(*this), kWrites); }

bool File::IsLockedElsewhere(uint64_t position, uint64_t length) const {
    return length > 0 && IsHeldByOthers(Body::DescriptorOf(*this), position, length);
}
