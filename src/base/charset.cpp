/*
 * Converts one-byte Windows-1252 text to and from Unicode, UTF-8 and the DOS set, by constant
 * tables and without shared state. Text coming in as UTF-8 is decoded one character at a time:
 * FromUtf8 first looks for the character in the set, then tries to join a combining mark to the
 * letter before it, and last takes a spelling from Transliterate. Going out cannot fail, since
 * each byte stands for some character. IsMisreadText walks through the same decoding and spelling
 * beforehand, to tell whether the spellings would change what the text means.
 */
#include "base/charset.h"

#include <algorithm>
#include <cstdint>

#include "base/byte_block.h"
#include "base/text.h"
#include "base/utf8.h"

namespace {

// Below 0x80 and from 0xA0 to 0xFF a byte and its Unicode character have the same number, so only
// the 32 codes between them need a table.
constexpr char32_t kFirstHigh = 0x80, kFirstLatin1 = 0xA0, kLastLatin1 = 0xFF;

// Where Windows-1252 differs from Latin-1. Its five unused codes stand for themselves, so they survive a round trip.
constexpr char32_t kHighCharacters[kFirstLatin1 - kFirstHigh] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Indexed by the byte less 0x80; lower bytes are the same in both sets. Several entries share a
// value, so a text turned one way and back may differ from what it was.
constexpr uint8_t kHighOemToAnsi[] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6,
    0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 0x50, 0x83, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1,
    0xAA, 0xBA, 0xBF, 0xAC, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB, 0x23, 0x23, 0x23, 0x7C, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B,
    0x2B, 0x7C, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B,
    0x2B, 0x3D, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x23, 0x23, 0x23, 0x23,
    0x23, 0x61, 0xDF, 0x47, 0x70, 0x53, 0x73, 0xB5, 0x74, 0x46, 0x54, 0x4F, 0x64, 0x38, 0x66, 0x65, 0x6E, 0x3D, 0xB1,
    0x3E, 0x3C, 0x28, 0x29, 0xF7, 0x7E, 0xB0, 0xB7, 0xB7, 0x76, 0x6E, 0xB2, 0x95, 0xA0,
};

constexpr uint8_t kHighAnsiToOem[] = {
    0x45, 0x5F, 0x2C, 0x9F, 0x22, 0x2E, 0x2B, 0x2B, 0x5E, 0x25, 0x53, 0x3C, 0x4F, 0x5F, 0x5A, 0x5F, 0x5F, 0x27, 0x27,
    0x22, 0x22, 0xF9, 0x2D, 0x2D, 0x7E, 0x54, 0x73, 0x3E, 0x6F, 0x5F, 0x7A, 0x59, 0xFF, 0xAD, 0x9B, 0x9C, 0x24, 0x9D,
    0x7C, 0x53, 0x22, 0x63, 0xA6, 0xAE, 0xAA, 0x2D, 0x72, 0x5F, 0xF8, 0xF1, 0xFD, 0x33, 0x27, 0xE6, 0x50, 0xFA, 0x2C,
    0x31, 0xA7, 0xAF, 0xAC, 0xAB, 0x5F, 0xA8, 0x41, 0x41, 0x41, 0x41, 0x8E, 0x8F, 0x92, 0x80, 0x45, 0x90, 0x45, 0x45,
    0x49, 0x49, 0x49, 0x49, 0x44, 0xA5, 0x4F, 0x4F, 0x4F, 0x4F, 0x99, 0x78, 0x4F, 0x55, 0x55, 0x55, 0x9A, 0x59, 0x5F,
    0xE1, 0x85, 0xA0, 0x83, 0x61, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B, 0x64, 0xA4,
    0x95, 0xA2, 0x93, 0x6F, 0x94, 0xF6, 0x6F, 0x97, 0xA3, 0x96, 0x81, 0x79, 0x5F, 0x98,
};

