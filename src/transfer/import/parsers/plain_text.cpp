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
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const char32_t unit = bigEndian ? bytes[0] << 8 | bytes[1] : GetU16(bytes.data());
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
        text += spelt.empty() ? ' ' : spelt.front();
    }
    return text;
}

}  // namespace

TextMark FindTextMark(std::string_view head) {
    if (head.starts_with(kUtf8Mark)) return {TextEncoding::kUtf8, kUtf8Mark.size()};
    if (head.starts_with(kLittleEndianMark)) return {TextEncoding::kUtf16Little, kLittleEndianMark.size()};
    if (head.starts_with(kBigEndianMark)) return {TextEncoding::kUtf16Big, kBigEndianMark.size()};
    return {};
}

TextEncoding EncodingOfUnmarked(std::string_view bytes) {
    if (IsAscii(bytes)) return TextEncoding::kAscii;
    return IsValidUtf8(bytes) ? TextEncoding::kUtf8 : TextEncoding::kLegacy;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding, LegacyCharset legacy, std::vector<size_t>& unheld,
                       Spelling spelling) {
    switch (encoding) {
        case TextEncoding::kUtf8: return DecodeUtf8(bytes, spelling, unheld);
        case TextEncoding::kUtf16Little:
        case TextEncoding::kUtf16Big:
            return DecodeUtf8(Utf16ToUtf8(bytes, encoding == TextEncoding::kUtf16Big), spelling, unheld);
        case TextEncoding::kLegacy:
            if (legacy == LegacyCharset::kDos) return OemToAnsi(bytes);
            break;
        default: break;
    }
    return std::string(bytes);
}

std::string DecodeImportText(std::string bytes, LegacyCharset legacy, Spelling spelling) {
    std::vector<size_t> unheld;
    return DecodeImportText(std::move(bytes), legacy, unheld, spelling);
}

std::string DecodeImportText(std::string bytes, LegacyCharset legacy, std::vector<size_t>& unheld, Spelling spelling) {
    const TextMark mark = FindTextMark(bytes);
    const TextEncoding encoding = mark.length > 0 ? mark.encoding : EncodingOfUnmarked(bytes);
    std::string text = encoding == TextEncoding::kAscii ? std::move(bytes)
                                                        : DecodeText(std::string_view(bytes).substr(mark.length),
                                                                     encoding, legacy, unheld, spelling);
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
    for (; !text.empty(); text.remove_prefix(std::max<size_t>(LineEndLength(text), 1))) line += std::max(text[0], ' ');
    return line;
}
