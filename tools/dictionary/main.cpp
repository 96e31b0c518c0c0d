// make-dictionary WORDS DIR: builds the spelling library's files from a list of words, one a line.

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>

#include "base/bytes.h"
#include "base/path.h"
#include "base/text.h"
#include "speller/dictionary_format.h"

namespace {

// A look-up passes over whole groups but reads through the one that it enters.
constexpr size_t kLargestGroup = 48;

constexpr const char* kApplicationWords[] = {"kavrel", "hypertext", "undelete", "dbase", "rtf"};

// In order, each without its first two letters.
using Words = std::span<const std::string>;

size_t SharedLength(Words words) {
    return std::ranges::mismatch(words.front(), words.back()).in1 - words.front().begin();
}

// The runs of words that agree in the letter at `position`. A word that ends before it is a run of its own.
std::vector<Words> SplitAt(Words words, size_t position) {
    std::vector<Words> runs;
    while (!words.empty()) {
        const auto differs = [&](const std::string& word) { return word[position] != words.front()[position]; };
        runs.push_back(words.first(std::ranges::find_if(words, differs) - words.begin()));
        words = words.subspan(runs.back().size());
    }
    return runs;
}

char Code(int level, char letter) { return static_cast<char>(level * dict::kRadix + dict::LetterCode(letter)); }

// Appends the tree of words whose first `written` letters have been written. False when it has too many levels.
bool AppendTree(std::string& block, Words words, size_t written, int level) {
    const std::string& first = words.front();
    const size_t shared = SharedLength(words);
    for (size_t i = written; i < shared; ++i) block += Code(i + 1 == first.size() ? dict::kEndLevel : 0, first[i]);
    if (first.size() == written) block += dict::kEndOfWord;
    for (const Words branch : SplitAt(words.subspan(first.size() == shared), shared)) {
        if (level == dict::kDeepestLevel) return false;
        block += Code(level + 1, branch.front()[shared]);
        if (!AppendTree(block, branch, shared + 1, level + 1)) return false;
    }
    return true;
}

void AppendGroups(std::string& block, Words words) {
    std::string group(1, dict::kGroupStart);
    if (words.size() <= kLargestGroup && AppendTree(group, words, 0, 0)) {
        block += group;
    } else {
        for (const Words part : SplitAt(words, SharedLength(words))) AppendGroups(block, part);
    }
}

std::set<std::string> ReadWords(std::istream& list) {
    std::set<std::string> words;
    for (std::string word; std::getline(list, word);) {
        const bool spellable = std::ranges::all_of(word, [](char c) { return IsAsciiLetter(c) || c == '\''; });
        if (word.ends_with("'s")) word.resize(word.size() - 2);  // as the library does before it looks
        if (spellable && !word.empty() && word.size() <= dict::kLongestWord) words.insert(ToLower(word));
    }
    return words;
}

// By name; nothing when a block is too large for the index.
std::optional<std::map<std::string, std::string>> BuildFiles(const std::set<std::string>& words) {
    std::string smallWords = ",", applicationWords, data, offsets, sizes, breaks;
    std::vector<std::vector<std::string>> cells(dict::kCells);
    for (const std::string& word : words) {
        if (word.size() <= dict::kCellLetters) smallWords += word + ',';
        else cells[*dict::CellOf(word[0], word[1])].push_back(word.substr(dict::kCellLetters));
    }
    for (const std::vector<std::string>& cell : cells) {
        std::string block;
        size_t breakOffset = 0;
        for (const Words sameThirdLetter : SplitAt(cell, 0)) {
            AppendGroups(block, sameThirdLetter);
            if (sameThirdLetter.front().front() < dict::kBreakLetter) breakOffset = block.size();
        }
        if (block.size() > UINT16_MAX) return std::nullopt;
        AppendU32(offsets, data.size());
        AppendU16(sizes, block.size());
        AppendU16(breaks, breakOffset);
        data += block;
    }
    for (const char* word : kApplicationWords) applicationWords += dict::ListEntry(word);
    return std::map<std::string, std::string>{
        {"dict.D", data}, {"dict.I", offsets + sizes + breaks}, {"dict.APP", applicationWords}, {"dict.s", smallWords}};
}

int Fail(const std::string& text) {
    std::cerr << text << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: make-dictionary WORDS DIR");
    std::ifstream list(argv[1]);
    if (!list) return Fail(std::string("cannot read ") + argv[1]);
    const auto files = BuildFiles(ReadWords(list));
    if (!files) return Fail("too many words begin with the same two letters");
    for (const auto& [name, bytes] : *files) {
        std::ofstream out(Path(argv[2]) / name, std::ios::binary);
        if (!(out << bytes).flush()) return Fail("cannot write " + name);
    }
    return 0;
}
