#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small operations on Windows-1252 text. None depends on the C library's locale.

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The no-break space, which Ctrl+Space types and text from word processors is full of: a search parts words at it as at
// a blank, but a line is never broken there.
constexpr char kNonBreakingBlank = '\xA0';

// The capital of every small letter of Windows-1252, each other byte itself: ß has none. Every case-blind comparison of
// the program pairs letters by this one table.
inline constexpr std::array<char, 256> rgCapitals = [] {
    constexpr int kCaseDistance = 'a' - 'A';
    constexpr int kAGrave = 0xC0, kThorn = 0xDE, kMultiplicationSign = 0xD7;
    std::array<char, 256> table{};
    for (int code = 0; code < 256; ++code) table[code] = static_cast<char>(code);
    const auto pair = [&](int capital, int small) { table[small] = static_cast<char>(capital); };
    for (int code = 'A'; code <= 'Z'; ++code) pair(code, code + kCaseDistance);
    for (int code = kAGrave; code <= kThorn; ++code) {
        if (code != kMultiplicationSign) pair(code, code + kCaseDistance);
    }
    pair(0x8A, 0x9A);  // S with caron
    pair(0x8C, 0x9C);  // OE
    pair(0x8E, 0x9E);  // Z with caron
    pair(0x9F, 0xFF);  // Y with diaeresis
    return table;
}();

// These know the accented letters.
bool IsLetter(char c);
char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
inline bool Contains(std::string_view text, char c) { return text.find(c) != text.npos; }

// Without the blanks and tabs at the ends.
std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

// Always one part more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The number that the text begins with, after blanks and a sign; 0 when there is none. Too large a one saturates.
int LeadingInt(std::string_view text);

// value * numerator / denominator, rounded half away from zero; 0 for a zero denominator.
int MulDiv(int value, int numerator, int denominator);
