#pragma once

#include <string>
#include <string_view>

#include "store/file/record.h"
#include "store/file/text_primitives.h"
#include "store/index/btree.h"

// What the index takes for a word. Wherever a search can see a word begin or end, it must too.

constexpr char kForcedBreak = '\xFF';

// For each byte of record text its upper case, or 0 when it parts words: a code, a blank, or ASCII punctuation.
inline constexpr std::array<char, 256> rgIndexCharacters = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < kForcedBreak; ++c) {
        const char folded = FoldChar(static_cast<char>(c));
        if ((folded >= '0' && folded <= '9') || (folded >= 'A' && folded <= 'Z') || c > '~') table[c] = folded;
    }
    return table;
}();

constexpr bool HasIndexedLength(std::string_view word) { return word.size() > 1 && word.size() <= kMaxKeyLength; }

// Calls `take` with each word of the record text that the index holds, in upper case.
template <class Take>
void SplitIndexWords(std::string_view text, Take take) {
    std::string word;
    for (size_t at = 0; at < text.size(); ++at) {
        word.clear();
        for (; at < text.size() && rgIndexCharacters[text[at]] != 0; ++at) word += rgIndexCharacters[text[at]];
        if (HasIndexedLength(word)) take(word);
        if (at < text.size() && text[at] == kBlankRunEscape) ++at;
    }
}
