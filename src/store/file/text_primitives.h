#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The byte loops under searching, sorting and record I/O.

// Lower case to upper case, and control characters other than the blank-run escape to a blank.
inline constexpr std::array<char, 256> rgFoldTable = [] {
    constexpr int kCaseDistance = 'a' - 'A';
    constexpr std::string_view kUnfolded = "\xE6\xE7\xF0\xF7\xF8\xFE";
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool control = c > 0 && c < ' ' && c != '\x1B';
        const bool accented = c >= '\xE0' && kUnfolded.find(static_cast<char>(c)) == kUnfolded.npos;
        const bool lower = (c >= 'a' && c <= 'z') || accented;
        table[c] = static_cast<char>(control ? ' ' : lower ? c - kCaseDistance : c);
    }
    return table;
}();

constexpr char FoldChar(char c) { return rgFoldTable[c]; }

// The offset of the first occurrence of `pattern` in record text at or behind `from`, else npos. The count byte of a
// blank run never begins one. An empty pattern is never found.
size_t FindTextFolded(std::string_view text, std::string_view pattern, size_t from = 0);
size_t FindTextExact(std::string_view text, std::string_view pattern, size_t from = 0);

// XORs each byte with the low bits of its file address, the first having `address`. It is its own inverse.
void ScrambleBytes(std::span<char> bytes, uint32_t address);

// Replaces every byte b by table[b].
void TranslateBytes(const std::array<char, 256>& table, std::span<char> bytes);
