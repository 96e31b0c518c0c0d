/*
 * Reads the records of a table and gives each as lines of labelled field values. The constructor
 * checks the header and the field descriptors and leaves reader_ at the first record; Next then
 * takes recordLength_ bytes at a time until a record is not deleted. A memo field holds just a
 * block number, which ReadDbtMemo looks up in the MemoFile that the caller passes. The checks on
 * the header are what lets the later code cut out fields without testing their lengths again.
 */
#include "transfer/import/parsers/dbase_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/charset.h"
#include "base/text.h"
#include "store/file/file_header.h"
#include "transfer/import/parsers/plain_text.h"

namespace {

// The table's header.
constexpr uint8_t kDbase2Version = 2, kMemoBits = 0xC0;
// dBASE III, III+ and IV, with and without memos and as SQL tables; FoxBASE+ and FoxPro 2.
constexpr std::string_view kKnownVersions = "\x03\x43\x63\x83\x8B\x8E\xCB\xF5\xFB";
constexpr size_t kHeaderSize = 32, kRecordCountOffset = 4, kEncryptionOffset = 15, kLanguageOffset = 29;
constexpr std::string_view kWindowsLanguages = "\x03\x57\x58\x59";

// A field's descriptor.
constexpr size_t kDescriptorSize = 32, kNameSize = 11, kTypeOffset = 11, kLengthOffset = 16;
constexpr char kEndOfDescriptors = '\r';

constexpr char kDeletedMark = '*';
constexpr char kDateType = 'D', kMemoType = 'M', kNumberType = 'N';
constexpr size_t kDateLength = 8, kMemoLength = 10;

// Memo files.
constexpr size_t kDbase4MarkOffset = 18, kFoxProBlockSizeOffset = 6, kBlockHeadSize = 8;
constexpr uint16_t kDbase4Mark = 0x0102, kDbase4BlockMark = 0xFFFF;
constexpr std::string_view kSoftReturn = "\x8D";

bool IsDbaseFieldType(char type) { return Contains("CDFLMN", type); }

// The bytes 02 00 give 0x0200, which is 512.
uint32_t BigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | byte;
    return value;
}

std::string FormatNumber(std::string_view stored, const DbaseStyle& style) {
    std::string number;
    // One pass handles both marks, so they can trade places: "1,234.50" becomes "1.234,50" when
    // the style says so. Two replacements in a row would turn one mark into the other and then
    // change both.
    for (const char c : stored) {
        if (c != ',') number += c == '.' ? style.decimalSeparator : c;
        else if (style.thousandsSeparator != 0) number += style.thousandsSeparator;
    }
    return number;
}

// From YYYYMMDD.
std::string FormatDate(std::string_view stored, const DbaseStyle& style) {
    // Relies on eight characters, which ReadFields ensures by refusing a date field of another
    // length. The century is dropped: "19950314" gives 03/14/95 with the month first. A blank date
    // keeps its separators between blanks.
    const std::string_view year = stored.substr(2, 2), month = stored.substr(4, 2), day = stored.substr(6, 2);
    const char separator = style.dateSeparator;
    if (style.dateOrder == header::kDayMonthYear) return fmt::format("{1}{0}{2}{0}{3}", separator, day, month, year);
    if (style.dateOrder == header::kYearMonthDay) return fmt::format("{1}{0}{2}{0}{3}", separator, year, month, day);
    return fmt::format("{1}{0}{2}{0}{3}", separator, month, day, year);
}

}  // namespace

MemoFile::MemoFile(std::string_view bytes, Kind kind) : bytes_(bytes) {
    ByteReader head(bytes);
    head.Seek(kind == kFpt ? kFoxProBlockSizeOffset : kDbase4MarkOffset);
    if (kind == kFpt) {
        layout_ = Layout::kFoxPro;
        // This size is stored with its high byte first, unlike the one below, which follows
        // directly behind the mark. A file without the mark keeps the defaults of the class: the
        // dBASE III layout and blocks of 512 bytes.
        blockSize_ = BigEndian(head.Bytes(2));
    } else if (head.U16() == kDbase4Mark) {
        layout_ = Layout::kDbase4;
        blockSize_ = head.U16();
    }
}

