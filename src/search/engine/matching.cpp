/*
 * Builds search terms and finds them in a text. MakeWordTerm turns the stars around a written word
 * into flags for its two ends. FindTermInText takes candidates from FindLiteral or FindWildFolded,
 * and StartsWord and EndsWord accept or refuse them. A phrase goes through MatchPhrase, which
 * calls FindTermInText again for one word after another. Positions count from the start of the
 * whole text, whatever range is searched.
 */
#include "search/engine/matching.h"

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr char kAnyCharacter = '?';
constexpr char kAnyLetters = '*';

bool StartsWord(const TermFinder& finder, size_t at) {
    return at == 0 || (rgWordBounds[finder.text[at - 1]] & kWordMayFollow) != 0;
}

bool EndsWord(const TermFinder& finder, size_t at) {
    if (at == finder.text.size()) return true;
    const char c = finder.text[at];
    const uint8_t bound = rgWordBounds[c];
    // A separator with a digit behind it carries the number on: with "." as separator, "12" does
    // not end a word in "12.5". A blank as decimal separator is left out, as it would join "12 5".
    const bool joinsNumbers = (bound & kJoinsNumbers) != 0 || (c == finder.decimalSeparator && !IsSpace(c));
    if (joinsNumbers && IsDigit(CharAt(finder.text, at + 1))) return false;
    return (bound & kWordMayPrecede) != 0;
}

size_t FindLiteral(const TermFinder& finder, std::string_view pattern, Extent range) {
    // Only the end is cut off, so the positions found still hold for the whole text.
    const std::string_view text = finder.text.substr(0, range.end);
    return finder.ignoreCase ? FindTextFolded(text, pattern, range.start) : FindTextExact(text, pattern, range.start);
}

size_t FindWildFolded(const TermFinder& finder, std::string_view pattern, Extent range) {
    const auto matches = [&](char wanted, char c) {
        if (wanted == kAnyCharacter) return !IsSpace(c);
        return finder.ignoreCase ? FoldChar(wanted) == FoldChar(c) : wanted == c;
    };
    // The first stretch without a "?" names the candidates.
    const size_t lead = std::min(pattern.find_first_not_of(kAnyCharacter), pattern.size());
    const std::string_view literal = pattern.substr(lead, pattern.find(kAnyCharacter, lead) - lead);
    for (size_t at = range.start; at + pattern.size() <= range.end; ++at) {
        if (!literal.empty()) {
            const size_t found = FindLiteral(finder, literal, {at + lead, range.end});
            if (found == std::string_view::npos || found - lead + pattern.size() > range.end) break;
            // The candidate begins `lead` characters before the stretch: for "?ab" in "xxab", the
            // "ab" at 2 gives 1. It never falls behind `at`, as the search began at `at + lead`.
            at = found - lead;
        }
        if (std::equal(pattern.begin(), pattern.end(), finder.text.begin() + at, matches)) return at;
    }
    return std::string_view::npos;
}

// The words of a phrase are parted by blanks and line ends, and by no-break spaces as by blanks.
size_t PhraseWordEnd(std::string_view text, size_t at) {
    while (at < text.size() && !IsSpace(text[at]) && text[at] != kNonBreakingBlank) ++at;
    return at;
}

size_t SkipPhraseGapInLine(std::string_view text, size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == kNonBreakingBlank)) ++at;
    return at;
}

// The word behind the one that `at` lies in, unless an empty line comes between them.
Extent FollowingWord(std::string_view text, size_t at) {
    at = SkipPhraseGapInLine(text, PhraseWordEnd(text, at));
    // One line end is stepped over. A second one stops the scan and leaves the extent empty, which
    // breaks the phrase.
    if (CharAt(text, at) == kLineEnd) at = SkipPhraseGapInLine(text, at + 1);
    return {at, PhraseWordEnd(text, at)};
}

// Where the phrase ends, given the end of its first word.
std::optional<size_t> MatchRestOfPhrase(const TermFinder& finder, const Term& phrase, size_t at, size_t limit) {
    for (size_t i = 1; i < phrase.words.size(); ++i) {
        const Extent next = FollowingWord(finder.text.substr(0, limit), at);
        // An empty extent is refused first, as a term that matches everything would be found even
        // there.
        const auto hit = next.size() > 0 ? finder.FindTermInText(phrase.words[i], next) : std::nullopt;
        if (!hit) return std::nullopt;
        at = hit->end;
    }
    return at;
}

// Kept out of line: inlined, it would make every search for a word, the usual kind, save and restore its registers.
[[gnu::noinline]] std::optional<Extent> MatchPhrase(const TermFinder& finder, const Term& phrase, Extent range) {
    while (range.start < range.end) {
        const auto first = finder.FindTermInText(phrase.words.front(), range);
        if (!first) break;
        if (const auto end = MatchRestOfPhrase(finder, phrase, first->end, range.end))
            return Extent{first->start, *end};
        // Goes on behind the first word alone, so "a b" is found in "a a b". The + 1 is for a
        // first word "*", whose empty hit would hold the loop in place.
        range.start = std::max(first->end, first->start + 1);
    }
    return std::nullopt;
}

}  // namespace

// The words of a phrase are found here too, one at a time.
std::optional<Extent> TermFinder::FindTermInText(const Term& term, Extent range) const {
    if (term.IsPhrase()) return MatchPhrase(*this, term, range);
    if (term.MatchesEverything()) return Extent{range.start, range.start};
    const size_t size = term.text.size(), end = range.end;
    for (size_t from = range.start; from + size <= end;) {
        const Extent rest{from, end};
        const size_t at =
            term.fTermWildcard ? FindWildFolded(*this, term.text, rest) : FindLiteral(*this, term.text, rest);
        if (at == std::string_view::npos) break;
        if ((!term.wordStart || StartsWord(*this, at)) && (!term.wordEnd || EndsWord(*this, at + size)))
            return Extent{at, at + size};
        // A refused hit may overlap a good one, so this moves on by one character only.
        from = at + 1;
    }
    return std::nullopt;
}

Term MakeWordTerm(std::string_view word) {
    Term term;
    // A lone "*" is too short to lose its star and stays as text. "*ing" becomes "ing" with its
    // start unchecked.
    if (word.size() > 1 && word.front() == kAnyLetters) {
        word.remove_prefix(1);
        term.wordStart = false;
    }
    if (word.size() > 1 && word.back() == kAnyLetters) {
        word.remove_suffix(1);
        term.wordEnd = false;
    }
    term.text = word;
    term.fTermWildcard = Contains(word, kAnyCharacter);
    return term;
}

Term MakePhraseTerm(std::string_view phrase) {
    phrase = Trim(phrase);
    if (!Contains(phrase, ' ')) return MakeWordTerm(phrase);
    Term term{.text = std::string(phrase)};
    for (const std::string& word : Split(phrase, ' '))
        if (!word.empty()) term.words.push_back(MakeWordTerm(word));
    return term;
}

// MatchPhrase goes by the flags of the words, not those of the phrase, so in a phrase the last
// word is changed.
void MakeFieldTerm(Term& term, FieldMode mode) {
    term.bFieldMode = mode;
    (term.IsPhrase() ? term.words.back() : term).wordEnd = false;
}

}  // namespace search
