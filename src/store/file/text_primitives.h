#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/text.h"

// The byte loops under searching, sorting and record I/O.

// Small letters to their capitals, and control characters other than the blank-run escape to a blank.
inline constexpr std::array<char, 256> rgFoldTable = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool control = c > 0 && c < ' ' && c != '\x1B';
        table[c] = control ? ' ' : rgCapitals[c];
    }
    return table;
}();

constexpr char FoldChar(char c) { return rgFoldTable[c]; }

// How a byte bounds a word beside it. Blanks and codes do so on both sides, and so does some punctuation: the ASCII
// marks, and the typographic ones of Windows-1252 as their ASCII counterparts do. Opening marks that have no ASCII
// form (inverted marks, low quotation marks) bound on both sides too; they stand only at the edges of words.
enum WordBound : uint8_t {
    kWordMayFollow = 1,   // a word may begin right behind it
    kWordMayPrecede = 2,  // a word may end right before it
    kJoinsNumbers = 4,    // though not when a digit follows: a minus sign or a range of numbers
};

inline constexpr std::array<uint8_t, 256> rgWordBounds = [] {
    constexpr uint8_t kBoth = kWordMayFollow | kWordMayPrecede;
    std::array<uint8_t, 256> table{};
    for (int c = 0; c <= ' '; ++c) table[c] = kBoth;
    const auto mark = [&](std::string_view marks, uint8_t bound) {
        for (const char c : marks) table[uint8_t(c)] = bound;
    };
    mark(".,;:!?]})'", kWordMayPrecede);
    mark("[{(", kWordMayFollow);
    mark("\"", kBoth);
    mark("-", kBoth | kJoinsNumbers);
    mark("\x85\x92", kWordMayPrecede);                    // ellipsis, closing single quote (the apostrophe)
    mark("\x82\x84\x8B\x91\x93\x94\x9B\xAB\xBB", kBoth);  // quotation marks and guillemets
    mark("\x95\xA0\xA1\xBF", kBoth);                      // bullet, no-break space, inverted marks
    mark("\x96\x97", kBoth | kJoinsNumbers);              // en and em dash
    return table;
}();

// The offset of the first occurrence of `pattern` in record text at or behind `from`, else npos. The count byte of a
// blank run never begins one. An empty pattern is never found.
size_t FindTextFolded(std::string_view text, std::string_view pattern, size_t from = 0);
size_t FindTextExact(std::string_view text, std::string_view pattern, size_t from = 0);

// XORs each byte with the low bits of its file address, the first having `address`. It is its own inverse.
void ScrambleBytes(std::span<char> bytes, uint32_t address);

// Replaces every byte b by table[b].
void TranslateBytes(const std::array<char, 256>& table, std::span<char> bytes);
