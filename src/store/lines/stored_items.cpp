/*
 * Converts pictures, objects and links between their entries in memory and their byte records in
 * the current file. The readers fetch a bounded block, decode it with a ByteReader and check its
 * Ok once at the end. The writers format a whole record as a string, append it under a FileUpdate
 * and only then note its address and mark the item stored. That state decides whether a later
 * store writes the item again, and the size estimate goes by it too. Both directions share the
 * sizes and offsets, so a change of layout has to be made in both.
 */
#include "store/lines/stored_items.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kLengthSize = 4;

constexpr size_t kDescriptorSize = 95;
// Counted from behind the length field. ReadSized has already removed that field, while the
// writers have to add kLengthSize.
constexpr size_t kPointsOffset = 14;  // in the descriptor: behind the bitmap's header
constexpr size_t kStoredPixelSize = 3;
constexpr int kMaxPictureField = 0xFFFF;

// The head size includes the length field: 4 bytes of length, 6 for three words, 14 of name, 15 of
// protocol and 8 for four edges make 47.
constexpr size_t kObjectHeadSize = 47, kObjectNameSize = 14, kProtocolSize = 15;
constexpr uint16_t kObjectHeadVersion = 101;

// A kind byte and two texts, each behind a count byte. Link records have no length field, so this
// is how much is read for one.
constexpr size_t kMaxLinkRecordSize = 1 + 2 * (1 + kMaxLinkText);

// What the file has of the `size` bytes at the address.
std::string ReadUpTo(uint32_t address, size_t size) {
    // An address inside the file header or at or past nextFree gives an empty string. A block that
    // runs past nextFree is cut there, and then to what was really read.
    if (address < kFileHeaderSize || address >= doc.header.nextFree) return {};
    std::string bytes(std::min<size_t>(size, doc.header.nextFree - address), '\0');
    bytes.resize(ReadFileBlock(address, bytes));
    return bytes;
}

// What follows a length field, which counts `counted` bytes of itself; empty unless the file has all of it.
std::string ReadSized(uint32_t address, size_t counted) {
    const std::string field = ReadUpTo(address, kLengthSize);
    const uint64_t length = ByteReader(field).U32();
    // The length is widened to 64 bits, so a huge stored value cannot wrap the sum and pass the
    // test. For an object, which counts its own 4 length bytes, a length of 60 means that 56 bytes
    // follow.
    if (length <= counted || address + kLengthSize + length - counted > doc.hDocFile.Size()) return {};
    std::string bytes = ReadUpTo(address + kLengthSize, length - counted);
    return bytes.size() == length - counted ? bytes : std::string();
}

template <class Item>
bool AppendItem(Item& item, std::string_view record, uint32_t FileHeader::*count = nullptr) {
    FileUpdate update;
    if (!update) return false;
    const FileAddress address = AppendFileBlock(record);
    // A count above the limit would make the file look damaged.
    if (count && doc.header.*count < kMaxStoredItems) ++(doc.header.*count);
    // The item changes only after the commit. When a write fails before it, the item keeps its
    // state and is written by the next store.
    update.Commit();
    item.address = address;
    item.state = ItemState::kStored;
    return true;
}

void AppendWords(std::string& to, std::initializer_list<int> words) {
    // The cast keeps the low 16 bits, so an edge of -1 is stored as 0xFFFF. ReadOleObject turns it
    // back through int16_t.
    for (const int word : words) AppendU16(to, static_cast<uint16_t>(word));
}

size_t StoredRowSize(const PictureEntry& picture) {
    // Rows are padded to an even number of bytes: 5 pixels take 15 and are stored as 16, while 4
    // pixels stay at 12.
    return (picture.bitmap.GetSize().width * kStoredPixelSize + 1) / 2 * 2;
}

