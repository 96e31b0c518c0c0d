#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"

enum class FileError { kNone, kNotFound, kDenied, kInUse, kExists, kDiskFull, kOther };

// Why the last call of this header failed.
FileError LastFileError();

enum class Access { kRead, kReadWrite };

// What other opens of the file, in this process or another Kavrel, may do meanwhile. An open that either side's mode
// forbids fails with kInUse.
enum class Share { kDenyNone, kDenyWrite, kDenyAll };

// An open file. Copies are the same open file, which closes with Close or with the last of them. It has no position:
// every transfer names its own.
class File {
  public:
    File() = default;

    // Each gives a closed File when it fails. Only regular files open.
    static File Open(const Path& path, Access access, Share share = Share::kDenyNone);
    // Empties a file that exists, unless somebody has it open.
    static File Create(const Path& path, Share share = Share::kDenyAll);
    // Fails with kExists rather than touch a file that exists.
    static File CreateNew(const Path& path, Share share = Share::kDenyAll);

    explicit operator bool() const;
    bool operator==(const File&) const = default;
    bool Close();

    // The count read, which is short only at the end of the file; nothing on an error.
    std::optional<size_t> ReadAt(uint64_t position, std::span<char> buffer) const;
    // All of it, or false.
    [[nodiscard]] bool WriteAt(uint64_t position, std::string_view bytes) const;
    [[nodiscard]] bool Truncate(uint64_t size) const;
    // Returns once the data is on the disk.
    [[nodiscard]] bool Sync() const;

    uint64_t Size() const;
    uint64_t FreeDiskSpace() const;  // of its disk

    // Locks a range against every other open of the file, without waiting. Locks are advice: transfers ignore them.
    // They go when the file closes or the process dies.
    [[nodiscard]] bool Lock(uint64_t position, uint64_t length) const;
    void Unlock(uint64_t position, uint64_t length) const;

    // Whether any other open of the file may write to it.
    bool HasOtherWriters() const;
    // Whether any other open of the file holds a lock on some of the range. It takes no lock itself.
    bool IsLockedElsewhere(uint64_t position, uint64_t length) const;

    struct Body;

  private:
    std::shared_ptr<Body> body_;
};

// Replaces a whole file, or creates it, so that the name always holds either all the old bytes or all the new. The new
// ones go to a temporary file beside the target, which is removed unless Commit succeeds.
class FileReplacement {
  public:
    explicit FileReplacement(const Path& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Closed when it could not be created. After Commit it is the target, still open and denied to all others.
    const File& file() const { return file_; }
    const Path& temporaryPath() const { return temporary_; }

    // Syncs and renames, keeping the target's mode and following symbolic links. Fails with kInUse when the target is
    // open, other than through `own`, and with kDenied when it is write-protected.
    [[nodiscard]] bool Commit(const File& own = {});

  private:
    Path target_, temporary_;
    File file_;
};

// Removes the temporary files that replacements of runs that have ended, as by a crash, left in the directory. Those of
// runs still going, here or on another machine that shares the folder, stay.
void RemoveLeftReplacements(const Path& directory);

std::optional<std::string> ReadWholeFile(const Path& path);
[[nodiscard]] bool WriteWholeFile(const Path& path, std::string_view bytes);  // through a FileReplacement

// Both refuse with kInUse to remove or replace a file that is open, and RenameFile to move one.
bool RemoveFile(const Path& path);
[[nodiscard]] bool RenameFile(const Path& from, const Path& to);
// Gives the file that `target` names, through any symbolic links, the second name `link`. False where that fails, as
// on a disk that has no hard links.
bool LinkFile(const Path& target, const Path& link);

bool FileExists(const Path& path);  // of any kind
bool IsDirectory(const Path& path);
bool IsWritable(const Path& path);
bool IsSameFile(const Path& a, const Path& b);  // the same device and inode
// The path with every symbolic link, "." and ".." resolved; empty when there is no such file.
Path RealPath(const Path& path);
bool MakeDirectories(const Path& path);

struct FileInfo {
    uint64_t size = 0;
    int64_t modified = 0;  // nanoseconds since 1970
    bool regular = false;
    bool executable = false;
};
std::optional<FileInfo> GetFileInfo(const Path& path);

// The regular files of a directory whose names match (see MatchesFilePattern), sorted by name ignoring case.
std::vector<Path> ListFiles(const Path& directory, std::string_view patterns);

// Of the disk that holds the path, or would hold it.
uint64_t FreeDiskSpace(const Path& path);

enum class DriveType { kFixed, kRemovable, kRemote };
DriveType GetDriveType(const Path& path);

// The seam for tests: lets `writesBefore` more writes of this process succeed, then makes the trouble. Truncating and
// renaming count as writes.
struct WriteFault {
    enum Kind {
        kNone,
        kFailOnce,
        kFailAlways,
        kDiskFull,  // from then on there is no free space and no file can grow
        kDie,       // the process is killed before the write
    };
    Kind kind = kNone;
    int writesBefore = 0;
};
void SetWriteFault(WriteFault fault);
int64_t CountWrites();  // so far, in this process
