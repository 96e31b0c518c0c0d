/*
 * Answers questions about files, directories and disks, and makes links and directories. Checks on
 * a file start with Status, whose failure leaves its reason for LastFileError, while the caller
 * gets only false or an empty value. Questions about a disk may concern a path that is yet to be
 * made, so they are put to its nearest existing ancestor.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "platform/posix/file_body.h"

namespace {

// Follows links, so a link whose target is gone counts as missing.
std::optional<struct stat> Status(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return status;
    posix::FailFromErrno();
    return {};
}

// For /a/b/c where only /a exists the answer is /a; a relative path with no existing part shrinks
// to nothing and becomes the current directory.
Path NearestExisting(Path path) {
    while (path.has_relative_path() && !FileExists(path)) path = path.parent_path();
    return path.empty() ? "." : path;
}

bool IsOnNetwork(const Path& path) {
    constexpr uint32_t kNetworkTypes[] = {NFS_SUPER_MAGIC,  SMB_SUPER_MAGIC,  CIFS_SUPER_MAGIC, SMB2_SUPER_MAGIC,
                                          CEPH_SUPER_MAGIC, CODA_SUPER_MAGIC, AFS_SUPER_MAGIC};
    struct statfs disk {};
    // Some of the type numbers have the top bit set, and the cast makes them match even where
    // f_type is signed.
    return statfs(path.c_str(), &disk) == 0 && std::ranges::count(kNetworkTypes, uint32_t(disk.f_type)) > 0;
}

bool IsOnRemovableDisk(const Path& path) {
    const auto status = Status(path);
    if (!status) return false;
    const Path device = fmt::format("/sys/dev/block/{}:{}", major(status->st_dev), minor(status->st_dev));
    // A partition's entry has no removable flag of its own; the disk that holds it is the
    // directory above, reached through the link.
    const Path disk = FileExists(device / "partition") ? device / ".." : device;
    return ReadWholeFile(disk / "removable").value_or("").starts_with('1');
}

}  // namespace

bool FileExists(const Path& path) { return Status(path).has_value(); }

bool IsDirectory(const Path& path) {
    const auto status = Status(path);
    return status && S_ISDIR(status->st_mode);
}

// A file that nobody may write to is write-protected for the superuser as well.
bool IsWritable(const Path& path) {
    const auto status = Status(path);
    if (!status) return false;
    if ((status->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return posix::Fail(FileError::kDenied);
    return access(path.c_str(), W_OK) == 0 || posix::FailFromErrno();
}

bool IsSameFile(const Path& a, const Path& b) {
    const auto first = Status(a), second = Status(b);
    return first && second && posix::IsSameInode(*first, *second);
}

Path RealPath(const Path& path) {
    std::error_code missing;
    return std::filesystem::canonical(path, missing);
}

bool LinkFile(const Path& target, const Path& link) {
    // Resolved first, since a hard link made to a symbolic link would name that link and not the
    // file.
    const Path file = RealPath(target);
    std::error_code error;
    if (!file.empty()) std::filesystem::create_hard_link(file, link, error);
    return !file.empty() && !error;
}

bool MakeDirectories(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Hands the library's error to FailFromErrno. A directory that already exists is no error.
    errno = error.value();
    return !error || posix::FailFromErrno();
}

std::optional<FileInfo> GetFileInfo(const Path& path) {
    constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
    const auto status = Status(path);
    if (!status) return {};
    const bool regular = S_ISREG(status->st_mode);
    return FileInfo{.size = uint64_t(status->st_size),
                    .modified = status->st_mtim.tv_sec * kNanosecondsPerSecond + status->st_mtim.tv_nsec,
                    .regular = regular,
                    .executable = regular && access(path.c_str(), X_OK) == 0};
}

std::vector<Path> ListFiles(const Path& directory, std::string_view patterns) {
    std::vector<std::pair<std::string, Path>> byFoldedName;
    std::error_code error, ignored;
    // Stepping with an error code avoids an exception; a failure midway ends the list with what
    // was found.
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (MatchesFilePattern(name, patterns) && entry->is_regular_file(ignored)) {
            byFoldedName.emplace_back(ToLower(PathText(name)), entry->path());
        }
    }
    // Names that differ only in case tie here, and the path then decides their order.
    std::ranges::sort(byFoldedName);
    std::vector<Path> files;
    for (auto& [name, path] : byFoldedName) files.push_back(std::move(path));
    return files;
}

uint64_t FreeDiskSpace(const Path& path) {
    struct statvfs disk {};
    if (posix::IsDiskFullForTest() || statvfs(NearestExisting(path).c_str(), &disk) != 0) return 0;
    return uint64_t{disk.f_bavail} * disk.f_frsize;
}

DriveType GetDriveType(const Path& path) {
    const Path existing = NearestExisting(path);
    if (IsOnNetwork(existing)) return DriveType::kRemote;
    return IsOnRemovableDisk(existing) ? DriveType::kRemovable : DriveType::kFixed;
}
