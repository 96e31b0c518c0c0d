#include "platform/library.h"

#include <dlfcn.h>

#include <fstream>
#include <map>

#include "base/bytes.h"

namespace {

constexpr size_t kElfHeaderSize = 64, kProgramHeaderSize = 56;
constexpr uint32_t kLoadedSegment = 1;
// Where the 64-bit header keeps the program header table's offset, and its entry size followed by its entry count.
constexpr size_t kProgramTableOffsetAt = 32, kProgramEntrySizeAt = 54;
// What lies between the fields of a program header entry that are read: its flags after the type, and the virtual and
// physical addresses after the file offset.
constexpr size_t kSegmentFlagsSize = 4, kSegmentAddressesSize = 16;

uint64_t ReadU64(ByteReader& reader) {
    const uint64_t low = reader.U32();
    return low | uint64_t{reader.U32()} << 32;
}

// Whether every part of the file that the loader maps is in the file. The loader trusts the headers: it maps a
// truncated library whole, and the process dies of a bus error when the missing part is touched. What the headers of
// a file that is no library say is left to the loader, which refuses it.
bool HoldsItsSegments(const Path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    std::string header(kElfHeaderSize, '\0');
    if (error || !file.read(header.data(), std::ssize(header)) ||
        !header.starts_with("\x7F"
                            "ELF\x02"))
        return true;

    ByteReader fields(header);
    fields.Seek(kProgramTableOffsetAt);
    const uint64_t tableStart = ReadU64(fields);
    fields.Seek(kProgramEntrySizeAt);
    const uint16_t entrySize = fields.U16(), entries = fields.U16();
    if (entrySize < kProgramHeaderSize || tableStart + uint64_t{entrySize} * entries > size) return false;

    std::string table(size_t{entrySize} * entries, '\0');
    if (!file.seekg(static_cast<std::streamoff>(tableStart)) || !file.read(table.data(), std::ssize(table)))
        return false;
    for (uint16_t entry = 0; entry < entries; ++entry) {
        ByteReader segment(std::string_view(table).substr(size_t{entry} * entrySize, kProgramHeaderSize));
        const uint32_t type = segment.U32();
        segment.Skip(kSegmentFlagsSize);
        const uint64_t offset = ReadU64(segment);
        segment.Skip(kSegmentAddressesSize);
        const uint64_t length = ReadU64(segment);
        if (type == kLoadedSegment && (offset > size || length > size - offset)) return false;
    }
    return true;
}

// A library that is loaded twice is entered and left once.
std::map<void*, std::weak_ptr<void>> loadedLibraries;

void Unload(void* handle) {
    if (const auto leave = reinterpret_cast<int (*)(int)>(dlsym(handle, "WEP"))) leave(0);
    dlclose(handle);
}

}  // namespace

Library::Library(const Path& path) {
    if (!HoldsItsSegments(path)) return;
    // The code stays mapped, since a window that outlives its library still holds the procedure.
    void* const handle = dlopen((Path(".") / path).c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) return;
    handle_ = loadedLibraries[handle].lock();
    const auto enter = reinterpret_cast<bool (*)()>(dlsym(handle, "LibMain"));
    if (handle_ || (enter && !enter())) {
        dlclose(handle);
        return;
    }
    handle_.reset(handle, Unload);
    loadedLibraries[handle] = handle_;
}

void* Library::FindAddress(const char* name) const { return handle_ ? dlsym(handle_.get(), name) : nullptr; }
