#pragma once

#include <string>
#include <string_view>

#include "store/file/record.h"
#include "store/file/text_primitives.h"
#include "store/index/btree.h"

// What the index takes for a word. Wherever a search can see a word begin or end, it must too.

// For each byte of record text its fold, or 0 when it parts words: a code, a blank, ASCII punctuation, or a mark
// that bounds a word in a search.
inline constexpr std::array<char, 256> rgIndexCharacters = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const char folded = FoldChar(static_cast<char>(c));
        const bool ascii = (folded >= '0' && folded <= '9') || (folded >= 'A' && folded <= 'Z');
        if (ascii || (c > '~' && rgWordBounds[c] == 0)) table[c] = folded;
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
