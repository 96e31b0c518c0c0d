#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// As FromUtf8, and adds to `unheld` the offset in the result of each character that the set can neither hold nor spell,
// which is written as "?". Text that comes in whole (a paste, an import) goes on with it, and the user is told of them.
std::string FromUtf8(std::string_view utf8, std::vector<size_t>& unheld);

// The letter with the accent of a combining mark that follows it, where the set has that letter ("e" and U+0301 give
// "é"); else nothing.
std::optional<char> WithAccent(char letter, char32_t mark);

bool IsValidUtf8(std::string_view bytes);

// How the program reads a text that the user typed or pasted into a box.
enum class TextReading {
    kLiteral,  // as the characters it holds: Find, and Replace's replacement
    kRequest,  // in the request language, where "->", "*", "<=" and their like are signs of its own
    kPrompt,   // a prompt's wording, which is shown when the request runs and never searched
};

// Whether the UTF-8 text, once FromUtf8 has made it document text, would not say what the user wrote: it has a
// character that the set can neither hold nor spell (it would arrive as "?", which a search takes for any character),
// or, read as a request, one that the set spells with a sign of the request language ("→" is spelled "->", which
// assigns). Such a spelling is plain text only inside a word, between two characters of it, and outside braces:
// "co‑operate" is searched as "co-operate", while "Paris → Rome" and "−5" are misread. A spelled double quote ("″")
// is misread in a request and in a prompt's wording alike, since it would close the prompt that holds the text.
bool IsMisreadText(std::string_view utf8, TextReading reading);

// What a box says when it refuses such a text, whichever part of the program holds the box.
constexpr char kUnwritableText[] =
    "The text has characters that a Kavrel file cannot hold, so no document can contain them.";

// To and from the DOS character set, code page 437: one byte for one byte, with the nearest look-alike for a character
// that the other set lacks.
char OemToAnsi(char c);
char AnsiToOem(char c);
std::string OemToAnsi(std::string_view text);
std::string AnsiToOem(std::string_view text);
