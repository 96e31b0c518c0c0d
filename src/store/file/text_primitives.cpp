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

// Whether every byte that folds to the folded byte differs from it in the case bit at most. Most letters do; blanks
// and a few letters (S with caron and its capital, Y with diaeresis and its capital) do not.
constexpr char kCaseBit = 'a' - 'A';
constexpr std::array<bool, 256> rgFoldsByCaseBit = [] {
    std::array<bool, 256> table{};
    table.fill(true);
    for (int c = 0; c < 256; ++c) {
        const auto folded = static_cast<uint8_t>(FoldChar(static_cast<char>(c)));
        if ((c | kCaseBit) != (folded | kCaseBit)) table[folded] = false;
    }
    return table;
}();

// Passes places where `first` does not stand with `last` that many bytes behind it, both folded.
size_t SkipToCandidate(std::string_view text, size_t from, char first, char last, size_t lastOffset) {
    if (!rgFoldsByCaseBit[first] || !rgFoldsByCaseBit[last]) return from;
    const auto holds = [&](size_t at, char c) { return (LoadByteBlock(&text[at]) | kCaseBit) == char(c | kCaseBit); };
    return FindInBlocks(from, text.size() - lastOffset,
                        [&](size_t at) { return holds(at, first) & holds(at + lastOffset, last); });
}

// Bytes that no other byte folds alike: digits, most punctuation, a field's character. Where one of them stands in a
// pattern, the text's byte must be that very byte, which is quicker to look for than two folded ones.
constexpr std::array<bool, 256> rgFoldsAlone = [] {
    std::array<int, 256> alike{};
    for (int c = 0; c < 256; ++c) ++alike[static_cast<uint8_t>(FoldChar(static_cast<char>(c)))];
    std::array<bool, 256> alone{};
    for (int c = 0; c < 256; ++c) alone[c] = alike[static_cast<uint8_t>(FoldChar(static_cast<char>(c)))] == 1;
    return alone;
}();

// The text has at least the pattern's size.
bool FoldsAlike(std::string_view text, std::string_view pattern) {
    for (size_t i = 0; i < pattern.size(); ++i)
        if (FoldChar(text[i]) != FoldChar(pattern[i])) return false;
    return true;
}

// The first place of the byte at or behind `from`, which lies inside the text; the text's size when there is none.
// The next field's character is seldom far, and over a short way this loop beats a call of memchr.
size_t FindByte(std::string_view text, size_t from, char c) {
    size_t at = FindInBlocks(from, text.size(), [&](size_t block) { return LoadByteBlock(&text[block]) == c; });
    while (at < text.size() && text[at] != c) ++at;
    return at;
}

// The candidates are the places of the pattern's byte at `anchor`, one of those that fold alone.
size_t FindAnchored(std::string_view text, std::string_view pattern, size_t from, size_t anchor) {
    const size_t last = text.size() - pattern.size();
    for (size_t at = from; at <= last; ++at) {
        const size_t found = FindByte(text, at + anchor, pattern[anchor]);
        if (found - anchor > last) break;
        at = found - anchor;
        // Most candidates differ at once: a test of their own keeps them from cutting the comparison loop short.
        if (FoldChar(text[at]) != FoldChar(pattern.front())) continue;
        if (FoldsAlike(text.substr(at, pattern.size()), pattern) && !IsBlankCount(text, at)) return at;
    }
    return text.npos;
}

}  // namespace

size_t FindTextFolded(std::string_view text, std::string_view pattern, size_t from) {
    if (pattern.empty() || pattern.size() > text.size()) return text.npos;
    for (size_t anchor = pattern.size(); anchor-- > 0;)
        if (rgFoldsAlone[pattern[anchor]]) return FindAnchored(text, pattern, from, anchor);
    const char first = FoldChar(pattern.front()), last = FoldChar(pattern.back());
    const size_t lastOffset = pattern.size() - 1;
    for (size_t at = from;; ++at) {
        at = SkipToCandidate(text, at, first, last, lastOffset);
        if (at >= text.size() - lastOffset) return text.npos;
        if ((FoldChar(text[at]) ^ first) | (FoldChar(text[at + lastOffset]) ^ last)) continue;
        if (FoldsAlike(text.substr(at, pattern.size()), pattern) && !IsBlankCount(text, at)) return at;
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
