#include "store/file/file_header.h"

#include <algorithm>
#include <bit>
#include <span>

#include "base/bytes.h"
#include "store/file/record.h"
#include "store/file/text_primitives.h"

namespace {

constexpr size_t kOldSlotsOffset = 165;
constexpr size_t kReservedFlagsOffset = 212;
constexpr char kNeverWrittenFlag = 0x04;
constexpr uint8_t kDosPointSize = 9;

// The layout: calls `field` with the offset and the member of every field.
template <class Header, class Visitor>
void VisitSettings(Header& h, Visitor field) {
    field(0, h.magic);
    field(7, h.hasLockPassword);
    field(8, h.hasEditPassword);
    field(kScrambleFlagOffset, h.scrambled);
    field(10, h.importPosition);
    field(12, h.bHitColors);
    field(13, h.fHighlightHits);
    field(14, h.exportScope);
    field(15, h.stampForms);
    field(20, h.fAllOccurrences);
    field(23, h.tabWidth);
    field(24, h.fTextDelimited);
    field(27, h.bSkipLines);
    field(28, h.bLineChar);
    field(29, h.fImageOutput);
    field(30, h.bFieldNames);
    field(31, h.fIgnoreCase);
    field(32, h.version);
    field(34, h.decimalPlaces);
    field(35, h.dateSeparator);
    field(36, h.dateOrder);
    field(37, h.dateCode);
    field(39, h.bLeftMargin);
    field(40, h.bRightMargin);
    field(41, h.editPassword);
    field(49, h.lockPassword);
}

template <class Header, class Visitor>
void VisitTail(Header& h, Visitor field) {
    field(57, h.storedValue);
    field(65, h.reportChain);
    field(69, h.entryFormChain);
    field(73, h.pictureCount);
    field(77, h.fontTable);
    field(81, h.fontTableSize);
    field(85, h.documentCounter);
    field(kTaggedNumberOffset, h.taggedNumber);
    field(93, h.objectCount);
    field(97, h.objectNameCounter);
    field(101, h.pageHeader.address);
    field(105, h.pageFooter.address);
    field(109, h.pageHeader.length);
    field(111, h.pageFooter.length);
    field(113, h.fontFace);
    field(145, h.bookmarkDirectory);
    field(149, h.delimiterString);
    field(153, h.fDataEntryDefault);
    field(154, h.chField);
    field(155, h.chSecondField);
    field(156, h.updateLinksSilently);
    field(157, h.pageMargins.top);
    field(158, h.pageMargins.bottom);
    field(159, h.pageMargins.left);
    field(160, h.pageMargins.right);
    field(161, h.addPosition);
    field(162, h.useFilePageSettings);
    field(163, h.fontStyle);
    field(164, h.pointSize);
    field(201, h.lineLeftMargin);
    field(202, h.lineFirstMargin);
    field(203, h.lineRightMargin);
    field(206, h.importSettings.state);
    field(208, h.importSettings.ignoreLineCount);
    field(209, h.importSettings.lineCount);
    field(210, h.importSettings.byCountOrString);
    field(211, h.importSettings.delimiterKind);
    field(213, h.savedCurrentRecord);
    field(kTaggedDocumentOffset, h.taggedDocument);
    field(229, h.liveDocuments);
    field(237, h.chainTail);
    field(241, h.nextFree);
    field(kChangeUnderwayOffset, h.changeUnderway);
    field(kAnchorAddress, h.firstRecord);
}

template <class Header, class Visitor>
void VisitFields(Header& h, Visitor field) {
    VisitSettings(h, field);
    VisitTail(h, field);
}

template <std::integral Number>
void GetField(const char* at, Number& value) {
    value = static_cast<Number>(sizeof value == 1 ? *at : sizeof value == 2 ? GetU16(at) : GetU32(at));
}

void GetField(const char* at, double& value) {
    value = std::bit_cast<double>(GetU32(at) | uint64_t{GetU32(at + 4)} << 32);
}

template <size_t N>
void GetField(const char* at, std::array<char, N>& value) {
    std::copy_n(at, N, value.begin());
}

template <std::integral Number>
void PutField(char* at, Number value) {
    if (sizeof value == 1) *at = static_cast<char>(value);
    else if (sizeof value == 2) PutU16(at, static_cast<uint16_t>(value));
    else PutU32(at, value);
}

// Any value that stands for true is kept as it was read.
void PutField(char* at, bool value) {
    if ((*at != 0) != value) *at = value;
}

void PutField(char* at, double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    PutU32(at, static_cast<uint32_t>(bits));
    PutU32(at + 4, static_cast<uint32_t>(bits >> 32));
}

template <size_t N>
void PutField(char* at, const std::array<char, N>& value) {
    std::ranges::copy(value, at);
}

// What every station changes as it adds to the file: the counts, the chain heads, the chain's tail, the next free
// address, the addresses of the tables and the anchor's link.
bool IsSharedField(size_t offset) {
    constexpr size_t kSharedFields[] = {
        65, 69, 73, 77, 81, 85, 93, 97, 145, 229, 237, 241, kChangeUnderwayOffset, kAnchorAddress};
    return std::ranges::find(kSharedFields, offset) != std::end(kSharedFields);
}

void ScrambleAnchor(HeaderBytes& bytes) {
    if (bytes[kScrambleFlagOffset]) ScrambleBytes(std::span(bytes).subspan(kAnchorAddress), kAnchorAddress);
}

void SetDateForm(FileHeader& header, char separator, uint8_t order, char code) {
    header.dateSeparator = separator;
    header.dateOrder = order;
    header.dateCode = code;
}

// Early files named order and separator together, by the date code.
void CorrectDateForm(FileHeader& header, const HeaderFallbacks& fallbacks) {
    struct EarlyCodes {
        char monthFirst, dayFirst, separator;
    };
    constexpr EarlyCodes kEarlyCodes[] = {{'A', 'B', '/'}, {'F', 'G', 0}, {'H', 'I', ' '}, {'N', 'R', '-'}};

    const char code = header.dateCode;
    if (header.dateOrder != 0 && code != 0) return;
    for (const EarlyCodes& early : kEarlyCodes) {
        if (code == early.monthFirst) return SetDateForm(header, early.separator, header::kMonthDayYear, 'N');
        if (code == early.dayFirst) return SetDateForm(header, early.separator, header::kDayMonthYear, 'N');
    }
    SetDateForm(header, fallbacks.dateSeparator, fallbacks.dateOrder, code ? code : fallbacks.dateCode);
}

void CorrectDosHeader(FileHeader& header, const HeaderFallbacks& fallbacks) {
    constexpr size_t kForeignStart = 65;  // from here to the old slots the DOS version keeps things of its own
    VisitTail(header, [](size_t offset, auto& value) {
        if (offset >= kForeignStart && offset < kOldSlotsOffset) value = {};
    });
    header.version = kDosLayoutVersion;
    header.bSkipLines = 0;
    header.SetFontFace(fallbacks.fixedFontFace);
    header.pointSize = kDosPointSize;
    header.lineLeftMargin = header.lineFirstMargin = header.lineRightMargin = 0;
    if (header.dateCode == 'R') SetDateForm(header, '.', header::kMonthDayYear, 'N');
    else SetDateForm(header, fallbacks.dateSeparator, fallbacks.dateOrder, fallbacks.dateCode);
}

}  // namespace

