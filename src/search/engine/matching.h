#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "search/engine/term.h"

namespace search {

// Finds terms in a plain text.
struct TermFinder {
    std::string_view text;
    bool ignoreCase = true;
    char decimalSeparator = '.';  // before a digit it does not end a word

    // The first hit that lies wholly within `range`. Word boundaries are judged by the whole text.
    std::optional<Extent> FindTermInText(const Term& term, Extent range) const;

    std::optional<Extent> FindTermInDocument(const Term& term, size_t from = 0) const {
        return FindTermInText(term, {from, text.size()});
    }

    // The hit behind `previous`. A lone "*" has only one.
    std::optional<Extent> FindNext(const Term& term, Extent previous) const {
        return term.MatchesEverything() ? std::nullopt : FindTermInDocument(term, previous.end);
    }
};

// The term for a word or phrase as it is written, stars and all, without its brackets.
Term MakeWordTerm(std::string_view word);
Term MakePhraseTerm(std::string_view phrase);

// Makes it the name of a field, whose value may follow directly.
void MakeFieldTerm(Term& term, FieldMode mode);

}  // namespace search
