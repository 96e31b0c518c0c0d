/*
 * Encodes and decodes single UTF-8 characters of one to four bytes. The decoder refuses overlong
 * forms, surrogates and numbers above U+10FFFF. TakeUtf8OrByte builds on it and falls back to
 * ToUnicode for a byte that begins no character, so a loop over it always moves on.
 */
#include "base/utf8.h"

#include <bit>
#include <cstdint>

#include "base/charset.h"

namespace {

constexpr int kTrailBits = 6;
constexpr unsigned kTrailMark = 0x80, kTrailMask = 0x3F;
constexpr int kMaxLength = 4;
// Indexed by length, as is kLeadMark: the smallest character that needs so many bytes.
constexpr char32_t kFirstOfLength[kMaxLength + 1] = {0, 0, 0x80, 0x800, 0x10000};
constexpr unsigned kLeadMark[kMaxLength + 1] = {0, 0, 0xC0, 0xE0, 0xF0};

bool IsScalarValue(char32_t character) { return character < 0xD800 || (character > 0xDFFF && character <= 0x10FFFF); }

}  // namespace

void AppendUtf8(std::string& to, char32_t character) {
    int length = 1;
    while (length < kMaxLength && character >= kFirstOfLength[length + 1]) ++length;
    // U+20AC takes three bytes, so the shift starts at 12 and the bytes are E2, 82 and AC.
    int shift = (length - 1) * kTrailBits;
    to += static_cast<char>(kLeadMark[length] | character >> shift);
    while ((shift -= kTrailBits) >= 0) to += static_cast<char>(kTrailMark | (character >> shift & kTrailMask));
}

std::optional<char32_t> TakeUtf8(std::string_view& bytes) {
    if (bytes.empty()) return {};
    // The leading one bits of the first byte give the length. None means ASCII, and a single one
    // marks a trail byte, which cannot begin a character.
    const int marks = std::countl_one(uint8_t(bytes[0]));
    const size_t length = marks == 0 ? 1 : marks;
    if (marks == 1 || marks > kMaxLength || length > bytes.size()) return {};
    char32_t character = bytes[0] & ~kLeadMark[length];
    for (char trail : bytes.substr(1, length - 1)) {
        if ((trail & ~kTrailMask) != kTrailMark) return {};
        character = character << kTrailBits | (trail & kTrailMask);
    }
    // C0 80 would decode to 0, which fits in one byte, so it is refused as too long a form.
    if (character < kFirstOfLength[length] || !IsScalarValue(character)) return {};
    // Comes only after every check, so a failure leaves `bytes` untouched.
    bytes.remove_prefix(length);
    return character;
}

char32_t TakeUtf8OrByte(std::string_view& bytes) {
    if (const auto character = TakeUtf8(bytes)) return *character;
    const char byte = bytes.front();
    bytes.remove_prefix(1);
    return ToUnicode(byte);
}