std::optional<std::string_view> MemoFile::Read(uint32_t block) const {
    ByteReader reader(bytes_);
    // blockSize_ is 64 bits wide, so the product cannot wrap for a large block number. Block 3 of
    // 512 bytes begins at 1536.
    reader.Seek(block * blockSize_);
    std::optional<size_t> length;
    if (layout_ == Layout::kFoxPro) {
        reader.U32();  // the kind of memo
        length = BigEndian(reader.Bytes(4));
    } else if (layout_ == Layout::kDbase4) {
        const bool measured = static_cast<uint16_t>(reader.U32()) == kDbase4BlockMark;
        // The stored length counts the eight bytes of the head, so 20 means 12 bytes of text; max
        // keeps a smaller value from wrapping below zero. Without the block mark the length stays
        // unset, and a terminator ends the text.
        const size_t withHead = std::max<size_t>(reader.U32(), kBlockHeadSize);
        if (measured) length = withHead - kBlockHeadSize;
    }
    // Tested before the text is taken: the block's head must lie in the file, while a text longer
    // than what is left is merely cut short. A block size of 0 would put all blocks at the start
    // of the file.
    if (!reader.Ok() || blockSize_ == 0) return {};
    const std::string_view text = reader.Bytes(reader.Remaining()).substr(0, length.value_or(SIZE_MAX));
    // In a memo of known length an end-of-file mark is text; a NUL ends either sort.
    const auto end = std::ranges::find_if(text, [&](char c) { return c == '\0' || (c == kEndOfFileMark && !length); });
    return text.substr(0, end - text.begin());
}

DbaseTable::DbaseTable(std::string_view bytes) : reader_(bytes) {
    if (!bytes.empty()) version_ = bytes[0];
    fault_ = ReadHeader();
    // The record count may have been set before a later check failed. Clearing it makes Next
    // return false at once.
    if (fault_ != Fault::kNone) recordsLeft_ = 0;
}

bool DbaseTable::IsKnownVersion() const { return Contains(kKnownVersions, version_); }

DbaseTable::Fault DbaseTable::ReadHeader() {
    const std::string_view head = reader_.Bytes(kHeaderSize);
    if (!reader_.Ok()) return Fault::kHeaderCut;
    if (head[0] == kDbase2Version) return Fault::kVersion;
    if (head[kEncryptionOffset] != 0) return Fault::kEncrypted;
    // Either bit will do: 0x83 has one of them set, 0x03 has neither.
    hasMemoFile_ = head[0] & kMemoBits;
    // Must be known before ReadFields, which passes the field names through ToText.
    windowsCharset_ = Contains(kWindowsLanguages, head[kLanguageOffset]);

    ByteReader sizes(head.substr(kRecordCountOffset));
    recordsLeft_ = sizes.U32();
    const size_t headerLength = sizes.U16();
    recordLength_ = sizes.U16();
    faultSubject_.length = headerLength;
    // This check also keeps the subtraction below from wrapping. Two fields make a header of 32 +
    // 64 + 1 = 97 bytes, which leaves 65 for the descriptors and their end mark.
    if (headerLength <= kHeaderSize) return Fault::kNoFields;
    const std::string_view descriptors = reader_.Bytes(headerLength - kHeaderSize);
    return reader_.Ok() ? ReadFields(descriptors) : Fault::kHeaderCut;
}