std::string FileHeader::FontFace() const { return std::string(UpToNul({fontFace.data(), fontFace.size()})); }

void FileHeader::SetFontFace(std::string_view face) {
    fontFace = {};
    face.copy(fontFace.data(), fontFace.size() - 1);
}

HeaderBytes FileHeader::NewFileBytes() {
    // Nothing reads the first five, but every file has them.
    constexpr std::pair<size_t, char> kFixedBytes[] = {
        {11, 7}, {16, 1}, {21, 1}, {25, 55}, {26, 3}, {kAnchorAddress + kFlagsOffset, kWholeDocument}};
    HeaderBytes bytes{};
    for (const auto& [offset, value] : kFixedBytes) bytes[offset] = value;
    return bytes;
}

FileHeader DecodeFileHeader(const HeaderBytes& bytes) {
    FileHeader header{.stored = bytes};
    ScrambleAnchor(header.stored);
    VisitFields(header, [&](size_t offset, auto& value) { GetField(&header.stored[offset], value); });
    return header;
}

HeaderBytes EncodeFileHeader(const FileHeader& header) {
    HeaderBytes bytes = header.stored;
    VisitFields(header, [&](size_t offset, const auto& value) { PutField(&bytes[offset], value); });
    bytes[kReservedFlagsOffset] &= ~kNeverWrittenFlag;
    ScrambleAnchor(bytes);
    return bytes;
}

