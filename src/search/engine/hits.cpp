/*
 * Turns the recorded hits into highlights by line, column and length. Phrases are split into their
 * words, and both kinds of term end up as places in one map keyed by start, which sorts them and
 * drops duplicates. Highlights relies on that order to count lines in a single pass.
 */
#include "search/engine/hits.h"

#include <algorithm>
#include <map>
#include <utility>

#include "search/engine/plain_text.h"

namespace search {
namespace {

constexpr int kMaxSearchHits = 10;

class HitPlaces {
  public:
    explicit HitPlaces(const TermFinder& document) : document_(document) {}

    void AddWord(const SearchHit& hit, bool allOccurrences) {
        // The count covers hits and words of phrases, not the further occurrences added below.
        if (entries_++ >= kMaxSearchHits) return;
        places_.emplace(hit.extent.start, hit.extent.size());
        auto next = allOccurrences ? document_.FindTermInDocument(*hit.term) : std::nullopt;
        for (size_t count = 0; next && count < kMaxHitHighlights; ++count) {
            places_.emplace(next->start, next->size());
            next = document_.FindNext(*hit.term, *next);
        }
    }

    void AddPhrase(const SearchHit& hit, bool allOccurrences) {
        for (std::optional next = hit.extent; next && entries_ < kMaxSearchHits;) {
            // Each word is looked for behind the one before it, so in the phrase "a b a" the last
            // word finds the second "a".
            Extent rest = *next;
            for (const Term& word : hit.term->words) {
                const auto found = document_.FindTermInText(word, rest);
                if (!found) break;
                // Passing false keeps single words elsewhere out; the outer loop already visits
                // the phrase's other occurrences.
                AddWord({&word, *found}, false);
                rest.start = found->end;
            }
            next = allOccurrences ? document_.FindNext(*hit.term, *next) : std::nullopt;
        }
    }

    std::vector<HitHighlight> Highlights() const {
        std::vector<HitHighlight> highlights;
        const std::string_view text = document_.text;
        int line = 0;
        size_t counted = 0;
        for (const auto& [start, length] : places_) {
            if (highlights.size() == kMaxHitHighlights) break;
            // Only the line ends since the last place are added: for starts 5 and 40, the second
            // step counts from 5 to 40.
            line += std::ranges::count(Extent{std::exchange(counted, start), start}.In(text), kLineEnd);
            if (length > 0) highlights.push_back({line, int(start - StartOfLine(text, start)), int(length)});
        }
        return highlights;
    }

  private:
    const TermFinder& document_;
    std::map<size_t, size_t> places_;  // start, length
    int entries_ = 0;
};

}  // namespace

std::vector<HitHighlight> HighlightsFor(std::span<const SearchHit> hits, const TermFinder& document,
                                        bool allOccurrences) {
    HitPlaces places(document);
    for (const SearchHit& hit : hits) {
        if (hit.term->IsPhrase()) places.AddPhrase(hit, allOccurrences);
        else if (!hit.term->MatchesEverything()) places.AddWord(hit, allOccurrences);
    }
    return places.Highlights();
}

}  // namespace search
