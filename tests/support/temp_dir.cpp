#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

Path TempPath(const Path& name) { return Path(std::getenv("HOME")) / name; }

Path SourcePath(const Path& name) { return Path(KAVREL_SOURCE_DIR) / name; }

std::string FileBytes(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Path MakeFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
