/*
 * Turns the byte stream of a WordPerfect document into elements: characters, breaks and changes of
 * format. TextParser::Next takes one code at a time, and the range that its byte lies in tells how
 * many bytes belong to it and which function converts it. Codes without a counterpart here convert
 * to nothing and are passed over whole. ExpandDateCode stands apart and writes out the format of a
 * date code for a given time.
 */
#include "transfer/import/parsers/wp_text.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

#include "base/text.h"

namespace wp {
namespace {

enum Code : uint8_t {
    kEndOfText = 0x00,
    kHardReturn = 0x0A,
    kSoftPage = 0x0B,
    kHardPage = 0x0C,
    kSoftReturn = 0x0D,
    kFirstText = 0x20,
    kLastText = 0x7E,

    kAlignRight = 0x81,
    kEndAlignment = 0x82,
    kEndCentering = 0x83,
    kCenter = 0x86,
    kReturnAtPageEnd = 0x8C,
    kDeletableReturn = 0x90,
    kDormantReturn = 0x99,
    kHyphen = 0xA9,
    kHyphenAtLineEnd = 0xAA,
    kHyphenAtPageEnd = 0xAB,

    kFirstFixedCode = 0xC0,
    kExtendedCharacter = 0xC0,
    kTab = 0xC1,
    kIndent = 0xC2,
    kAttributeOn = 0xC3,
    kAttributeOff = 0xC4,
    kEndOfIndent = 0xC6,
    kLastFixedCode = 0xC7,

