/*
 * Reads the header and font packets in front of a WordPerfect document's text. ParsePrefix checks
 * the header, FindFontPackets follows the chain of index blocks to the font table and the font
 * names, and ReadFonts joins the two into a list. The packets stay views of the file's bytes,
 * while the names are copied out.
 */
#include "transfer/import/parsers/wp_prefix.h"

#include <algorithm>
#include <set>

#include "base/bytes.h"
#include "base/text.h"

namespace wp {
namespace {

constexpr size_t kHeaderSize = 16, kDocumentAreaOffset = 4, kEncryptionOffset = 12;

enum PacketType { kOldFontTable = 2, kFontNames = 7, kFontTable = 15 };

constexpr size_t kDescriptorSize = 86, kNameOffset = 18, kOldFamilyOffset = 38, kFamilyOffset = 35;
constexpr uint16_t kEndOfTable = 0xFFFF;
constexpr size_t kMaxDescriptors = 250, kMaxNameLength = 31, kMaxSoleNameLength = 39;

// The first that fits holds.
constexpr std::pair<uint16_t, FontFamily> kFamilyFlags[]{{0x1000, FontFamily::kRoman},
                                                         {0x0008, FontFamily::kSwiss},
                                                         {0x0401, FontFamily::kModern},
                                                         {0x4840, FontFamily::kScript},
                                                         {0x0024, FontFamily::kDecorative}};

struct FontPackets {
    std::string_view table, names;
    size_t familyOffset = kFamilyOffset;
};

FontPackets FindFontPackets(std::string_view file) {
    FontPackets packets;
    ByteReader index(file);
    // A block that points back to an earlier one ends the walk here.
    std::set<uint32_t> seen;
    size_t entriesLeft = file.size();  // blocks that overlap must not multiply the work
    for (uint32_t block = kHeaderSize; block != 0 && index.Ok() && seen.insert(block).second;) {
        index.Seek(block);
        index.U16();  // its own type
        int count = index.U16();
        index.U16();  // its size
        block = index.U32();
        for (; count > 0 && entriesLeft > 0 && index.Ok(); --count, --entriesLeft) {
            const uint16_t type = index.U16();
            const uint32_t length = index.U32(), offset = index.U32();
            // An entry that points into the header or past the end is skipped; the check also
            // keeps substr from throwing. A length that is too great is merely cut.
            if (offset < kHeaderSize || offset >= file.size()) continue;
            if (type == kFontNames) packets.names = file.substr(offset, length);
            if (type != kFontTable && type != kOldFontTable) continue;
            packets.table = file.substr(offset, length);
            // The two kinds of table keep the family flags in different places, so the offset is
            // set along with the table. A later table replaces an earlier one.
            packets.familyOffset = type == kFontTable ? kFamilyOffset : kOldFamilyOffset;
        }
    }
    return packets;
}

std::string NameAt(std::string_view names, size_t offset) {
    const std::string_view name = UpToNul(names.substr(std::min(offset, names.size()), kMaxNameLength));
    // "Courier (PC)" becomes "Courier".
    return std::string(TrimRight(name.substr(0, name.find('('))));
}

FontFamily FamilyOf(uint16_t flags) {
    for (const auto& [mask, family] : kFamilyFlags)
        if (flags & mask) return family;
    return FontFamily::kDontCare;
}

// The table's last slot is only its end mark.
std::vector<FontDescriptor> ReadFonts(const FontPackets& packets) {
    std::vector<FontDescriptor> fonts;
    // A descriptor is read only when a whole slot follows it: a table of 3 * 86 = 258 bytes gives
    // at most 2 fonts.
    for (std::string_view rest = packets.table; rest.size() >= 2 * kDescriptorSize && fonts.size() < kMaxDescriptors;
         rest.remove_prefix(kDescriptorSize)) {
        std::string name = NameAt(packets.names, GetU16(&rest[kNameOffset]));
        // Ends the list rather than skipping the slot, since a font's place in the list is its
        // number.
        if (GetU16(rest.data()) == kEndOfTable || name.empty()) break;
        fonts.push_back({std::move(name), FamilyOf(GetU16(&rest[packets.familyOffset]))});
    }
    return fonts;
}

}  // namespace

Prefix ParsePrefix(std::string_view file) {
    // Must come first, as the fixed offsets below lie within these 16 bytes.
    if (file.size() < kHeaderSize) return {.damaged = true};
    if (GetU16(&file[kEncryptionOffset]) != 0) return {.encrypted = true};
    const uint32_t documentArea = GetU32(&file[kDocumentAreaOffset]);
    // An area that begins right at the end of the file is accepted and gives empty text.
    if (documentArea < kHeaderSize || documentArea > file.size()) return {.damaged = true};

    // Only the bytes before the document area are searched, so no packet can reach into the text.
    const FontPackets packets = FindFontPackets(file.substr(0, documentArea));
    Prefix prefix{.text = file.substr(documentArea), .fonts = ReadFonts(packets)};
    if (packets.table.empty()) prefix.soleFontName = UpToNul(packets.names.substr(0, kMaxSoleNameLength));
    return prefix;
}

}  // namespace wp
