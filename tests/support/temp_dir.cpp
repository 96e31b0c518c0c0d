/*
 * Gives tests their paths and reads, writes and copies whole files. TempPath relies on HOME, which
 * must be set before it is called. CopyFileBytes works on descriptors and passes each piece it
 * reads to WriteAll, repeating calls that a signal interrupts.
 */
#include "support/temp_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/posix/descriptor.h"

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the user's umask
constexpr size_t kCopyPiece = 64 * 1024;

// write may take fewer bytes than offered, so the loop drops what was taken and offers the rest. A
// count of zero is a failure too, or the loop might never end.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

Path TempPath(const Path& name) { return Path(std::getenv("HOME")) / name; }

Path SourcePath(const Path& name) { return Path(KAVREL_SOURCE_DIR) / name; }

std::string FileBytes(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

Path MakeFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

bool CopyFileBytes(const Path& from, const Path& to) {
    const posix::Descriptor in(TEMP_FAILURE_RETRY(open(from.c_str(), O_RDONLY | O_CLOEXEC)));
    if (!in) return false;
    posix::Descriptor out(TEMP_FAILURE_RETRY(open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode)));
    if (!out) return false;
    std::vector<char> piece(kCopyPiece);
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(in.get(), piece.data(), piece.size()));
        if (count < 0 || !WriteAll(out.get(), {piece.data(), size_t(count)})) return false;
        // A count of zero is the end of the file. Success still depends on closing the copy, where
        // a late write error can appear.
        if (count == 0) return out.Close();
    }
}
