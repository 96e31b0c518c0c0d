/*
 * Changes case, compares, trims, splits and replaces in one-byte text, and does whole-number
 * arithmetic that saturates instead of overflowing. Both directions of case come from rgCapitals,
 * the small letters being derived from it at compile time, so conversions and comparisons cannot
 * disagree. Trim and TrimRight return views into the caller's text, which must outlive them; Split
 * and ReplaceAll return copies.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

constexpr std::string_view kBlanks = " \t";

// The small letter of each capital, the other way through the one table.
constexpr std::array<char, 256> rgSmallLetters = [] {
    std::array<char, 256> table{};
    // Each byte first stands for itself, so those without a capital keep their value. The second
    // pass then turns the pairs round: 0x9A has the capital 0x8A, so entry 0x8A becomes 0x9A.
    for (int code = 0; code < 256; ++code) table[code] = static_cast<char>(code);
    for (int code = 0; code < 256; ++code) {
        if (rgCapitals[code] != static_cast<char>(code)) table[uint8_t(rgCapitals[code])] = static_cast<char>(code);
    }
    return table;
}();

std::string Translated(std::string_view text, const std::array<char, 256>& table) {
    std::string result(text);
    for (char& c : result) c = table[uint8_t(c)];
    return result;
}

int Saturated(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

bool IsLetter(char c) {
    constexpr char kSharpS = '\xDF';
    // A letter is a byte that changes with case. ß has no capital in the set and would fail that
    // test, so it is named.
    return ToUpper(c) != ToLower(c) || c == kSharpS;
}

char ToUpper(char c) { return rgCapitals[uint8_t(c)]; }
char ToLower(char c) { return rgSmallLetters[uint8_t(c)]; }
std::string ToUpper(std::string_view text) { return Translated(text, rgCapitals); }
std::string ToLower(std::string_view text) { return Translated(text, rgSmallLetters); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix is compared whole and fails by its length.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    // In text of blanks alone nothing is found, and the minimum turns npos into the full length.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return TrimRight(text);
}

// When there are only blanks, npos + 1 wraps to 0 and the result is empty.
std::string_view TrimRight(std::string_view text) { return text.substr(0, text.find_last_not_of(kBlanks) + 1); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Neighbouring separators give an empty part: "a;;b" becomes "a", "" and "b". Empty text gives
    // one empty part.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    parts.emplace_back(text);
    return parts;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at once again and again without moving on, so it leaves the
    // text as it is. Inserted text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

int LeadingInt(std::string_view text) {
    text = Trim(text);
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    for (char c : text) {
        if (!IsDigit(c)) break;
        // The sign goes in with each digit, so that INT_MIN can be reached exactly. Saturating at
        // each step keeps the next product within 64 bits.
        value = Saturated(int64_t{value} * 10 + sign * (c - '0'));
    }
    return value;
}

int MulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) return 0;
    const int64_t product = int64_t{value} * numerator;
    const int64_t divisor = std::abs(int64_t{denominator});
    // Half the divisor is added to the magnitude and the sign is put back afterwards: for -5 * 1 /
    // 2 this is (5 + 1) / 2 = 3, so the result is -3.
    const int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
    return Saturated((product < 0) == (denominator < 0) ? magnitude : -magnitude);
}