HeaderBytes WithSharedFields(HeaderBytes stored, const FileHeader& header) {
    ScrambleAnchor(stored);
    VisitFields(header, [&](size_t offset, const auto& value) {
        if (IsSharedField(offset)) PutField(&stored[offset], value);
    });
    ScrambleAnchor(stored);
    return stored;
}

std::bitset<kFileHeaderSize> AddingChangesBytes() {
    std::bitset<kFileHeaderSize> bytes;
    const FileHeader fields;
    VisitFields(fields, [&](size_t offset, const auto& value) {
        if (!IsSharedField(offset) && offset != kTaggedNumberOffset) return;
        for (size_t i = offset; i < offset + sizeof value; ++i) bytes.set(i);
    });
    return bytes;
}

std::bitset<kFileHeaderSize> ChangedSettings(const FileHeader& before, const FileHeader& after) {
    const HeaderBytes from = EncodeFileHeader(before), to = EncodeFileHeader(after);
    std::bitset<kFileHeaderSize> changed;
    VisitFields(after, [&](size_t offset, const auto& value) {
        const auto end = static_cast<std::ptrdiff_t>(offset + sizeof value);
        if (IsSharedField(offset) || std::equal(from.begin() + offset, from.begin() + end, to.begin() + offset)) return;
        for (size_t i = offset; i < offset + sizeof value; ++i) changed.set(i);
    });
    return changed;
}

FileKind CheckFileMagic(FileHeader& header) {
    std::string magic(header.magic.begin(), header.magic.end());
    if (UpToNul(magic) == "Kavrel") return FileKind::kDos;
    if (header.HasWindowsMagic()) magic[3] = 'W';

    const bool current = magic.starts_with("kavWiS");
    if (!current && !magic.starts_with("kavWin")) return FileKind::kForeign;
    if (current && header.version > kCurrentLayoutVersion) return FileKind::kTooNew;
    std::ranges::copy(std::string_view("kavWiS"), header.magic.begin());
    header.version = kCurrentLayoutVersion;
    return FileKind::kCurrent;
}

void CorrectFileHeader(FileHeader& header, const HeaderFallbacks& fallbacks) {
    if (header.HasWindowsMagic()) CorrectDateForm(header, fallbacks);
    else CorrectDosHeader(header, fallbacks);

    const FileHeader defaults;
    if (header.lineRightMargin == 0) header.lineRightMargin = defaults.lineRightMargin;
    if (header.chField == 0) header.chField = defaults.chField;
    header.chSecondField = defaults.chSecondField;
}

std::array<FileAddress, kOldEntryFormSlots> OldEntryFormSlots(const FileHeader& header) {
    ByteReader reader({header.stored.data(), header.stored.size()});
    reader.Seek(kOldSlotsOffset);
    std::array<FileAddress, kOldEntryFormSlots> slots;
    for (FileAddress& slot : slots) slot = reader.U32();
    return slots;
}

void ClearReservedBytes(FileHeader& header) {
    constexpr size_t kReserved[] = {205, kReservedFlagsOffset, 217, 218, 219, 220, 221, 222, 223, 224};
    for (const size_t offset : kReserved) header.stored[offset] = 0;
    header.changeUnderway = 0;
}
