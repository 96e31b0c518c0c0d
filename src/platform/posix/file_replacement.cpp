#include <fcntl.h>
#include <fmt/format.h>

#include <cstdio>

#include "platform/posix/file_body.h"

namespace {

constexpr mode_t kPermissionBits = 07777;

// Also where the last link dangles, so that the file is made where the link expects it.
Path FollowLinks(Path path) {
    constexpr int kMaxLinks = 40;
    for (int depth = 0; depth < kMaxLinks; ++depth) {
        std::error_code notALink;
        const Path target = std::filesystem::read_symlink(path, notALink);
        if (notALink) break;
        path = path.parent_path() / target;
    }
    return path;
}

// Keeps everybody else from opening a file while its name changes hands.
class Exclusion {
  public:
    explicit Exclusion(const Path& path, const File& own = {}) {
        if (posix::IsNameOf(path, own)) {
            file_ = own;
            File::Body& body = *File::Body::Of(file_);
            previous_ = std::exchange(body.share, Share::kDenyAll);
            held_ = body.ClaimShare();
        } else {
            file_ = File::Open(path, Access::kRead, Share::kDenyAll);
            held_ = file_ || LastFileError() != FileError::kInUse;
        }
    }
    ~Exclusion() {
        if (file_) File::Body::Of(file_)->RestoreShare(previous_);
    }

    // False when somebody else has the file open.
    explicit operator bool() const { return held_; }

  private:
    File file_;
    Share previous_ = Share::kDenyAll;
    bool held_ = false;
};

// As far as the user and the file system allow: a disk without owners or modes still takes the file.
void CopyOwnerAndMode(const Path& from, const File& to) {
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) return;
    const int descriptor = File::Body::DescriptorOf(to);
    if (fchown(descriptor, status.st_uid, status.st_gid) != 0) std::ignore = fchown(descriptor, -1, status.st_gid);
    fchmod(descriptor, status.st_mode & kPermissionBits);
}

bool MayReplace(const Path& target) {
    const auto info = GetFileInfo(target);
    return !info || (info->regular && IsWritable(target)) || posix::Fail(FileError::kDenied);
}

bool RenameDurably(const Path& from, const Path& to) {
    if (!posix::PermitWrite(false)) return false;
    if (std::rename(from.c_str(), to.c_str()) != 0) return posix::FailFromErrno();
    const posix::Descriptor directory(open((to.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    fsync(directory.get());
    return true;
}

}  // namespace

FileReplacement::FileReplacement(const Path& target) : target_(FollowLinks(target)) {
    static int serial = 0;
    do {
        temporary_ = target_.parent_path() / fmt::format(".kavrel-{}-{}.tmp", getpid(), ++serial);
        file_ = File::CreateNew(temporary_);
    } while (!file_ && LastFileError() == FileError::kExists);
    // At once, so that the contents of a private file are never open to others.
    if (file_ && IsWritable(target_)) CopyOwnerAndMode(target_, file_);
    if (!file_) temporary_.clear();
}

FileReplacement::~FileReplacement() {
    if (!temporary_.empty()) unlink(temporary_.c_str());
}

bool FileReplacement::Commit(const File& own) {
    if (!file_ || !MayReplace(target_) || !file_.Sync()) return false;
    const Exclusion exclusion(target_, own);
    if (!exclusion || !RenameDurably(temporary_, target_)) return false;
    temporary_.clear();
    return true;
}

bool WriteWholeFile(const Path& path, std::string_view bytes) {
    FileReplacement replacement(path);
    return replacement.file() && replacement.file().WriteAt(0, bytes) && replacement.Commit();
}

bool RemoveFile(const Path& path) {
    const Exclusion exclusion(path);
    return exclusion && (unlink(path.c_str()) == 0 || posix::FailFromErrno());
}

// A file that somebody has open is not moved either: whoever has it would go on writing under the new name, and open
// whatever comes to have the old one when they open it again.
bool RenameFile(const Path& from, const Path& to) {
    const Exclusion moved(from);
    if (!moved) return false;
    const Exclusion replaced(to);
    return replaced && RenameDurably(from, to);
}
