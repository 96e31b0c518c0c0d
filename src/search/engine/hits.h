#pragma once

#include <span>
#include <vector>

#include "search/engine/matching.h"
#include "store/lines/document_state.h"

namespace search {

// A place where a term of the request was found in the document.
struct SearchHit {
    const Term* term;
    Extent extent;
};

// What to highlight, in the order of the text. Ten hits count, each word of a phrase as one; with `allOccurrences` a
// hit stands for every occurrence of its term.
std::vector<HitHighlight> HighlightsFor(std::span<const SearchHit> hits, const TermFinder& document,
                                        bool allOccurrences);

}  // namespace search
