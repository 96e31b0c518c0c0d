/*
 * Finds words of the main dictionary that resemble a misspelt one, and converts between a word as
 * written and its plain form. GatherSuggestions scans the block of each of the Beginnings, rates
 * the words there with Score and keeps the better ones in a Shortlist. Suggestions therefore share
 * the word's first two letters, save for one exchanged vowel. PlainForm takes off capitals and
 * possessive ending before a lookup, and MatchCase puts them on a suggestion.
 */
#include "speller/suggestions.h"

#include "base/text.h"

namespace {

constexpr size_t kMostSuggestions = 12;
constexpr std::string_view kVowels = "aeiouwy";
// A swapped pair counts as much as two letters in place, so a mere transposition costs nothing.
constexpr int kSameLetter = 2, kSwappedLetters = 4, kShiftedLetter = 1;
constexpr int kThresholdTenths = 6;  // of the word's length

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Looks one letter ahead to get back in step. For "speling" and "spelling", "spel" gives 8, the
// shifted "i" 1 and "ng" 4; the surplus letter takes 1, which leaves 12.
int Score(std::string_view word, std::string_view candidate) {
    // Past the end both give '\0', which equals no letter, so looking ahead from the last letter
    // finds no match.
    const auto w = [&](size_t i) { return i < word.size() ? word[i] : '\0'; };
    const auto c = [&](size_t j) { return j < candidate.size() ? candidate[j] : '\0'; };
    int score = 0;
    for (size_t i = 0, j = 0; i < word.size() && j < candidate.size(); ++i, ++j) {
        if (w(i) == c(j)) {
            score += kSameLetter;
        } else if (w(i) == c(j + 1) && w(i + 1) == c(j)) {
            score += kSwappedLetters;
            ++i, ++j;
        } else {
            if (w(i) == c(j + 1)) ++j;
            if (w(i + 1) == c(j)) ++i;
            if (w(i) == c(j)) score += kShiftedLetter;
        }
    }
    const int surplus = candidate.size() > word.size() ? static_cast<int>(candidate.size() - word.size()) : 0;
    return std::max(score - surplus, 0);
}

// The word's first two letters, then the same with each other vowel in place of a vowel.
std::vector<std::string> Beginnings(std::string_view word) {
    std::vector<std::string> beginnings{std::string(word.substr(0, dict::kCellLetters))};
    for (size_t place = 0; place < dict::kCellLetters; ++place) {
        const size_t vowel = kVowels.find(word[place]);
        for (size_t step = 1; vowel != kVowels.npos && step < kVowels.size(); ++step) {
            // Each copy starts from the first entry, so only one place differs: "re" gives 7
            // beginnings, "ea" 13.
            beginnings.push_back(beginnings.front());
            beginnings.back()[place] = kVowels[(vowel + step) % kVowels.size()];
        }
    }
    return beginnings;
}

class Shortlist {
  public:
    // Once it is full, a word takes the place of the first that scores less.
    void Offer(const std::string& word, int score) {
        size_t slot = words_.size();
        if (slot == kMostSuggestions) {
            slot = std::ranges::find_if(scores_, [&](int other) { return other < score; }) - scores_.begin();
            if (slot == kMostSuggestions) return;
        } else {
            words_.emplace_back();
        }
        words_[slot] = word;
        scores_[slot] = score;
        // Only a higher score can displace the best word, and it then passes this test, so
        // bestSlot_ stays right. Among equals the earliest stays best.
        if (score <= bestScore_) return;
        bestScore_ = score;
        bestSlot_ = slot;
    }

    std::vector<std::string> BestFirst() const {
        std::vector<std::string> words = words_;
        // The others keep their slots, unsorted.
        if (!words.empty()) std::swap(words.front(), words[bestSlot_]);
        return words;
    }

  private:
    std::vector<std::string> words_;
    std::array<int, kMostSuggestions> scores_{};
    int bestScore_ = -1;
    size_t bestSlot_ = 0;
};

size_t PossessiveLength(std::string_view word) {
    if (word.size() < 2) return 0;
    return word.ends_with("'s") || word.ends_with("'S") ? 2 : word.ends_with('\'') ? 1 : 0;
}

}  // namespace

Lookup GatherSuggestions(Dictionaries& dictionaries, std::string_view word, std::vector<std::string>& suggestions) {
    // The dereference in the loop relies on this check, as the other beginnings only put a vowel
    // where a vowel stood.
    if (!dict::CellOf(word[0], word[1])) return Lookup::kAbsent;
    // Least length and least score alike, rounded down: 4 for seven letters, 1 for three.
    const size_t threshold = kThresholdTenths * word.size() / 10;
    Shortlist shortlist;
    bool found = false;
    for (const std::string& beginning : Beginnings(word)) {
        const std::optional<std::string_view> block =
            LoadBlock(dictionaries, *dict::CellOf(beginning[0], beginning[1]));
        if (!block) return Lookup::kFailed;
        dict::ScanBlock(*block, std::nullopt, [&](std::string_view rest) {
            const std::string candidate = beginning + std::string(rest);
            // Set anew for each candidate, so a match survives only if the false returned below
            // ends the scan.
            found = candidate == word;
            if (candidate.size() >= threshold && candidate.size() <= dict::kLongestWord) {
                const int score = Score(word, candidate);
                if (score >= static_cast<int>(threshold)) shortlist.Offer(candidate, score);
            }
            return !found;
        });
        if (found) return Lookup::kFound;
    }
    suggestions = shortlist.BestFirst();
    return Lookup::kAbsent;
}

std::string PlainForm(std::string_view word) {
    std::string plain(word.substr(0, word.size() - PossessiveLength(word)));
    for (char& c : plain) c = IsCapital(c) ? ToLower(c) : c;
    return plain;
}

std::string MatchCase(std::string text, std::string_view model) {
    const bool allCapitals = std::ranges::all_of(model, [](char c) { return IsCapital(c) || c == '\''; });
    for (size_t i = 0; i < text.size(); ++i) {
        // Behind the model's letters the whole word decides: with "SPELING'S", the last letter of
        // "spelling" falls on the apostrophe and still becomes a capital.
        const bool capital = i < model.size() && model[i] != '\'' ? IsCapital(model[i]) : allCapitals;
        if (capital && IsAsciiLetter(text[i])) text[i] = ToUpper(text[i]);
    }
    // Appends the first 0, 1 or 2 characters of the ending, so "dogs'" passes on just its
    // apostrophe.
    return text.append(allCapitals ? "'S" : "'s", PossessiveLength(model));
}
