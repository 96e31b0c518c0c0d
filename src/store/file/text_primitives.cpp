#include "store/file/text_primitives.h"

#include <algorithm>

#include "base/byte_block.h"
#include "store/file/record.h"

namespace {

// An escape can be the count of the escape before it, so it takes an odd number of them to make a count.
bool IsBlankCount(std::string_view text, size_t at) {
    size_t escapes = 0;
    while (escapes < at && text[at - escapes - 1] == kBlankRunEscape) ++escapes;
    return escapes % 2 == 1;
}

// Passes places where `first` does not stand with `last` that many bytes behind it. Characters that fold alike differ
// in the case bit only, unless they are blanks.
size_t SkipToCandidate(std::string_view text, size_t from, char first, char last, size_t lastOffset) {
    constexpr char kCaseBit = 'a' - 'A';
    if (first == ' ' || last == ' ') return from;
    const auto holds = [&](size_t at, char c) { return (LoadByteBlock(&text[at]) | kCaseBit) == char(c | kCaseBit); };
    return FindInBlocks(from, text.size() - lastOffset,
                        [&](size_t at) { return holds(at, first) & holds(at + lastOffset, last); });
}

}  // namespace

size_t FindTextFolded(std::string_view text, std::string_view pattern, size_t from) {
    if (pattern.empty() || pattern.size() > text.size()) return text.npos;
    const char first = FoldChar(pattern.front()), last = FoldChar(pattern.back());
    const size_t lastOffset = pattern.size() - 1;
    for (size_t at = from;; ++at) {
        at = SkipToCandidate(text, at, first, last, lastOffset);
        if (at >= text.size() - lastOffset) return text.npos;
        if ((FoldChar(text[at]) ^ first) | (FoldChar(text[at + lastOffset]) ^ last)) continue;
        if (std::ranges::equal(text.substr(at, pattern.size()), pattern, {}, FoldChar, FoldChar) &&
            !IsBlankCount(text, at))
            return at;
    }
}

size_t FindTextExact(std::string_view text, std::string_view pattern, size_t from) {
    if (pattern.empty()) return text.npos;
    size_t at = text.find(pattern, from);
    while (at != text.npos && IsBlankCount(text, at)) at = text.find(pattern, at + 1);
    return at;
}

void ScrambleBytes(std::span<char> bytes, uint32_t address) {
    auto key = static_cast<char>(address);
    for (char& byte : bytes) byte ^= key++;
}

void TranslateBytes(const std::array<char, 256>& table, std::span<char> bytes) {
    for (char& byte : bytes) byte = table[byte];
}
