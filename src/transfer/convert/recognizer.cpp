/*
 * Tells a format from a file's first bytes, going from firm evidence to weak. The signature table
 * is tried first, then the WordPerfect header, then the layout of a dBASE table, and last whether
 * the bytes could be text. A container that no row of the table names ends as unknown and is not
 * tried as text.
 */
#include "transfer/convert/recognizer.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace {

using namespace std::string_view_literals;
using enum FormatIndex;

constexpr auto kCompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr auto kArchive = "PK\x03\x04"sv;

// A row with NULs needs the sv suffix: without it the first Excel row would end at its first NUL
// and shrink to the single byte 09.
struct Signature {
    FormatIndex format;
    std::string_view start;
    std::string_view inside = {};  // what must also be there
};

// The first that fits holds.
constexpr Signature kSignatures[]{
    {kCompuServe, "VIS"},
    {kRtf, "{\\rtf"},
    {kAmiPro, "[ver]", "[sty]"},
    {kWinWord2, "\x9B\xA5"},
    {kWinWord2, "\xDB\xA5"},
    {kDosWord, "\x31\xBE\0\0"sv},
    {kWordStar, "\x1D\x7D\0\0"sv},
    {kExcel, "\x09\x00\x04\x00"sv},
    {kExcel, "\x09\x02\x06\x00"sv},
    {kExcel, "\x09\x04\x06\x00"sv},
    {kLotus, "\0\0\x02\0\x04\x04"sv},
    {kLotus, "\0\0\x02\0\x06\x04"sv},
    {kQuattroPro, "\0\0\x02\0\x20\x51"sv},
    {kQuattroPro, "\0\0\x02\0\x21\x51"sv},
    {kQuattroPro, "\0\0\x02\0\x01\x10"sv},
    {kWinWord6, kCompoundFile, "W\0o\0r\0d\0D\0o\0c\0u\0m\0e\0n\0t\0\0"sv},
    {kExcel, kCompoundFile, "W\0o\0r\0k\0b\0o\0o\0k\0\0"sv},
    {kExcel, kCompoundFile, "B\0o\0o\0k\0\0"sv},
    {kWinWord6, kArchive, "word/document.xml"},
    {kExcel, kArchive, "xl/workbook.xml"},
};

// A head of ten bytes or fewer is too short to show the major version and counts as kWordPerfect5.
std::optional<FormatIndex> RecognizeWordPerfect(std::string_view bytes) {
    constexpr size_t kMajorVersionOffset = 10;
    if (!bytes.starts_with("\xFFWPC")) return {};
    return bytes.size() > kMajorVersionOffset && bytes[kMajorVersionOffset] != 0 ? kWordPerfect6 : kWordPerfect5;
}

// A table has no signature but its version, its date and a sensible layout.
bool IsDbaseTable(std::string_view bytes) {
    constexpr auto kVersions = "\x02\x03\x04\x05\x30\x31\x32\x43\x63\x83\x8B\x8E\xCB\xF5\xFB"sv;
    constexpr int kMonths = 12, kDays = 31, kSmallestHeader = 64;
    constexpr size_t kOldFirstTypeOffset = 19;
    if (bytes.size() <= kOldFirstTypeOffset || !Contains(kVersions, bytes[0])) return false;
    // In this version the first field's type letter follows an 8-byte header and an 11-byte name,
    // at 8 + 11 = 19. Without such a letter the general test below still decides.
    if (bytes[0] == kVersions[0] && Contains("CNL", bytes[kOldFirstTypeOffset])) return true;

    ByteReader reader(bytes);
    reader.Skip(2);  // the version and the year
    const int month = reader.U8(), day = reader.U8();
    reader.U32();  // the count of records
    const int headerLength = reader.U16(), recordLength = reader.U16(), reserved = reader.U16();
    // A record of length 1 would hold its deletion mark and no field.
    return month <= kMonths && day <= kDays && headerLength >= kSmallestHeader && recordLength > 1 && reserved == 0;
}

// Text may hold NULs, as separators or as halves of UTF-16, and a stray control character here and there.
bool IsText(std::string_view bytes) {
    constexpr size_t kBytesPerStray = 20;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    const size_t strays =
        std::ranges::count_if(bytes, [](char c) { return c < ' ' && !Contains("\0\t\n\f\r\x1A"sv, c); });
    // The 2 gives short files some room: 4096 bytes may hold 4096 / 20 + 2 = 206 strays, 10 bytes
    // may hold 2, and an empty file is text.
    return strays <= bytes.size() / kBytesPerStray + 2;
}

}  // namespace

std::optional<FormatIndex> RecognizeFormat(std::string_view bytes) {
    for (const Signature& signature : kSignatures)
        if (bytes.starts_with(signature.start) && Contains(bytes, signature.inside)) return signature.format;
    if (const auto wordPerfect = RecognizeWordPerfect(bytes)) return wordPerfect;
    if (IsDbaseTable(bytes)) return kDbase;
    if (!IsContainerFile(bytes) && IsText(bytes)) return kText;
    return {};
}

bool IsContainerFile(std::string_view head) { return head.starts_with(kCompoundFile) || head.starts_with(kArchive); }

bool IsDocumentFile(std::string_view head) {
    return StartsWithIgnoringCase(head, "kavWiS\0"sv) || StartsWithIgnoringCase(head, "Kavrel\0"sv);
}