std::string FormatBitmapRecord(const PictureEntry& picture) {
    const BitmapBits bits = picture.bitmap.ToBits();
    std::string record;
    // Unlike an object's, this length does not count its own 4 bytes, which is why
    // ReadBitmapRecord passes 0 to ReadSized.
    AppendU32(record, static_cast<uint32_t>(kDescriptorSize + bits.bytes.size()));
    AppendWords(record, {0, bits.size.width, bits.size.height, bits.widthBytes});
    record += {static_cast<char>(bits.planes), static_cast<char>(bits.bitsPerPixel)};
    // Four words and two bytes fill 10 of the 14 header bytes. The resize adds the other 4 as
    // zeros, and the later one fills the descriptor up to 95 in the same way.
    record.resize(kLengthSize + kPointsOffset);
    AppendWords(record, {picture.points.width, picture.points.height});
    record.resize(kLengthSize + kDescriptorSize);
    return record + bits.bytes;
}

bool WritePictureSize(PictureEntry& picture) {
    FileUpdate update;
    if (!update) return false;
    std::string points;
    AppendWords(points, {picture.points.width, picture.points.height});
    // Overwrites just the two words of the size, 18 bytes into the record. The pixels, the address
    // and the header's picture count stay as they are.
    WriteFileBlock(picture.address + kLengthSize + kPointsOffset, points);
    update.Commit();
    picture.state = ItemState::kStored;
    return true;
}

std::string FormatObjectRecord(const OleObjectRecord& object) {
    const bool isStatic = object.type == ObjectType::kStatic && object.linkState == 0;
    std::string record;
    AppendU32(record, static_cast<uint32_t>(kObjectHeadSize + object.data.size()));
    AppendWords(record, {kObjectHeadVersion, static_cast<int>(object.type), object.linkState});
    AppendFixedText(record, object.name, kObjectNameSize);
    record += fmt::format("{:<{}}", isStatic ? "Static" : "StdFileEditing", kProtocolSize);
    AppendWords(record, {object.bounds.left, object.bounds.top, object.bounds.right, object.bounds.bottom});
    return record + object.data;
}

bool HasFile(LinkKind kind) { return kind == LinkKind::kOtherFile || kind == LinkKind::kReportInOtherFile; }
// Relies on the order of LinkKind: the kinds up to kOtherFile are held to the bookmark limit. A
// new kind has to be placed with that in mind.
size_t MaxNameLength(LinkKind kind) { return kind <= LinkKind::kOtherFile ? kMaxLinkBookmark : kMaxLinkText; }

void AppendCountedText(std::string& to, std::string_view text, size_t limit) {
    // Longer text is cut without notice. The limit must not pass 255, or the count byte would no
    // longer match the text behind it.
    text = text.substr(0, limit);
    to.append(1, static_cast<char>(text.size())).append(text);
}

}  // namespace

std::optional<PictureEntry> ReadBitmapRecord(uint32_t address) {
    const std::string record = ReadSized(address, 0);
    ByteReader in(record);
    BitmapBits bits;
    in.U16();  // the bitmap's type
    // Braces evaluate their elements from left to right, so the width is read before the height.
    // Plain call arguments would not promise that order.
    bits.size = {in.U16(), in.U16()};
    bits.widthBytes = in.U16();
    bits.planes = in.U8();
    bits.bitsPerPixel = in.U8();
    in.Seek(kPointsOffset);
    const Size points{in.U16(), in.U16()};
    in.Seek(kDescriptorSize);
    // The leading size_t factor keeps the product out of int arithmetic. One plane of 10 rows at
    // 16 bytes asks for 160 bytes, and a record that has fewer is refused below.
    bits.bytes = in.Bytes(size_t{1} * bits.planes * bits.size.height * bits.widthBytes);

    const Bitmap bitmap = in.Ok() ? Bitmap::FromBits(bits) : Bitmap();
    if (!bitmap) return {};
    return PictureEntry{.bitmap = bitmap, .points = points, .state = ItemState::kStored, .address = address};
}

std::optional<OleObjectRecord> ReadOleObject(uint32_t address) {
    const std::string record = ReadSized(address, kLengthSize);
    ByteReader in(record);
    OleObjectRecord object{.state = ItemState::kStored, .address = address};
    in.U16();  // the head's version
    object.type = static_cast<ObjectType>(in.U16());
    object.linkState = in.U16();
    object.name = in.FixedText(kObjectNameSize);
    in.Skip(kProtocolSize);
    const auto edge = [&] { return static_cast<int16_t>(in.U16()); };
    object.bounds = {edge(), edge(), edge(), edge()};
    object.data = in.Bytes(in.Remaining());
    if (!in.Ok()) return {};
    return object;
}

