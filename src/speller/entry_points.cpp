/*
 * Checks words against the dictionaries and remembers the decisions on them. SPELLWORD takes a
 * word's plain form to the history, then to the dictionaries, and last to the user; SPELLDICT goes
 * straight to LookUp and bypasses the history. Both write to the one shared `last`, so
 * STLOADRESULT has to come before the next check.
 */
#include "speller/entry_points.h"

#include <map>

#include "base/text.h"
#include "platform/dialog.h"
#include "speller/correction_dialog.h"
#include "speller/suggestions.h"

namespace {

std::optional<Dictionaries> dictionaries;
SPELLRESULT last;

// The decisions of one spell check: a word's plain form and its replacement's, which is empty for an ignored word.
std::map<std::string, std::string, std::less<>> history;

bool Initialize() {
    // A failed opening leaves this empty, so the next call tries again.
    if (!dictionaries) dictionaries = OpenDictionaries();
    return bool(dictionaries);
}

Lookup LookUp(std::string_view word, bool suggest) {
    if (!Initialize()) return Lookup::kFailed;
    // Cleared ahead of the returns below, since GatherSuggestions fills the list only at its very
    // end and a found word must not keep an earlier word's suggestions.
    last.suggestions.clear();
    if (word.empty() || word.size() > dict::kLongestWord) return Lookup::kAbsent;
    if (FindInWordLists(*dictionaries, word)) return Lookup::kFound;
    // The main dictionary is divided by the first two letters, and GatherSuggestions reads both
    // unchecked.
    if (word.size() <= dict::kCellLetters) return Lookup::kAbsent;
    return suggest ? GatherSuggestions(*dictionaries, word, last.suggestions)
                   : FindInMainDictionary(*dictionaries, word);
}

bool Refuse(SpellFlag why) {
    last.flags = why;
    return false;
}

void Correct(std::string_view word, const std::string& plain, Window parent) {
    RunCorrectionDialog(parent, word, last);
    // Both sides are stored plain, so one decision also serves other capitals and possessive
    // endings.
    if (last.flags & (kSpellIgnored | kSpellChanged | kSpellRetyped))
        history.emplace(plain, PlainForm(last.replacement));
    if (last.flags & kSpellAdded) {
        dictionaries->user.entries += dict::ListEntry(plain);
        dictionaries->user.changed = true;
    }
}

bool CheckWord(std::string_view word, unsigned options, Window parent) {
    last.flags = 0;
    last.replacement.clear();
    if (!Initialize()) return Refuse(kSpellFailed);
    if (word.size() > dict::kLongestWord) return Refuse(kSpellTooLong);
    const std::string plain = PlainForm(word);
    // Single letters pass without a lookup, also with an ending: "A's" becomes "a".
    if (plain.size() <= 1) return true;

    if (const auto decided = history.find(plain); decided != history.end()) {
        if (decided->second.empty()) return true;
        last.replacement = MatchCase(decided->second, word);
        return Refuse(kSpellChanged);
    }

    Lookup lookup = LookUp(plain, false);
    if (lookup != Lookup::kFound && (options & kSpellWithBeep)) MessageBeep();
    // This second pass can still answer kFound or kFailed, which the next line sorts out.
    if (lookup == Lookup::kAbsent) lookup = LookUp(plain, true);
    if (lookup != Lookup::kAbsent) return lookup == Lookup::kFound || Refuse(kSpellFailed);

    for (std::string& suggestion : last.suggestions) suggestion = MatchCase(suggestion, word);
    // Has to follow MatchCase, whose possessive ending can push a suggestion over the limit.
    std::erase_if(last.suggestions, [](const std::string& text) { return text.size() > dict::kLongestWord; });
    if (options & kSpellWithDialog) Correct(word, plain, parent);
    return false;
}

}  // namespace

LIBRARY_EXPORT bool LibMain() {
    dictionaries.reset();
    history.clear();
    last = {};
    return true;
}

bool SPELLWORD(std::string_view word, unsigned options, Window parent, SPELLRESULT& result) {
    const bool accepted = CheckWord(word, options, parent);
    result = last;
    return accepted;
}

int SPELLDICT(std::string_view word, bool suggest) { return static_cast<int>(LookUp(word, suggest)); }

void STLOADRESULT(SPELLRESULT& result) { result = last; }

// From position 0, "12 don't go" gives "don't" and position 8. The word is a view into `line` and
// lives no longer than its text.
void STPARSELINE(std::string_view line, std::string_view& word, int& position) {
    const auto from = line.begin() + std::clamp<ptrdiff_t>(position, 0, std::ssize(line));
    const auto start = std::find_if(from, line.end(), IsAsciiLetter);
    const auto end = std::find_if(start, line.end(), [](char c) { return !IsAsciiLetter(c) && c != '\''; });
    word = {start, end};
    position = static_cast<int>(end - line.begin());
}

bool STCLEARHIST() {
    history.clear();
    return Initialize();
}

bool TOSPELLIGNOREDLIST(std::string_view word) {
    if (!dictionaries) return false;
    // Only its first letter may differ from the word as it is looked up, in lower case.
    std::string plain(word);
    // An opening apostrophe is passed over: "'Tis" becomes "'tis".
    const size_t first = plain.size() > 1 && plain.front() == '\'';
    if (first < plain.size() && plain[first] >= 'A' && plain[first] <= 'Z') plain[first] = ToLower(plain[first]);
    history.emplace(std::move(plain), "");
    return true;
}

bool STRESETUSERDICT(const Path* newPath, Path* currentPath) {
    if (!Initialize()) return false;
    UserDictionary& user = dictionaries->user;
    if (currentPath) *currentPath = user.path;
    // Saved first, since the assignment below replaces the entries. When the other file cannot be
    // loaded, the current dictionary stays in use; an empty one is taken over although the result
    // is false.
    SaveUserDict(user);
    if (!newPath || *newPath == user.path) return true;
    const std::optional<UserDictionary> other = LoadUserDict(*newPath);
    if (other) user = *other;
    return other && !user.entries.empty();
}