    kFirstVariableCode = 0xD0,
};

// The code's byte, then the subcode's.
enum VariableCode {
    kMargins = 0xD001,
    kTabSet = 0xD004,
    kJustification = 0xD006,
    kColor = 0xD100,
    kFont = 0xD101,
    kDate = 0xD800
};

// By the code's distance from 0xC0, and with the code's own byte: a tab, 0xC1, takes 9 bytes, of
// which 8 are still to be read.
constexpr size_t kFixedCodeSizes[]{4, 9, 11, 3, 3, 5, 6, 7};
constexpr uint8_t kCenteringTabFlag = 0x40, kBothSidesFlag = 0x01;
// There are 1200 units to the inch, so one sixteenth is 75 and a margin of 1200 becomes 16.
constexpr int kUnitsPerSixteenth = 1200 / 16;

constexpr std::pair<int, uint8_t ParagraphFormat::*> kAttributes[]{{8, &ParagraphFormat::italic},
                                                                   {12, &ParagraphFormat::bold},
                                                                   {13, &ParagraphFormat::strikeout},
                                                                   {14, &ParagraphFormat::underline}};

constexpr int kMultinationalSet = 1, kTypographicSet = 4;
constexpr std::string_view kMultinational =
    "\x60\x2E\x7E\x98\xAD\x2F\xB4\xA8\xAF\x20\x92\x92\x82\x82\xBA\x27"
    "\x94\xB8\xB8\x20\x20\x97\x20\xDF\x20\x20\xC1\xE1\xC2\xE2\xC4\xE4"
    "\xC0\xE0\xC5\xE5\xC6\xE6\xC7\xE7\xC9\xE9\xCA\xEA\xCB\xEB\xC8\xE8"
    "\xCD\xED\xCE\xEE\xCF\xEF\xCC\xEC\xD1\xF1\xD3\xF3\xD4\xF4\xD6\xF6"
    "\xD2\xF2\xDA\xFA\xDB\xFB\xDC\xFC\xD9\xF9\x9F\xC3\xE3\xD0\xD8\xF8"
    "\xD5\xF5\xDD\xFD\xD0\xF0\xDE\xFE";
// Looked up only for numbers past the end of the table above.
constexpr std::pair<int, char> kLaterMultinational[]{{166, '\x8C'}, {167, '\x9C'}, {176, '\x8A'}, {177, '\x9A'}};
constexpr std::string_view kTypographic =
    "\x20\x20\x20\x20\x20\xB6\xA7\xA1\xBF\xAB\xBB\xA3\xA5\x20\x20\x83"
    "\xAA\xBA\xBD\xBC\xA2\xB2\x20\xAE\xA9\x20\xBE\xB3\x20\x92\x91\x20"
    "\x94\x93\x96\x97\x8B\x9B\x20\x20\x86\x87\x99\x20\x20\x20\x20\x20"
    "\x20\x20\x20\x20\x20\x20\x20\x20\x20\x85\x24\x20\x20\x20\x20\x82"
    "\x84\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x89\x20\x20\x20"
    "\x20\x20\x20\x20\x20\x20";

std::optional<Element> ConvertExtendedCharacter(size_t number, int set) {
    // A character from another set is left out, but one that these two sets do not cover becomes
    // "?".
    if (set != kMultinationalSet && set != kTypographicSet) return {};
    const std::string_view table = set == kMultinationalSet ? kMultinational : kTypographic;
    if (number < table.size()) return table[number];
    for (const auto& [later, character] : kLaterMultinational)
        if (set == kMultinationalSet && later == static_cast<int>(number)) return character;
    return '?';
}

std::optional<Element> ConvertWpControlCode(uint8_t code) {
    switch (code) {
        case kHardReturn: return '\n';
        case kHardPage: return Break::kPage;
        // The line was broken only to fit the page, so its words are joined again with a blank.
        case kSoftReturn:
        case kSoftPage: return ' ';
        default: return {};
    }
}

std::optional<Element> ConvertWpFixedCode(uint8_t code, ByteReader rest) {
    const uint8_t first = rest.U8();
    switch (code) {
        case kExtendedCharacter: return ConvertExtendedCharacter(first, rest.U8());
        case kTab:
            // The flag is tested first: 0x48 gives a centering tab, 0x08 a plain one, and 0x80
            // nothing.
            if (first & kCenteringTabFlag) return CenterTab{};
            if (first < kCenteringTabFlag) return '\t';
            return {};
        case kIndent: return Indent{(first & kBothSidesFlag) != 0};
        case kAttributeOn:
        case kAttributeOff:
            // Attributes that are not in the table have no field to set and are passed over.
            for (const auto& [number, field] : kAttributes)
                if (number == first) return Attribute{field, code == kAttributeOn};
            return {};
        case kEndOfIndent: return EndOfIndent{};
        default: return {};
    }
}

// These codes begin with the values that were in force before them.
constexpr size_t kOldValuesSize = 4, kOldTabSetSize = 100;

// Takes the reader by reference, as the other readers here do, so that the caller can see whether
// the data ran out.
TabSet ReadTabSet(ByteReader& rest) {
    constexpr int kPositionCount = 40;
    TabSet tabs;
    rest.Skip(kOldTabSetSize);
    for (int slot = 0; slot < kPositionCount; ++slot) {
        const int position = rest.U16();
        // An unused slot holds 0. A position of 2400 becomes 2400 / 75 = 32 sixteenths, or two
        // inches.
        if (position > 0 && tabs.positions.size() < kMaxTabStops)
            tabs.positions.push_back(position / kUnitsPerSixteenth);
    }
    return tabs;
}

FontChange ReadFontChange(ByteReader& rest) {
    constexpr size_t kLengthWithSize = 35, kNumberOffset = 25, kSizeOffset = 28;
    constexpr int kUnitsPerTwoPoints = 100;
    // Must be asked before the first Seek, while all of the code's data still remains.
    const bool hasSize = rest.Remaining() == kLengthWithSize;
    rest.Seek(kNumberOffset);
    const int number = rest.U8();
    if (!hasSize) return {number, 0};
    rest.Seek(kSizeOffset);
    // Sizes come out even and rounded down: 1000 and 1050 both give 20. Less than 100 gives 0,
    // which stands for the default size.
    return {number, std::min(2 * (rest.U16() / kUnitsPerTwoPoints), kMaxPointSize)};
}

Align ReadJustification(ByteReader& rest) {
    enum { kCentered = 2, kRight = 3 };
    const int kind = rest.U8();
    // Every kind but these two becomes left alignment, for this line and for new ones.
    return {kind == kCentered ? Alignment::kCenter : kind == kRight ? Alignment::kRight : Alignment::kLeft, true, true};
}

std::optional<Element> ConvertWpVariableCode(int code, ByteReader& rest) {
    switch (code) {
        case kMargins:
            rest.Skip(kOldValuesSize);
            // Initializers in braces are evaluated from left to right, so the left margin is read
            // first. In the arguments of a function call the order would be open.
            return Margins{rest.U16() / kUnitsPerSixteenth, rest.U16() / kUnitsPerSixteenth};
        case kColor: rest.Skip(kOldValuesSize); return Color{rest.U8(), rest.U8(), rest.U8()};
        case kTabSet: return ReadTabSet(rest);
        case kJustification: return ReadJustification(rest);
        case kFont: return ReadFontChange(rest);
        case kDate: return DateCode{rest.FixedText(rest.Remaining())};
        default: return {};
    }
}

}  // namespace

std::optional<Element> TextParser::Next() {
    // The end code has been read by the time the loop stops, so Next must not be called again once
    // it has given nothing: it would read on behind the end.
    for (uint8_t code; !reader_.AtEnd() && (code = reader_.U8()) != kEndOfText;) {
        std::optional<Element> element;
        if (code < kFirstText) {
            element = ConvertWpControlCode(code);
        } else if (code <= kLastText) {
            element = static_cast<char>(code);
        } else if (code < kFirstFixedCode) {
            element = ConvertWpSingleByteCode(code);
        } else if (code <= kLastFixedCode) {
            // The size includes the code's byte, which is already read. The copy confines the
            // converter to this code's bytes, so the parser stands at the next code whatever the
            // converter reads.
            element = ConvertWpFixedCode(code, ByteReader(reader_.Bytes(kFixedCodeSizes[code - kFirstFixedCode] - 1)));
        } else if (code >= kFirstVariableCode) {
            const int subcode = reader_.U8();
            // The length comes with the code, so that even an unknown one can be passed over
            // whole.
            ByteReader rest(reader_.Bytes(reader_.U16()));
            element = ConvertWpVariableCode(code << 8 | subcode, rest);
            // Data too short for its code costs only that code. IsDamaged looks at the main
            // reader, which is still in order.
            if (!rest.Ok()) continue;
        }
        // Bytes that belong to no range, such as 0xC8, arrive here without an element and are
        // skipped singly. An element whose code the end of the text cut short is not handed out.
        if (element && reader_.Ok()) return element;
    }
    return {};
}

std::optional<Element> TextParser::ConvertWpSingleByteCode(uint8_t code) const {
    switch (code) {
        case kAlignRight: return Align{Alignment::kRight, true, false};
        case kCenter: return Align{Alignment::kCenter, true, false};
        case kEndAlignment:
        case kEndCentering: {
            // Looks ahead with a copy, so that the return itself is still there for Next. If one
            // follows, this line keeps its alignment and only new lines go back to the left;
            // otherwise the rest of this line does so at once.
            const bool endsLine = ByteReader(reader_).U8() == kHardReturn;
            return Align{Alignment::kLeft, !endsLine, endsLine};
        }
        case kReturnAtPageEnd: return Break::kLine;
        case kDeletableReturn: return Break::kSoftLine;
        case kDormantReturn: return '\n';
        case kHyphen:
        case kHyphenAtLineEnd:
        case kHyphenAtPageEnd: return '-';
        default: return {};
    }
}

// Each digit of the format stands for a part of the date or time, and other characters are copied.
// For 5 March 2024, "3 1, 4" gives "March 5, 2024". A "$" or "%" is not copied but sets the
// padding for the digits after it, until the next such sign: "1" gives "5", "$1" gives " 5" and
// "%1" gives "05".
std::string ExpandDateCode(std::string_view format, const DateTime& now) {
    // By the code's digit.
    constexpr std::string_view kParts[]{"p", "d", "b", "B", "Y", "y", "A", "H", "I", "M"};
    constexpr std::string_view kPaddedCodes = "178";
    constexpr int kFirstYear = 1900;
    // The C library counts months from 0 and years from 1900, so March 2024 is month 2 of year
    // 124.
    const std::tm time{.tm_min = now.minute,
                       .tm_hour = now.hour,
                       .tm_mday = now.day,
                       .tm_mon = now.month - 1,
                       .tm_year = now.year - kFirstYear,
                       .tm_wday = now.weekday};
    std::string text, padding;
    for (const char code : format) {
        if (code == '$' || code == '%') {
            padding = code == '$' ? " " : "0";
        } else if (!IsDigit(code)) {
            text += code;
        } else {
            // The inner call builds the pattern, "{:%B}" for the digit 3, and the outer one
            // applies it. The table has ten entries, so each digit finds one.
            std::string part = fmt::format(fmt::runtime(fmt::format("{{:%{}}}", kParts[code - '0'])), time);
            // Only the day and the two forms of the hour lose their zero; minutes keep it, so that
            // 9:05 does not become 9:5.
            if (Contains(kPaddedCodes, code) && part.starts_with('0')) part.replace(0, 1, padding);
            text += code == '0' ? ToLower(part) : part;
        }
    }
    return text;
}

}  // namespace wp
