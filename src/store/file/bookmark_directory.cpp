/*
 * Walks, encodes and extends a linked list of variable-length records that starts at an address in
 * the file header. Both readers share one walk and differ in where the bytes come from. Appending
 * works from the caller's vector, which must already hold the whole chain, since its last element
 * is the one relinked.
 */
#include "store/file/bookmark_directory.h"

#include <set>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

// Two 32-bit addresses and the state byte: 4 + 4 + 1.
constexpr size_t kHeadSize = 9;

// `read` fills a buffer from an address and returns the count.
template <class Read>
std::vector<BookmarkRecord> WalkDirectory(FileAddress address, Read read) {
    std::vector<BookmarkRecord> records;
    std::set<FileAddress> seen;
    while (address >= kFileHeaderSize && seen.insert(address).second) {
        std::array<char, kHeadSize + kMaxStoredBookmark> buffer;
        const size_t count = read(address, buffer);
        // Even an empty name is stored with its zero, so a whole record has at least 10 bytes.
        if (count <= kHeadSize) break;
        ByteReader in({buffer.data(), count});
        // Braces evaluate the reads left to right, which must match the order in EncodeHead.
        records.push_back({address, in.U32(), in.U32(), in.U8(), std::string(in.FixedText(in.Remaining()))});
        address = records.back().next;
    }
    return records;
}

std::string EncodeHead(const BookmarkRecord& record) {
    std::string bytes;
    AppendU32(bytes, record.document);
    AppendU32(bytes, record.next);
    return bytes + static_cast<char>(record.state);
}

}  // namespace

std::string EncodeBookmarkRecord(const BookmarkRecord& record) {
    return EncodeHead(record) + record.name.substr(0, kMaxStoredBookmark) + '\0';
}

std::vector<BookmarkRecord> ReadBookmarkDirectory() {
    RefreshHeaderTail();
    return WalkDirectory(doc.header.bookmarkDirectory, ReadFileBlock);
}

std::vector<BookmarkRecord> ReadBookmarkDirectory(const File& file, FileAddress head) {
    // A failed read counts as 0 bytes and so ends the walk, keeping the records met so far.
    return WalkDirectory(
        head, [&](FileAddress address, std::span<char> buffer) { return file.ReadAt(address, buffer).value_or(0); });
}

// A record's name never changes.
void WriteBookmarkRecord(const BookmarkRecord& record) { WriteFileBlock(record.address, EncodeHead(record)); }

void AppendBookmarkRecord(std::vector<BookmarkRecord>& directory, std::string_view name, FileAddress document) {
    BookmarkRecord record{.document = document, .name = std::string(name.substr(0, kMaxStoredBookmark))};
    // Written before anything links to it, as the link needs its address.
    record.address = AppendFileBlock(EncodeBookmarkRecord(record));
    if (directory.empty()) {
        doc.header.bookmarkDirectory = record.address;
    } else {
        directory.back().next = record.address;
        WriteBookmarkRecord(directory.back());
    }
    directory.push_back(std::move(record));
}
