/*
 * Translates sort keys between the text of a "{SORT ...}" group and the records that a dialog
 * edits. FormatSortRequest writes a list of keys as a group and ParseSortRequest reads one back,
 * while FormatSortModifiers and ParseSortModifiers do the same for the letters of a single key.
 * The functions keep no state, so what one side writes the other must be able to read, and a new
 * letter needs a place in both.
 */
#include "search/dialogs/sort_keys.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "search/dialogs/request_text.h"
#include "search/engine/request.h"

namespace query {
namespace {

constexpr std::pair<char, bool SortModifiers::*> kSwitches[] = {{'D', &SortModifiers::descending},
                                                                {'U', &SortModifiers::ignoreCase},
                                                                {'I', &SortModifiers::ignoreArticles},
                                                                {'L', &SortModifiers::lastWord}};

// Letters may be left out only when the field itself ends in '['; any other key gets its colon
// even with no letters after it, as " : " and then the field.
std::string FormatKey(const SortKey& key) {
    const bool bare = key.letters.empty() && key.field.ends_with('[');
    return (bare ? "" : " :" + key.letters) + ' ' + AsPhrase(key.field, " ");
}

}  // namespace

// The part always adds one letter, 'A', 'F' or '[', so the result is never empty. A descending
// numeric key of width 8 on the first word in the field gives "ADR8". The width is dropped unless
// the type is numeric.
std::string FormatSortModifiers(const SortModifiers& modifiers) {
    std::string letters;
    if (modifiers.part == SortModifiers::kFirstWordInField) letters += 'A';
    for (const auto& [letter, flag] : kSwitches)
        if (modifiers.*flag) letters += letter;
    if (modifiers.type == SortModifiers::kNumeric) letters += 'R' + modifiers.width;
    if (modifiers.type == SortModifiers::kDate) letters += 'C';
    if (modifiers.part == SortModifiers::kFirstWordInDocument) letters += 'F';
    if (modifiers.part == SortModifiers::kWholeField) letters += '[';
    return letters;
}

// Order settles conflicts: 'F' overrides 'A', and 'R' overrides 'C'. '[' is not looked for, since
// the whole field is the default. Digits count as the width wherever they stand.
SortModifiers ParseSortModifiers(std::string_view letters) {
    SortModifiers modifiers;
    for (const auto& [letter, flag] : kSwitches) modifiers.*flag = Contains(letters, letter);
    if (Contains(letters, 'A')) modifiers.part = SortModifiers::kFirstWordInField;
    if (Contains(letters, 'F')) modifiers.part = SortModifiers::kFirstWordInDocument;
    if (Contains(letters, 'C')) modifiers.type = SortModifiers::kDate;
    if (Contains(letters, 'R')) modifiers.type = SortModifiers::kNumeric;
    std::ranges::copy_if(letters, std::back_inserter(modifiers.width), IsDigit);
    return modifiers;
}

SortRequest FormatSortRequest(const std::vector<SortKey>& keys) {
    std::string text(kSortOpening);
    for (const SortKey& key : keys) {
        const std::string written = FormatKey(key);
        // Stopping at equality keeps one character for the closing brace. The first key that does
        // not fit ends the list, so the text holds an unbroken run of keys from the start.
        if (text.size() + written.size() >= kMaxTypedRequest) return {text + '}', false};
        text += written;
    }
    return {text + '}'};
}

std::vector<SortKey> ParseSortRequest(std::string_view row) {
    std::vector<SortKey> keys;
    // Without a group, find returns npos, min turns that into the row's length, and the emptied
    // row yields no keys.
    row.remove_prefix(std::min(row.find(kSortOpening), row.size()));
    Take(row, kSortOpening);
    // Each pass adds a key, so the limit also ends the loop on text that nothing consumes.
    for (TakeBlanks(row); !row.empty() && !row.starts_with('}') && keys.size() < kMaxSortKeys; TakeBlanks(row)) {
        SortKey& key = keys.emplace_back();
        if (Take(row, ":")) key.letters = TakeUntil(row, " }");
        TakeBlanks(row);
        // An 'F' key has no field, so what follows it is left for the next key.
        if (!Contains(key.letters, 'F')) key.field = TakeOperand(row, " }").text;
    }
    return keys;
}

}  // namespace query
