/*
 * Copies the items that trailers refer to, and some texts that the header names, from the current
 * file to the output. For each reference, Copy looks up the old address in the map of its kind and
 * reads and appends the item only when the address is new; the reference then gets the new
 * address, or 0 if the item is damaged. Page texts and the delimiter string do not go through the
 * maps: their functions put the new place straight into the header.
 */
#include "store/rebuild/item_copier.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/lines/document_state.h"
#include "store/lines/stored_items.h"
#include "store/rebuild/strings.h"

namespace rebuild {
namespace {

constexpr size_t kLengthSize = sizeof(uint32_t);
constexpr size_t kItemHeadSize = kLengthSize + sizeof(uint16_t);
constexpr uint16_t kPictureMark = 0, kObjectMark = 101;

std::string ReadRaw(FileAddress address, size_t count) {
    // At the end of the file the result is shorter than asked for, which callers can tell by its
    // size.
    std::string bytes(count, '\0');
    bytes.resize(ReadFileBlock(address, bytes));
    return bytes;
}

// An item begins with its length, which leaves `uncounted` bytes out, and the mark of its kind.
std::string ReadItem(FileAddress address, size_t uncounted, uint16_t mark) {
    const std::string head = ReadRaw(address, kItemHeadSize);
    ByteReader in(head);
    const size_t length = in.U32();
    // Reads again from the item's start, so that the copy includes its length and mark. For a
    // stored length of 1000, a picture takes 1004 bytes, as its length field is not counted, and
    // an object 1000.
    return in.U16() == mark ? ReadRaw(address, length + uncounted) : std::string();
}

// The loader's own readers judge the items, so that whatever is copied loads. They vouch for the length too.
std::string ReadPicture(FileAddress address) {
    return ReadBitmapRecord(address) ? ReadItem(address, kLengthSize, kPictureMark) : std::string();
}

std::string ReadObject(FileAddress address) {
    return ReadOleObject(address) ? ReadItem(address, 0, kObjectMark) : std::string();
}

std::string ReadLink(FileAddress address) {
    const std::optional<LinkRecord> link = ReadStoredObject(address);
    // A link is written anew from its parsed fields, not copied byte by byte.
    return link ? FormatLinkRecord(*link) : std::string();
}

StoredText CopyPageText(OutputFile& output, const StoredText& place) {
    if (place.address < kFileHeaderSize || place.length == 0) return {};
    // The stored length includes the closing NUL, which is added again below. With a length of 11,
    // ten bytes are read; if a NUL stands behind the sixth, six are kept and the new length is 7.
    std::string stored(place.length - 1, '\0');
    stored.resize(ReadBlockAt(place.address, stored));
    stored.resize(UpToNul(stored).size());
    if (stored.empty()) return {};
    stored += '\0';
    return {output.AppendBlock(stored), static_cast<uint16_t>(stored.size())};
}

}  // namespace

void ItemCopier::CopyPictures(TrailerGroup& group) {
    if (group.pictures) {
        // A slot of 0 holds no item and stays so; a damaged item's slot becomes 0 too.
        for (FileAddress& slot : *group.pictures)
            if (slot != 0) slot = Copy(slot, pictureMap_, ReadPicture, strings::kInvalidBitmap);
    }
    if (group.objects) {
        for (FileAddress& slot : *group.objects)
            if (slot != 0) slot = Copy(slot, objectMap_, ReadObject, strings::kInvalidObject);
    }
    if (group.link) {
        group.link = Copy(*group.link, linkMap_, ReadLink, strings::kInvalidFormat);
        if (group.link != 0u) return;
        group.link.reset();
        group.linkEnds = true;  // or the link before it would run on
    }
}

FileAddress ItemCopier::Copy(FileAddress address, AddressMap& map, ItemReader read, std::string_view damage) {
    // The entry starts as 0 and stays so if reading fails, so a damaged item is not read again.
    // The damage is still logged for each reference to it.
    const auto [entry, isNew] = map.try_emplace(address, 0);
    if (isNew) {
        if (const std::string bytes = read(address); !bytes.empty()) entry->second = output_.AppendRaw(bytes);
    }
    if (entry->second == 0) log_.LogDamage(address > doc.header.nextFree ? strings::kInvalidFormat : damage);
    return entry->second;
}

void ItemCopier::StoreCounts(FileHeader& header) const {
    // A count above the limit would make the file look damaged.
    const auto count = [](const AddressMap& map) {
        return static_cast<uint32_t>(std::min<size_t>(map.size(), kMaxStoredItems));
    };
    header.pictureCount = count(pictureMap_);
    header.objectCount = count(objectMap_);
}

void CopyPageTexts(OutputFile& output, FileHeader& header) {
    header.pageHeader = CopyPageText(output, header.pageHeader);
    header.pageFooter = CopyPageText(output, header.pageFooter);
}

void CopyDelimiterString(OutputFile& output, FileHeader& header) {
    constexpr size_t kHeadSize = 2;  // the text's length, and the remove flag
    // Clears the header's address first, so that each way out without a copy leaves the new file
    // with no delimiter string instead of an old address.
    const FileAddress address = std::exchange(header.delimiterString, 0);
    if (address < kFileHeaderSize) return;
    // The first byte gives the text's length: for 5, the record has 7 bytes. One that the file
    // cuts short is not copied.
    const size_t size = kHeadSize + ByteReader(ReadRaw(address, 1)).U8();
    const std::string record = ReadRaw(address, size);
    if (record.size() == size) header.delimiterString = output.AppendRaw(record);
}

}  // namespace rebuild
