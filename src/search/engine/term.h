#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the value of a term stands, behind the place at which the term was found.
enum class FieldMode {
    kNone,      // a plain term has no value
    kGlued,     // the rest of the word
    kNextWord,  // the word after it
    kField,     // everything up to "]" or the end of the line
};

// Something to look for in a document.
struct Term {
    std::string text;            // without brackets, stars and colons; a field's name keeps its field character
    bool wordStart = true;       // it must begin a word: false behind a leading "*"
    bool wordEnd = true;         // it must end a word: false before a trailing "*", and for a field
    bool fTermWildcard = false;  // each "?" in it stands for any one character
    FieldMode bFieldMode = FieldMode::kNone;
    std::vector<Term> words;  // of a phrase: they may stand any number of blanks, and one line end, apart

    bool IsPhrase() const { return !words.empty(); }
    bool MatchesEverything() const { return text == "*"; }
};

struct Extent {
    size_t start = 0, end = 0;

    size_t size() const { return end - start; }
    std::string_view In(std::string_view text) const { return text.substr(start, size()); }
    bool operator==(const Extent&) const = default;
};

// The first place at or behind byte `from` where the term stands in the text of one record, blank codes and all, under
// the current file's case option.
std::optional<Extent> FindTermInRecord(const Term& term, std::string_view recordText, size_t from);