// The plain letters under the accented ones of two blocks.
struct LetterBlock {
    // The character for which the first letter stands. The others follow by offset: U+0151 less
    // 0x0100 is 81, where the string has "o".
    char32_t first;
    // One byte for each character with no gaps, since a byte added or left out would shift the
    // answer for all that follow. A place whose character has no plain letter is held by "?".
    std::string_view letters;
};

// Searched after kSpellings, so U+0132 comes out as "IJ" and the letter in its place here only
// keeps the later offsets right.
constexpr LetterBlock kLetterBlocks[] = {
    {0x0100,
     "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSs"
     "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    {0x1E00,
     "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMmMmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRr"
     "SsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVvWwWwWwWwWwXxXxYyZzZzZzhtwyas????AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
     "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy"},
};

// One text for all characters from first to last, both included. The text is in Windows-1252, and
// an empty one drops the character. The first match wins, so an entry inside a wider range must
// stand before it: U+2550 gives "=" only because it precedes the range from U+250C to U+256C,
// which gives "+".
struct Spelling {
    char32_t first, last;
    const char* text;
};

// clang-format off
constexpr Spelling kSpellings[] = {
    // Letters and ligatures
    {0x0132, 0x0132, "IJ"},  {0x0133, 0x0133, "ij"},  {0x01A0, 0x01A0, "O"},    {0x01A1, 0x01A1, "o"},
    {0x01AF, 0x01AF, "U"},   {0x01B0, 0x01B0, "u"},   {0x0218, 0x0218, "S"},    {0x0219, 0x0219, "s"},
    {0x021A, 0x021A, "T"},   {0x021B, 0x021B, "t"},   {0x03BC, 0x03BC, "\xB5"}, {0x1E9E, 0x1E9E, "SS"},
    {0xFB00, 0xFB00, "ff"},  {0xFB01, 0xFB01, "fi"},  {0xFB02, 0xFB02, "fl"},   {0xFB03, 0xFB03, "ffi"},
    {0xFB04, 0xFB04, "ffl"}, {0xFB05, 0xFB06, "st"},
    // Blanks and breaks
    {0x2000, 0x200A, " "},   {0x2028, 0x2029, " "},   {0x202F, 0x202F, " "},    {0x205F, 0x205F, " "},
    {0x3000, 0x3000, " "},
    // Without a shape: combining marks, joiners, direction marks, variation selectors and the byte-order mark
    {0x0300, 0x036F, ""},    {0x200B, 0x200F, ""},    {0x202A, 0x202E, ""},     {0x2060, 0x206F, ""},
    {0xFE00, 0xFE0F, ""},    {0xFEFF, 0xFEFF, ""},
    // Punctuation and signs
    {0x02BB, 0x02BC, "'"},   {0x2010, 0x2012, "-"},   {0x2015, 0x2015, "\x97"}, {0x201B, 0x201B, "'"},
    {0x201F, 0x201F, "\""},  {0x2032, 0x2032, "'"},   {0x2033, 0x2033, "\""},   {0x2044, 0x2044, "/"},
    {0x2116, 0x2116, "No"},  {0x2190, 0x2190, "<-"},  {0x2192, 0x2192, "->"},   {0x2212, 0x2212, "-"},
    {0x2215, 0x2215, "/"},   {0x2217, 0x2217, "*"},   {0x2219, 0x2219, "\xB7"}, {0x2248, 0x2248, "~"},
    {0x2260, 0x2260, "<>"},  {0x2264, 0x2264, "<="},  {0x2265, 0x2265, ">="},   {0x25AA, 0x25AA, "\x95"},
    {0x25CF, 0x25CF, "\x95"}, {0x25E6, 0x25E6, "\x95"},
    // Box drawing
    {0x2500, 0x2501, "-"},   {0x2502, 0x2503, "|"},   {0x2550, 0x2550, "="},    {0x2551, 0x2551, "|"},
    {0x250C, 0x256C, "+"},
};
// clang-format on

