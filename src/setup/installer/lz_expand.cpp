/*
 * Expands SZDD files held in memory with libmspack. ExpandFile passes data without the signature
 * through unchanged; otherwise it hands the library a MemorySystem, whose callbacks serve reads
 * from the stored bytes and collect writes in a string. GetExpandedName rebuilds a file's name
 * from the character that the expansion found in the header.
 */
#include "setup/installer/lz_expand.h"

#include <mspack.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::string_view kSignature = "SZDD\x88\xF0\x27\x33";

void IgnoreWarning(mspack_file*, const char*, ...) {}

// Lets the library read and write memory. Every file that it opens is this one object.
struct MemorySystem : mspack_system {
    explicit MemorySystem(std::string_view stored);

    // Undoes the cast made in open, where the file handle is the MemorySystem pointer itself.
    static MemorySystem& Of(mspack_file* file) { return *reinterpret_cast<MemorySystem*>(file); }

    std::string_view input;
    size_t position = 0;
    std::string output;
};

MemorySystem::MemorySystem(std::string_view stored) : mspack_system{}, input(stored) {
    open = [](mspack_system* self, const char*, int) {
        return reinterpret_cast<mspack_file*>(static_cast<MemorySystem*>(self));
    };
    close = [](mspack_file*) {};
    read = [](mspack_file* file, void* buffer, int count) {
        MemorySystem& self = Of(file);
        // Copies less than asked near the end and nothing at it, which tells the library that the
        // file is over. The position must not pass the size, or string_view::copy throws; seek
        // refuses such offsets.
        const size_t copied = self.input.copy(static_cast<char*>(buffer), count, self.position);
        self.position += copied;
        return static_cast<int>(copied);
    };
    write = [](mspack_file* file, void* buffer, int count) {
        Of(file).output.append(static_cast<const char*>(buffer), count);
        return count;
    };
    seek = [](mspack_file* file, off_t offset, int mode) {
        if (mode != MSPACK_SYS_SEEK_START || offset < 0 || offset > std::ssize(Of(file).input)) return -1;
        Of(file).position = offset;
        return 0;
    };
    tell = [](mspack_file* file) { return static_cast<off_t>(Of(file).position); };
    message = IgnoreWarning;
    alloc = [](mspack_system*, size_t size) { return std::malloc(size); };
    free = [](void* block) { std::free(block); };
    copy = [](void* from, void* to, size_t size) { std::memcpy(to, from, size); };
}

// Also called with MSPACK_ERR_OK for output that is too short, which then counts as damaged.
Expansion Failure(int error) { return {error == MSPACK_ERR_NOMEMORY ? Expansion::kNoMemory : Expansion::kDamaged}; }

}  // namespace

Expansion ExpandFile(std::string_view stored) {
    if (!stored.starts_with(kSignature)) return {Expansion::kNotCompressed, std::string(stored)};
    MemorySystem system(stored);
    // The expander keeps a pointer to system, so system is declared first and destroyed last.
    const std::unique_ptr<msszdd_decompressor, decltype(&mspack_destroy_szdd_decompressor)> expander(
        mspack_create_szdd_decompressor(&system), mspack_destroy_szdd_decompressor);
    if (!expander) return {Expansion::kNoMemory};
    msszddd_header* const opened = expander->open(expander.get(), "");
    if (!opened) return Failure(expander->last_error(expander.get()));
    // Copied because close frees the header.
    const msszddd_header header = *opened;
    const int error = expander->extract(expander.get(), opened, "");
    expander->close(expander.get(), opened);

    // The library takes a file that was cut short for a whole one.
    if (error != MSPACK_ERR_OK || std::ssize(system.output) < header.length) return Failure(error);
    // Drops whatever was written past the length stated in the header.
    system.output.resize(header.length);
    return {Expansion::kExpanded, std::move(system.output), header.missing_char};
}

Path GetExpandedName(const Path& name, char lastOfName) {
    std::string expanded = name;
    // SETUP.EX_ with 'E' becomes SETUP.EXE, and with 0 SETUP.EX.
    if (!expanded.ends_with('_')) return name;
    expanded.pop_back();
    if (lastOfName != 0) expanded += lastOfName;
    return expanded;
}
