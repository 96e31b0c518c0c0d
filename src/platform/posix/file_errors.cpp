/*
 * Turns errno values into FileError values, keeps the latest for LastFileError, and can make
 * writes fail on purpose. Fail stores an error and returns false, so that a caller can report and
 * return in one expression; a success does not clear what is stored. PermitWrite counts each write
 * it is asked about and applies the fault that SetWriteFault has set.
 */
#include <cerrno>
#include <csignal>

#include "platform/posix/file_body.h"

namespace {

FileError lastError = FileError::kNone;
WriteFault pendingFault;
int64_t writeCount = 0;

FileError ErrorOf(int number) {
    switch (number) {
        case ENOENT:
        case ENOTDIR: return FileError::kNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return FileError::kDenied;
        case EAGAIN:
        case EBUSY:
        case ETXTBSY: return FileError::kInUse;
        case EEXIST: return FileError::kExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileError::kDiskFull;
        default: return FileError::kOther;
    }
}

}  // namespace

FileError LastFileError() { return lastError; }
void SetWriteFault(WriteFault fault) { pendingFault = fault; }
int64_t CountWrites() { return writeCount; }

namespace posix {

bool Fail(FileError error) {
    lastError = error;
    return false;
}

bool FailFromErrno() { return Fail(ErrorOf(errno)); }

bool PermitWrite(bool growsFile) {
    ++writeCount;
    // With writesBefore at 2, two writes pass and the third meets the fault.
    if (pendingFault.writesBefore > 0) {
        --pendingFault.writesBefore;
        return true;
    }
    switch (pendingFault.kind) {
        case WriteFault::kNone: return true;
        case WriteFault::kDiskFull: return !growsFile || Fail(FileError::kDiskFull);
        case WriteFault::kFailOnce: pendingFault = {}; break;
        case WriteFault::kFailAlways: break;
        case WriteFault::kDie: raise(SIGKILL);
    }
    return Fail(FileError::kOther);
}

bool IsDiskFullForTest() { return pendingFault.kind == WriteFault::kDiskFull && pendingFault.writesBefore == 0; }

}  // namespace posix
