/*
 * Shortens paths for menus and the status line; the result is for display and no longer leads to
 * the file.
 */
#include "shell/files/short_path.h"

namespace {

constexpr size_t kLongestWholeDirectory = 10;  // with its closing separator

}  // namespace

std::string ShortenPath(const Path& path) {
    const Path directory = path.parent_path();
    // "/home/abc" has 9 characters and stays whole. "/data/work" has 10, so "/data/work/acme.kav"
    // becomes "/../work/acme.kav". A directory directly under the root stays whole at any length,
    // as there is nothing above it to leave out.
    if (directory.native().size() < kLongestWholeDirectory || directory.parent_path() == "/") return PathText(path);
    return PathText("/.." / directory.filename() / path.filename());
}
