#include <fcntl.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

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

// A temporary file is named for the run that makes it: .kavrel-PID-START-SERIAL.tmp, with the time at which the process
// started, so that a process that has come to have the same id since is not taken for it. Before that, the name had
// only the id and the serial.
constexpr std::string_view kTemporaryPrefix = ".kavrel-", kTemporarySuffix = ".tmp";

// In clock ticks from the machine's start; nothing when no process runs with that id (one that has ended but not been
// waited for is a zombie, and has closed its files), or its start cannot be told.
std::optional<uint64_t> ProcessStartTime(pid_t pid) {
    const posix::Descriptor stat(open(fmt::format("/proc/{}/stat", pid).c_str(), O_RDONLY | O_CLOEXEC));
    if (stat.get() < 0) return {};
    char buffer[1024];
    const ssize_t count = TEMP_FAILURE_RETRY(read(stat.get(), buffer, sizeof buffer));
    if (count <= 0) return {};
    // The name in parentheses may hold blanks and parentheses itself; the start time is the 20th field behind it.
    std::string_view fields(buffer, static_cast<size_t>(count));
    const size_t nameEnd = fields.rfind(')');
    if (nameEnd == fields.npos) return {};
    fields.remove_prefix(nameEnd + 1);
    const size_t state = fields.find_first_not_of(' ');
    if (state == fields.npos || fields[state] == 'Z' || fields[state] == 'X') return {};
    constexpr int kStartField = 20;
    for (int field = 0; field < kStartField; ++field) {
        fields.remove_prefix(std::min(fields.find_first_not_of(' '), fields.size()));
        if (field + 1 < kStartField) fields.remove_prefix(std::min(fields.find(' '), fields.size()));
    }
    uint64_t start = 0;
    const auto [end, error] = std::from_chars(fields.data(), fields.data() + fields.size(), start);
    if (error != std::errc() || end == fields.data()) return {};
    return start;
}

// Asked again in a child process, which is a run of its own.
uint64_t OwnStartTime() {
    static pid_t process = 0;
    static uint64_t start = 0;
    if (process != getpid()) start = ProcessStartTime(process = getpid()).value_or(0);
    return start;
}

// The numbers between the dashes of a temporary file's name; nothing for any other name.
std::optional<std::vector<uint64_t>> TemporaryNameNumbers(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return {};
    name = name.substr(kTemporaryPrefix.size(), name.size() - kTemporaryPrefix.size() - kTemporarySuffix.size());
    std::vector<uint64_t> numbers;
    for (;;) {
        const size_t dash = std::min(name.find('-'), name.size());
        uint64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + dash, number);
        if (error != std::errc() || end != name.data() + dash || dash == 0) return {};
        numbers.push_back(number);
        if (dash == name.size()) return numbers;
        name.remove_prefix(dash + 1);
    }
}

// Whether the run that made a temporary file of that name has ended. A name of the older form tells only the process
// id, and that process must be gone.
bool IsLeftByEndedRun(std::string_view name) {
    const std::optional<std::vector<uint64_t>> numbers = TemporaryNameNumbers(name);
    if (!numbers || numbers->size() < 2 || numbers->size() > 3 || numbers->front() > INT32_MAX) return false;
    const std::optional<uint64_t> start = ProcessStartTime(static_cast<pid_t>(numbers->front()));
    return numbers->size() == 2 ? !start : start != (*numbers)[1];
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
        temporary_ = target_.parent_path() / fmt::format("{}{}-{}-{}{}", kTemporaryPrefix, getpid(), OwnStartTime(),
                                                         ++serial, kTemporarySuffix);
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

void RemoveLeftReplacements(const Path& directory) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(directory, unreadable)) {
        std::error_code gone;
        if (!entry.is_regular_file(gone) || entry.is_symlink(gone)) continue;
        // A run that is still writing holds its file open, and then RemoveFile leaves it, whatever the name says: so it
        // is spared on a machine whose processes this one cannot see, as on a shared folder.
        if (IsLeftByEndedRun(entry.path().filename().native())) std::ignore = RemoveFile(entry.path());
    }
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
