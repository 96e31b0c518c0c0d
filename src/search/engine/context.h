#pragma once

#include <optional>
#include <string_view>

#include "search/engine/term.h"

// The stretch of a document around a term, which SHOW writes and VIC searches.
namespace search {

struct ContextSpec {
    enum Unit { kWords, kLines, kSentences, kParagraphs, kField, kUpToCharacter, kColumns };
    enum Anchor { kAtTerm, kAtFirstWord, kAtLineAndColumn };

    Anchor anchor = kAtTerm;
    Unit unit = kWords;
    int count = 0;  // units beyond the anchor's own; for a field and for columns, the most characters
    bool before = true, after = true;
    char stop = 0;             // of kUpToCharacter
    int line = 1, column = 1;  // of kAtLineAndColumn
    bool image = false;        // switches image output on
    bool output = false;       // VIC writes the stretches too
};

// From the option word behind its colon ("2LA"). Nothing when a line or column is out of range.
std::optional<ContextSpec> ParseContextOptions(std::string_view options);

// The stretch for a hit of the anchor term, without spaces at its ends. `withNames` keeps the anchor in a one-sided
// stretch, and a field's name and "]".
Extent StretchAround(std::string_view text, Extent anchor, const ContextSpec& spec, char fieldCharacter,
                     bool withNames);

// The stretch of a spec that has no anchor term.
Extent FixedStretch(std::string_view text, const ContextSpec& spec, bool withNames);

}  // namespace search
