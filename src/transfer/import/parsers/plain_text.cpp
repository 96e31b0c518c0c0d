/*
 * Turns the bytes of a text file into text in the program's own character set. Decode looks for
 * plain ASCII, then a byte-order mark, then valid UTF-8, and only then falls back on the legacy
 * set. UTF-16 goes by way of UTF-8, so that both kinds of Unicode end in DecodeUtf8. The smaller
 * functions deal with line ends and control characters in text already decoded.
 */
#include "transfer/import/parsers/plain_text.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/charset.h"
#include "base/utf8.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF", kLittleEndianMark = "\xFF\xFE", kBigEndianMark = "\xFE\xFF";

bool IsAscii(std::string_view bytes) {
    constexpr char kHighBit = '\x80';
    char all = 0;
    for (const char c : bytes) all |= c;
    return !(all & kHighBit);
}

// Our set has nothing beyond the basic plane, so a surrogate pair is one unknown character.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    constexpr char32_t kFirstHighSurrogate = 0xD800, kFirstLowSurrogate = 0xDC00, kLastSurrogate = 0xDFFF;
    constexpr char32_t kUnknown = 0xFFFD;  // which the set lacks, so that it is counted as such
    std::string utf8;
    // A single byte left over at the end is dropped.
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit = bigEndian ? bytes[0] << 8 | bytes[1] : GetU16(bytes.data());
        // The pair D83D DE00 gives one U+FFFD, from its first half; a low surrogate adds nothing.
        if (unit < kFirstHighSurrogate || unit > kLastSurrogate) AppendUtf8(utf8, unit);
        else if (unit < kFirstLowSurrogate) AppendUtf8(utf8, kUnknown);
    }
    return utf8;
}

std::string DecodeUtf8(std::string_view utf8, Spelling spelling, std::vector<size_t>& unheld) {
    if (spelling == Spelling::kFull) return FromUtf8(utf8, unheld);
    std::string text;
    while (!utf8.empty()) {
        const std::string spelt = Transliterate(TakeUtf8OrByte(utf8));
        if (spelt == "?") unheld.push_back(text.size());
        // Exactly one byte for each character, a blank where it has no spelling, so that columns
        // stay in line.
        text += spelt.empty() ? ' ' : spelt.front();
    }
    return text;
}

std::string Decode(std::string bytes, LegacyCharset legacy, Spelling spelling, std::vector<size_t>& unheld) {
    const std::string_view view = bytes;
    // The bytes of a mark all have the high bit set, so marked input cannot end here.
    if (IsAscii(view)) return bytes;
    if (view.starts_with(kUtf8Mark)) return DecodeUtf8(view.substr(kUtf8Mark.size()), spelling, unheld);
    if (view.starts_with(kLittleEndianMark) || view.starts_with(kBigEndianMark)) {
        const bool bigEndian = view.starts_with(kBigEndianMark);
        return DecodeUtf8(Utf16ToUtf8(view.substr(kBigEndianMark.size()), bigEndian), spelling, unheld);
    }
    // The whole input is tested: one invalid sequence sends all of it to the legacy set.
    if (IsValidUtf8(view)) return DecodeUtf8(view, spelling, unheld);
    if (legacy == LegacyCharset::kDos) return OemToAnsi(view);
    return bytes;
}

}  // namespace

std::string DecodeImportText(std::string bytes, LegacyCharset legacy, Spelling spelling) {
    std::vector<size_t> unheld;
    return DecodeImportText(std::move(bytes), legacy, unheld, spelling);
}

std::string DecodeImportText(std::string bytes, LegacyCharset legacy, std::vector<size_t>& unheld, Spelling spelling) {
    std::string text = Decode(std::move(bytes), legacy, spelling, unheld);
    if (text.ends_with(kEndOfFileMark)) text.pop_back();
    return text;
}

size_t SkipLineEnds(std::string_view text, size_t at) {
    while (at < text.size() && IsLineEndByte(text[at])) ++at;
    return at;
}

std::string WithoutControls(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // Stepping by the whole line end makes "A", CR, LF, "B" into "A B", with one blank and not
    // two.
    for (; !text.empty(); text.remove_prefix(std::max<size_t>(LineEndLength(text), 1))) line += std::max(text[0], ' ');
    return line;
}
