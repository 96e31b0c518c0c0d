/*
 * Makes a file executable for whoever may read it: mode 0640 becomes 0750, and a mode that already
 * fits is not written again.
 */
#include "platform/installation.h"

#include "platform/posix/file_body.h"

bool MakeExecutable(const Path& path) {
    constexpr mode_t kReadBits = S_IRUSR | S_IRGRP | S_IROTH;
    constexpr int kReadToExecuteShift = 2;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return posix::FailFromErrno();
    const mode_t mode = status.st_mode | (status.st_mode & kReadBits) >> kReadToExecuteShift;
    return mode == status.st_mode || chmod(path.c_str(), mode) == 0 || posix::FailFromErrno();
}