DbaseTable::Fault DbaseTable::ReadFields(std::string_view descriptors) {
    // The deletion mark in front of each record counts as well: a number of 6 and a date of 8 need
    // 1 + 6 + 8 = 15 bytes.
    size_t used = sizeof kDeletedMark;
    for (; descriptors.size() >= kDescriptorSize && descriptors[0] != kEndOfDescriptors;
         descriptors.remove_prefix(kDescriptorSize)) {
        const Field field{WithoutControls(ToText(UpToNul(descriptors.substr(0, kNameSize)))), descriptors[kTypeOffset],
                          descriptors[kLengthOffset]};
        // Filled in before the checks, so that a refusal can tell the field. One without a name
        // goes by its number, counted from 1.
        faultSubject_ = {.field = field.name.empty() ? fmt::format("{}", fields_.size() + 1) : field.name,
                         .type = field.type,
                         .length = field.length};
        if (!IsDbaseFieldType(field.type)) return Fault::kFieldType;
        faultSubject_.expected = field.type == kDateType ? kDateLength : field.type == kMemoType ? kMemoLength : 0;
        if (faultSubject_.expected != 0 && field.length != faultSubject_.expected) return Fault::kFieldLength;
        used += field.length;
        fields_.push_back(field);
    }
    if (fields_.empty()) return Fault::kNoFields;
    faultSubject_ = {.length = recordLength_, .expected = used};
    // A record may be longer than its fields, and the surplus is not read.
    return used <= recordLength_ ? Fault::kNone : Fault::kRecordLength;
}

std::vector<std::string> DbaseTable::FieldNames() const {
    std::vector<std::string> names;
    for (const Field& field : fields_) names.push_back(field.name);
    return names;
}

bool DbaseTable::Next(const MemoFile& memos, const DbaseStyle& style, std::vector<std::string>& lines) {
    lines.clear();
    while (lines.empty() && recordsLeft_ > 0) {
        // A deleted record uses up one of the count as well.
        --recordsLeft_;
        ByteReader record(reader_.Bytes(recordLength_));
        // A record that the file cuts off is not given in part: `lines` is still empty here.
        if (!reader_.Ok()) return false;
        if (record.U8() == kDeletedMark) continue;
        for (const Field& field : fields_) {
            const std::string value = FormatValue(field, record.Bytes(field.length), memos, style);
            // Split has to come before WithoutControls, since LF is itself a control character.
            // Just the first line bears the field's name.
            for (const std::string& line : Split(field.name + style.fieldMark + ' ' + value, '\n'))
                lines.push_back(WithoutControls(line));
        }
    }
    return !lines.empty();
}

// With LF between its lines.
std::string DbaseTable::FormatValue(const Field& field, std::string_view stored, const MemoFile& memos,
                                    const DbaseStyle& style) {
    switch (field.type) {
        // A memo may run over several lines, and the bracket shows where it ends.
        case kMemoType: return ReadDbtMemo(stored, memos) + ']';
        case kDateType: return FormatDate(ToText(stored), style);
        case kNumberType: return FormatNumber(ToText(stored), style);
        default: return ReplaceAll(ToText(stored), "\r", "");
    }
}

std::string DbaseTable::ReadDbtMemo(std::string_view blockNumber, const MemoFile& memos) {
    const int block = LeadingInt(blockNumber);
    // A number that is not positive means that the record has no memo, which does not count as a
    // missing one.
    if (block <= 0 || !hasMemoFile_) return {};
    const std::optional<std::string_view> stored = memos.Read(block);
    memoMissing_ = memoMissing_ || !stored;
    // Soft returns must go before ToText, which may turn their byte into another character. The
    // pair with LF goes first, or its LF would stay behind as a line end; CR LF below is treated
    // first for the same reason. "one\x8D\ntwo\r\nthree" gives the lines "one two" and "three".
    const std::string unwrapped = ReplaceAll(ReplaceAll(stored.value_or(""), "\x8D\n", kSoftReturn), kSoftReturn, " ");
    return ReplaceAll(ReplaceAll(ToText(unwrapped), "\r\n", "\n"), "\r", "\n");
}

std::string DbaseTable::ToText(std::string_view stored) const {
    return windowsCharset_ ? std::string(stored) : OemToAnsi(stored);
}
