#include "platform/posix/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <tuple>

#include "platform/installation.h"
#include "platform/posix/descriptor.h"
#include "platform/system.h"

namespace {

constexpr char kLockExtension[] = ".lock";
constexpr char kSignalExtension[] = ".signal";
constexpr mode_t kPrivateMode = 0600;

posix::Descriptor instanceLock;
posix::Descriptor signalPipe;

posix::Descriptor OpenLock(std::string_view name) {
    const Path path = (SettingsDirectory() / name) += kLockExtension;
    return posix::Descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode));
}

// Takes the lock, unless another process has it.
bool IsHeldElsewhere(const posix::Descriptor& lock) {
    return flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Opened both ways, the pipe never reports an end and writing to it never raises a signal.
posix::Descriptor OpenSignalPipe(std::string_view name) {
    const Path path = (SettingsDirectory() / name) += kSignalExtension;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISFIFO(status.st_mode)) unlink(path.c_str());
    mkfifo(path.c_str(), kPrivateMode);
    return posix::Descriptor(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
}

}  // namespace

// The lock goes with the process, so a crash leaves nothing stale. Where no lock can be had, the program runs anyway.
bool ClaimInstance(std::string_view name) {
    if (instanceLock) return true;
    posix::Descriptor lock = OpenLock(name);
    if (IsHeldElsewhere(lock)) {
        std::ignore = write(OpenSignalPipe(name).get(), "!", 1);
        return false;
    }
    instanceLock = std::move(lock);
    signalPipe = OpenSignalPipe(name);
    return true;
}

bool ClaimSingleInstance() { return ClaimInstance(kMainProgramInstance); }

bool IsInstanceRunning(std::string_view name) { return IsHeldElsewhere(OpenLock(name)); }

int InstanceSignalDescriptor() { return signalPipe.get(); }

void DrainInstanceSignal() {
    for (char request; read(signalPipe.get(), &request, 1) > 0;) continue;
}
