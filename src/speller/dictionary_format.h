#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The main dictionary, dict.D, has a block for each pair of first letters, which holds the rest of its words. dict.I
// says where the blocks lie: an array of offsets, one of sizes and one of break offsets.
namespace dict {

constexpr size_t kLongestWord = 25;
constexpr size_t kCellLetters = 2;  // shorter words are only in the word lists
constexpr int kRadix = 28;
constexpr int kCells = kRadix * kRadix;
constexpr char kBreakLetter = 'n';  // the words with this third letter or a later one begin at the break offset

// A block is groups of words. A group is a tree of letters, written depth first:
//   1 to 28     a letter
//   29 to 224   kRadix * level + letter: a branch of that level, which goes on from where its first branch began
//   225 to 253  kEndLevel * kRadix + letter: the word's last letter
constexpr int kDeepestLevel = 7;
constexpr int kEndLevel = 8;
constexpr char kEndOfWord = '\xFE';
constexpr char kGroupStart = '\xFF';

constexpr int kApostropheCode = 27;

constexpr int LetterCode(char c) { return c == '\'' ? kApostropheCode : c - 'a' + 1; }

constexpr char LetterOf(char code) {
    const int letter = (code - 1) % kRadix + 1;
    return letter == kApostropheCode ? '\'' : static_cast<char>('a' + letter - 1);
}

// Nothing for characters that no word begins with.
constexpr std::optional<int> CellOf(char first, char second) {
    const int row = LetterCode(first) - 1, column = LetterCode(second);
    if (row < 0 || row >= kRadix || column < 0 || column >= kRadix) return std::nullopt;
    return row * kRadix + column;
}

// Calls `visit` with each word of a range that begins at a group, without its first two letters, until it returns
// false. With a `sought` word, groups whose shared letters differ from it are passed over.
template <class Visit>
void ScanBlock(std::string_view range, std::optional<std::string_view> sought, Visit visit) {
    std::string word;
    std::array<size_t, kDeepestLevel + 1> branchPoints{};
    int level = 0;
    bool comparing = bool(sought), ended = false;
    for (size_t at = 1; at < range.size(); ++at) {
        const char code = range[at];
        const int codeLevel = (code - 1) / kRadix;
        if (code == kGroupStart || (codeLevel == 0 && ended)) {
            word.clear();
            level = 0;
        }
        ended = codeLevel >= kEndLevel && code != kGroupStart;
        if (code == kGroupStart) {
            comparing = bool(sought);
        } else if (ended) {
            if (code != kEndOfWord) word += LetterOf(code);
            if (!word.empty() && !visit(std::string_view(word))) return;
        } else if (codeLevel > 0) {
            if (codeLevel > level) branchPoints[codeLevel] = word.size();
            word.resize(std::min(word.size(), branchPoints[codeLevel]));
            word += LetterOf(code);
            level = codeLevel;
            comparing = false;
        } else if (comparing && (word.size() >= sought->size() || (*sought)[word.size()] != LetterOf(code))) {
            at = std::min(range.find(kGroupStart, at), range.size()) - 1;
        } else {
            word += LetterOf(code);
        }
    }
}

// How a word in lower case stands in dict.APP and dict.u. The capital marks where the entry begins.
inline std::string ListEntry(std::string_view word) {
    std::string entry = std::string(word) + ',';
    char& first = entry[entry.front() == '\''];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    return entry;
}

}  // namespace dict