std::optional<LinkRecord> ReadStoredObject(uint32_t address) {
    const std::string record = ReadUpTo(address, kMaxLinkRecordSize);
    ByteReader in(record);
    LinkRecord link{.kind = static_cast<LinkKind>(in.U8()), .state = ItemState::kStored, .address = address};
    // The kind decides which fields follow, so an unknown one is refused before any of them is
    // read.
    if (link.kind < LinkKind::kCurrentDocument || link.kind > LinkKind::kMenuCommand) return {};
    if (link.kind == LinkKind::kMenuCommand) link.command = in.U32();
    else link.name = in.Bytes(in.U8());
    if (HasFile(link.kind)) link.file = UpToNul(in.Bytes(in.U8()));
    if (!in.Ok() || link.name.size() > MaxNameLength(link.kind)) return {};
    return link;
}

std::string FormatLinkRecord(const LinkRecord& link) {
    std::string record(1, static_cast<char>(link.kind));
    if (link.kind == LinkKind::kMenuCommand) AppendU32(record, link.command);
    else AppendCountedText(record, link.name, MaxNameLength(link.kind));
    if (HasFile(link.kind)) AppendCountedText(record, link.file.native(), kMaxLinkText);
    return record;
}

bool CanStorePicture(const PictureEntry& picture) {
    // Only new pictures are measured, by the padded row: 21,844 pixels take 65,532 bytes and fit,
    // while 21,845 come to 65,536 and do not.
    return picture.state != ItemState::kNew ||
           (StoredRowSize(picture) <= kMaxPictureField && picture.bitmap.GetSize().height <= kMaxPictureField);
}

bool WriteBitmapRecord(PictureEntry& picture) {
    if (picture.state == ItemState::kStored) return true;
    // A changed picture without an address has no record to patch, so it is appended like a new
    // one.
    if (picture.state == ItemState::kChanged && picture.address) return WritePictureSize(picture);
    return AppendItem(picture, FormatBitmapRecord(picture), &FileHeader::pictureCount);
}

std::string MakeOleObjectName() {
    int16_t number = 0;
    // The cast makes numbers above 32,767 negative. Even Kavrel-32768 has 12 characters and fits
    // the 14 of the name field.
    const auto take = [&](FileHeader& header) { number = static_cast<int16_t>(header.objectNameCounter++); };
    // Unless other stations count too, the header is written when the object is.
    if (!doc.fSharedOpen || !ChangeFileHeader(take)) take(doc.header);
    return fmt::format("Kavrel{:04}", number);
}

bool WriteOleObject(OleObjectRecord& object) {
    return object.state == ItemState::kStored ||
           AppendItem(object, FormatObjectRecord(object), &FileHeader::objectCount);
}

bool WriteStoredObject(LinkRecord& link) {
    return link.state == ItemState::kStored || AppendItem(link, FormatLinkRecord(link));
}

uint64_t UnstoredItemBytes() {
    uint64_t bytes = 0;
    for (const auto& [slot, picture] : *doc.pictures) {
        // A resized picture is counted at 99 bytes although only 4 are overwritten in place, which
        // keeps the estimate on the high side.
        if (picture.state != ItemState::kStored) bytes += kLengthSize + kDescriptorSize;
        if (picture.state == ItemState::kNew) bytes += StoredRowSize(picture) * picture.bitmap.GetSize().height;
    }
    for (const auto& [slot, object] : *doc.objects)
        if (object.state != ItemState::kStored) bytes += kObjectHeadSize + object.data.size();
    for (const auto& [slot, link] : *doc.links)
        if (link.state != ItemState::kStored) bytes += FormatLinkRecord(link).size();
    return bytes;
}

void MarkItemsNew() {
    const auto mark = [](auto& table) {
        for (auto& [slot, item] : table) item.state = ItemState::kNew;
    };
    mark(*doc.pictures);
    mark(*doc.objects);
    mark(*doc.links);
    // The copies are stored beside the originals, so each object needs a name of its own.
    for (auto& [slot, object] : *doc.objects) object.name = MakeOleObjectName();
}
