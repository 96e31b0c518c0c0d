#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/byte_block.h"
#include "search/engine/term.h"
#include "store/file/record.h"

// The engine works on plain text: record text with its blank codes written out. Lines still end in kLineEnd, so an
// offset into a line is a column. Positions run up to the text's size, which also stands for "not there".
namespace search {

constexpr char kValueEnd = ']';

void ExpandRecordText(std::string& to, std::string_view recordText);

// The same when the first `codeFreeLength` bytes are known to hold no blank code.
void ExpandRecordText(std::string& to, std::string_view recordText, size_t codeFreeLength);

// Where a position of the plain text lies in the record text that it came from, and back.
size_t ToRecordOffset(std::string_view recordText, size_t plainOffset);
size_t ToPlainOffset(std::string_view recordText, size_t recordOffset);

// A blank or a line end.
constexpr bool IsSpace(char c) { return c <= ' '; }

// 0 behind the end.
constexpr char CharAt(std::string_view text, size_t at) { return at < text.size() ? text[at] : '\0'; }

constexpr size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

constexpr size_t SkipBlanksInLine(std::string_view text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// To just behind the last character before `at` that is no space.
constexpr size_t SkipBlanksBack(std::string_view text, size_t at) {
    while (at > 0 && IsSpace(text[at - 1])) --at;
    return at;
}

constexpr size_t WordEnd(std::string_view text, size_t at) {
    while (at < text.size() && !IsSpace(text[at])) ++at;
    return at;
}

constexpr size_t WordStart(std::string_view text, size_t at) {
    while (at > 0 && !IsSpace(text[at - 1])) --at;
    return at;
}

constexpr size_t EndOfLine(std::string_view text, size_t at) { return std::min(text.find(kLineEnd, at), text.size()); }

constexpr size_t StartOfLine(std::string_view text, size_t at) {
    while (at > 0 && text[at - 1] != kLineEnd) --at;
    return at;
}

// The next "]" or line end. Every value of a field is read up to it.
inline size_t FindPhraseEnd(std::string_view text, size_t at) {
    at = FindInBlocks(at, text.size(), [&](size_t block) {
        const ByteBlock bytes = LoadByteBlock(&text[block]);
        return (bytes == kValueEnd) | (bytes == kLineEnd);
    });
    while (at < text.size() && text[at] != kValueEnd && text[at] != kLineEnd) ++at;
    return at;
}

// Without the spaces at its ends.
constexpr Extent TrimExtent(std::string_view text, Extent extent) {
    while (extent.start < extent.end && IsSpace(text[extent.start])) ++extent.start;
    while (extent.end > extent.start && IsSpace(text[extent.end - 1])) --extent.end;
    return extent;
}

// The value of a term whose hit ends at `at`. It never leaves the field or the line.
Extent TermValueStart(std::string_view text, size_t at, FieldMode mode);

// Reads the digits at `at`, but no more than `maxDigits`, and moves past them. A huge number saturates.
int ReadDigits(std::string_view text, size_t& at, size_t maxDigits = std::string_view::npos);

}  // namespace search
