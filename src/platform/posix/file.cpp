#include "platform/file.h"

#include <fcntl.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <tuple>

#include "platform/posix/file_body.h"

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the user's umask
constexpr int kOpenAttempts = 3;

// A file that nobody may write to is write-protected for the superuser as well, as it is when replaced. A file that
// the open itself creates is the caller's whatever its mode.
bool IsUsable(int descriptor, int flags) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const bool writing = (flags & O_ACCMODE) != O_RDONLY && (flags & O_CREAT) == 0;
    return !writing || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace

bool posix::IsNameOf(const Path& path, const File& file) {
    struct stat named {};
    struct stat opened {};
    return stat(path.c_str(), &named) == 0 && fstat(File::Body::DescriptorOf(file), &opened) == 0 &&
           IsSameInode(named, opened);
}

File File::Body::Open(const Path& path, int flags, Access access, Share share) {
    // O_NONBLOCK keeps a pipe or a device from hanging the open, and means nothing to a regular file.
    flags |= (access == Access::kRead ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        posix::Descriptor descriptor(open(path.c_str(), flags, kNewFileMode));
        const bool opened = descriptor ? IsUsable(descriptor.get(), flags) || posix::Fail(FileError::kDenied)  //
                                       : posix::FailFromErrno();
        if (!opened) return {};
        File file;
        file.body_ = std::make_shared<Body>(Body{std::move(descriptor), access, share});
        if (!file.body_->ClaimShare()) return {};
        // Another process may have replaced the file before our claim, which would leave us with the old one.
        if (posix::IsNameOf(path, file)) return file;
    }
    posix::Fail(FileError::kInUse);
    return {};
}

File File::Open(const Path& path, Access access, Share share) { return Body::Open(path, 0, access, share); }

File File::Create(const Path& path, Share share) {
    File file = Body::Open(path, O_CREAT, Access::kReadWrite, Share::kDenyAll);
    if (!file || (file.Size() > 0 && !file.Truncate(0))) return {};
    file.body_->RestoreShare(share);
    return file;
}

File File::CreateNew(const Path& path, Share share) {
    return Body::Open(path, O_CREAT | O_EXCL, Access::kReadWrite, share);
}

File::operator bool() const { return Body::DescriptorOf(*this) >= 0; }

bool File::Close() {
    const std::shared_ptr<Body> body = std::move(body_);
    return !body || body->descriptor.Close() || posix::FailFromErrno();
}

std::optional<size_t> File::ReadAt(uint64_t position, std::span<char> buffer) const {
    size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            pread(Body::DescriptorOf(*this), buffer.data() + done, buffer.size() - done, off_t(position + done)));
        if (count == 0) break;
        if (count < 0) {
            posix::FailFromErrno();
            return {};
        }
        done += count;
    }
    return done;
}

bool File::WriteAt(uint64_t position, std::string_view bytes) const {
    if (!posix::PermitWrite(posix::IsDiskFullForTest() && position + bytes.size() > Size())) return false;
    while (!bytes.empty()) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(pwrite(Body::DescriptorOf(*this), bytes.data(), bytes.size(), off_t(position)));
        if (count <= 0) return count < 0 ? posix::FailFromErrno() : posix::Fail(FileError::kDiskFull);
        bytes.remove_prefix(count);
        position += count;
    }
    return true;
}

bool File::Truncate(uint64_t size) const {
    if (!posix::PermitWrite(size > Size())) return false;
    return TEMP_FAILURE_RETRY(ftruncate(Body::DescriptorOf(*this), off_t(size))) == 0 || posix::FailFromErrno();
}

bool File::Sync() const {
    return TEMP_FAILURE_RETRY(fdatasync(Body::DescriptorOf(*this))) == 0 || posix::FailFromErrno();
}

// The error is taken on this thread, which owns what a failure records.
bool File::Sync(const std::function<void()>& meanwhile, int milliseconds) const {
    const int descriptor = Body::DescriptorOf(*this);
    std::future<int> synced = std::async(
        std::launch::async, [descriptor] { return TEMP_FAILURE_RETRY(fdatasync(descriptor)) == 0 ? 0 : errno; });
    do meanwhile();
    while (synced.wait_for(std::chrono::milliseconds(milliseconds)) != std::future_status::ready);
    const int error = synced.get();
    if (error == 0) return true;
    errno = error;
    return posix::FailFromErrno();
}

void File::StartWriteBack(uint64_t position, uint64_t length) const {
    // Only advice: where the disk cannot take it, the Sync does all the work.
    std::ignore = sync_file_range(Body::DescriptorOf(*this), off_t(position), off_t(length), SYNC_FILE_RANGE_WRITE);
}

uint64_t File::Size() const {
    struct stat status {};
    return fstat(Body::DescriptorOf(*this), &status) == 0 ? status.st_size : 0;
}

uint64_t File::FreeDiskSpace() const {
    struct statvfs disk {};
    if (posix::IsDiskFullForTest() || fstatvfs(Body::DescriptorOf(*this), &disk) != 0) return 0;
    return uint64_t{disk.f_bavail} * disk.f_frsize;
}

std::optional<std::string> ReadWholeFile(const Path& path) {
    constexpr size_t kSpareRoom = 4096;  // shows the end, and serves the system's files that claim to be empty
    const File file = File::Open(path, Access::kRead);
    if (!file) return {};
    std::string bytes;
    for (size_t wanted = file.Size() + kSpareRoom;; wanted *= 2) {
        const size_t have = bytes.size();
        bytes.resize(wanted);
        const auto count = file.ReadAt(have, std::span(bytes).subspan(have));
        if (!count) return {};
        bytes.resize(have + *count);
        if (bytes.size() < wanted) return bytes;
    }
}
