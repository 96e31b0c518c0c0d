#include "platform/posix/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <tuple>

#include "platform/posix/descriptor.h"
#include "platform/system.h"

namespace {

constexpr char kLockName[] = "instance.lock";
constexpr char kSignalName[] = "instance.signal";
constexpr mode_t kPrivateMode = 0600;

posix::Descriptor instanceLock;
posix::Descriptor signalPipe;

// Opened both ways, the pipe never reports an end and writing to it never raises a signal.
posix::Descriptor OpenSignalPipe() {
    const Path path = SettingsDirectory() / kSignalName;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISFIFO(status.st_mode)) unlink(path.c_str());
    mkfifo(path.c_str(), kPrivateMode);
    return posix::Descriptor(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace

// The lock goes with the process, so a crash leaves nothing stale. Where no lock can be had, the program runs anyway.
bool ClaimSingleInstance() {
    if (instanceLock) return true;
    posix::Descriptor lock(open((SettingsDirectory() / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode));
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        std::ignore = write(OpenSignalPipe().get(), "!", 1);
        return false;
    }
    instanceLock = std::move(lock);
    signalPipe = OpenSignalPipe();
    return true;
}

int InstanceSignalDescriptor() { return signalPipe.get(); }

void DrainInstanceSignal() {
    for (char request; read(signalPipe.get(), &request, 1) > 0;) continue;
}
