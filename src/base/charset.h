#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text inside the program is Windows-1252. These convert at its edges.

char32_t ToUnicode(char c);

// Nothing when the set lacks the character.
std::optional<char> FromUnicode(char32_t character);

// The character itself, else the nearest spelling that the set has ("o" for U+0151, "fi" for the ligature), else "?".
// Characters without a shape of their own, such as a byte-order mark, give nothing.
std::string Transliterate(char32_t character);

std::string ToUtf8(std::string_view text);

// Transliterates. Bytes that are not UTF-8 are taken as Windows-1252.
std::string FromUtf8(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// Whether the UTF-8 text has a character that the set can neither hold nor spell, so that FromUtf8 gives it as "?".
bool HasUnwritableCharacter(std::string_view utf8);

// To and from the DOS character set, code page 437: one byte for one byte, with the nearest look-alike for a character
// that the other set lacks.
char OemToAnsi(char c);
char AnsiToOem(char c);
std::string OemToAnsi(std::string_view text);
std::string AnsiToOem(std::string_view text);
