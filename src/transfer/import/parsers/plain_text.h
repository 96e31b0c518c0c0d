#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the readers of text files share.

constexpr char kEndOfFileMark = 26;

enum class LegacyCharset { kDos, kWindows };

// What becomes of a character that can only be spelt with several, or with none.
enum class Spelling { kFull, kOneColumn };

// Input with a byte-order mark, or that is valid UTF-8, is Unicode; anything else is in the legacy set. An end-of-file
// mark at the very end is dropped.
std::string DecodeImportText(std::string bytes, LegacyCharset legacy, Spelling spelling = Spelling::kFull);

// As above, and adds to `unheld` the offset in the text of each character that the set can neither hold nor spell,
// which the text has as "?", so that the import can say where they went.
std::string DecodeImportText(std::string bytes, LegacyCharset legacy, std::vector<size_t>& unheld,
                             Spelling spelling = Spelling::kFull);

constexpr bool IsLineEndByte(char c) { return c == '\r' || c == '\n'; }

// Of the line end that the text begins with: CR LF, LF CR, or one of the two alone. 0 when there is none.
constexpr size_t LineEndLength(std::string_view text) {
    if (text.empty() || !IsLineEndByte(text[0])) return 0;
    return text.size() > 1 && IsLineEndByte(text[1]) && text[1] != text[0] ? 2 : 1;
}

// The position of the first byte from `at` on that is no line end.
size_t SkipLineEnds(std::string_view text, size_t at);

// As one line: each line end and every other control character becomes a blank.
std::string WithoutControls(std::string_view text);
