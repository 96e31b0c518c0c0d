#pragma once

#include <sys/stat.h>

#include "platform/file.h"
#include "platform/posix/descriptor.h"

// What the bodies of file.h share.

struct File::Body {
    posix::Descriptor descriptor;
    Access access = Access::kRead;
    Share share = Share::kDenyNone;

    // -1 for a closed file, so that every system call on it fails.
    static int DescriptorOf(const File& file) { return file.body_ ? file.body_->descriptor.get() : -1; }
    static Body* Of(const File& file) { return file ? file.body_.get() : nullptr; }

    static File Open(const Path& path, int flags, Access access, Share share);

    // Announces the file's access and share mode to other opens, and is false when one of them disagrees.
    bool ClaimShare() const;
    // Announces the mode `share` again after a time under kDenyAll.
    void RestoreShare(Share previous);
};

namespace posix {

// Both set LastFileError and return false.
bool Fail(FileError error);
bool FailFromErrno();

// Counts a write that is about to be made. False, with the error set, when a test wants it to fail.
bool PermitWrite(bool growsFile);
bool IsDiskFullForTest();

inline bool IsSameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the open file.
bool IsNameOf(const Path& path, const File& file);

}  // namespace posix