// Some systems write an accented letter as the plain one and a combining mark.
struct Accent {
    char32_t mark;
    std::string_view plain;
    // Runs parallel to the plain letters, so both need the same length and order. Each character
    // here must be in Windows-1252, or WithAccent finds the letter and still gives nothing.
    std::u32string_view accented;
};

constexpr Accent kAccents[] = {
    {0x0300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},
    {0x0301, "AEIOUYaeiouy", U"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, "AEIOUaeiou", U"ÂÊÎÔÛâêîôû"},
    {0x0303, "ANOano", U"ÃÑÕãñõ"},
    {0x0308, "AEIOUYaeiouy", U"ÄËÏÖÜŸäëïöüÿ"},
    {0x030A, "Aa", U"Åå"},
    {0x030C, "SZsz", U"ŠŽšž"},
    {0x0327, "Cc", U"Çç"},
};

// The bytes that the request language gives a meaning to: groups, phrases, wildcards, field marks, operators and the
// quotes of a group's literal.
constexpr char kGroupStart = '{', kGroupEnd = '}';
constexpr char kPromptQuote = '"';  // a prompt is written ""wording]default"
constexpr std::string_view kRequestSigns = "{}[]*?:<=>+-/\\\"'";

// High bytes count as parts of a word, so "é" does; blanks, control codes and the signs of the
// request language do not.
bool IsWordByte(char c) { return static_cast<unsigned char>(c) > ' ' && kRequestSigns.find(c) == kRequestSigns.npos; }

std::string EachConverted(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

}  // namespace

// For "e" and U+0301 the plain letter is found at index 7, where the accented string has "é",
// which becomes the byte 0xE9. A mark outside the table, or a letter that does not take the mark,
// gives nothing.
std::optional<char> WithAccent(char letter, char32_t mark) {
    for (const Accent& accent : kAccents) {
        const size_t index = accent.mark == mark ? accent.plain.find(letter) : accent.plain.npos;
        if (index != accent.plain.npos) return FromUnicode(accent.accented[index]);
    }
    return {};
}

// Relies on char being unsigned: a negative value would turn into a huge character number instead
// of one from 0x80 to 0xFF.
char32_t ToUnicode(char c) { return c >= kFirstHigh && c < kFirstLatin1 ? kHighCharacters[c - kFirstHigh] : c; }

std::optional<char> FromUnicode(char32_t character) {
    if (character < kFirstHigh || (character >= kFirstLatin1 && character <= kLastLatin1)) return char(character);
    // Characters from U+0080 to U+009F come here too. The five that the table holds as themselves
    // are found; the others, such as U+0080, are not in the set.
    const auto found = std::ranges::find(kHighCharacters, character);
    if (found == std::end(kHighCharacters)) return {};
    // The place in the table gives the byte: U+2026 is at index 5, so it becomes 0x85.
    return char(kFirstHigh + (found - kHighCharacters));
}

// Goes from the exact to the approximate: the set itself, then the listed spellings, then the
// plain letters.
std::string Transliterate(char32_t character) {
    if (const auto own = FromUnicode(character)) return {*own};
    for (const Spelling& spelling : kSpellings) {
        if (character >= spelling.first && character <= spelling.last) return spelling.text;
    }
    for (const auto& [first, letters] : kLetterBlocks) {
        if (character >= first && character - first < letters.size()) return {letters[character - first]};
    }
    return "?";
}

std::string ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t at = 0;;) {
        // A run of ASCII stays as it is.
        size_t end = FindInBlocks(at, text.size(), [&](size_t block) { return LoadByteBlock(&text[block]) >= 0x80; });
        while (end < text.size() && text[end] < kFirstHigh) ++end;
        // The block search leaves fewer than sixteen bytes to the plain loop after it, so `end` is
        // now at the first high byte or at the end of the text.
        utf8.append(text.substr(at, end - at));
        if (end == text.size()) return utf8;
        AppendUtf8(utf8, ToUnicode(text[end]));
        at = end + 1;
    }
}

std::string FromUtf8(std::string_view utf8) {
    std::vector<size_t> unheld;
    return FromUtf8(utf8, unheld);
}

std::string FromUtf8(std::string_view utf8, std::vector<size_t>& unheld) {
    std::string text;
    // Enough for the whole result, since no character is spelled with more bytes than it has in
    // UTF-8: "ffi" is three for three.
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t character = TakeUtf8OrByte(utf8);
        if (const auto own = FromUnicode(character)) {
            text += *own;
        } else if (const auto accented = WithAccent(text.empty() ? ' ' : text.back(), character)) {
            // Replaces the plain letter, so the length and the offsets already in `unheld` stay
            // right. Empty text has no last letter to read; the blank passed in its place takes no
            // accent.
            text.back() = *accented;
        } else {
            const std::string spelling = Transliterate(character);
            // A question mark in the text itself is in the set and went through the first branch,
            // so this one always means a failure. The offset is taken before the "?" is appended
            // and so points at it.
            if (spelling == "?") unheld.push_back(text.size());
            text += spelling;
        }
    }
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    while (TakeUtf8(bytes)) continue;
    // TakeUtf8 leaves malformed bytes where they are, so whatever remains is where decoding
    // stopped. Empty text is valid.
    return bytes.empty();
}

bool IsMisreadText(std::string_view utf8, TextReading reading) {
    // Decoded in full first, because the test for a spelling inside a word looks one character
    // ahead.
    std::u32string characters;
    while (!utf8.empty()) characters += TakeUtf8OrByte(utf8);
    // How many groups are open. A closing brace without an opening one is not counted, which keeps
    // the unsigned number from wrapping.
    size_t braces = 0;
    std::string text;  // as it will be read, up to the character at hand
    for (size_t i = 0; i < characters.size(); ++i) {
        // A character that the set holds is never a misreading, even if it is a request sign; only
        // spelled ones are judged below.
        if (const auto own = FromUnicode(characters[i])) {
            if (*own == kGroupStart) ++braces;
            if (*own == kGroupEnd && braces > 0) --braces;
            text += *own;
            continue;
        }
        const std::string spelling = Transliterate(characters[i]);
        // A request may put the text between the quotes of a prompt, which a spelled quote would close, so that the
        // rest of it became request syntax. A prompt's wording is shown and never searched: nothing else misreads it.
        if (reading != TextReading::kLiteral && Contains(spelling, kPromptQuote)) return true;
        if (reading == TextReading::kPrompt) continue;
        if (spelling == "?") return true;
        if (reading == TextReading::kRequest && spelling.find_first_of(kRequestSigns) != spelling.npos) {
            // At the end of the text, or before a character that is spelled with nothing, this is
            // empty, and the sign then does not count as inside a word.
            const std::string next = i + 1 < characters.size() ? Transliterate(characters[i + 1]) : "";
            // In "co‑operate" the hyphen U+2011 becomes "-" with "o" on both sides, so it passes.
            // The arrow in "Paris → Rome" follows a blank, so it is a misreading.
            const bool insideWord =
                braces == 0 && !text.empty() && IsWordByte(text.back()) && !next.empty() && IsWordByte(next.front());
            if (!insideWord) return true;
        }
        text += spelling;
    }
    return false;
}

char OemToAnsi(char c) { return c < kFirstHigh ? c : char(kHighOemToAnsi[c - kFirstHigh]); }
char AnsiToOem(char c) { return c < kFirstHigh ? c : char(kHighAnsiToOem[c - kFirstHigh]); }
// The name also fits this function, but the parameter's type picks the overload for a single char,
// so it does not call itself.
std::string OemToAnsi(std::string_view text) { return EachConverted(text, OemToAnsi); }
std::string AnsiToOem(std::string_view text) { return EachConverted(text, AnsiToOem); }
