/*
 * Appends a value to a sort key and transforms just the appended bytes, leaving earlier values
 * untouched.
 */
#include "search/sort/sort_key.h"

void AppendSortKey(std::string& key, std::string_view value, bool descending, const SortCollation& collation) {
    const size_t start = key.size();
    key += value;
    // A zero first entry means that there is no collation. Control characters share the rank of
    // the space, index 0.
    if (collation[0] != 0)
        for (size_t i = start; i < key.size(); ++i) key[i] = collation[std::max(key[i], ' ') - ' '];
    key += '\0';  // below every character and rank
    // The terminator is inverted too: it becomes the highest byte, which puts "AB" behind "ABC".
    if (descending)
        for (size_t i = start; i < key.size(); ++i) key[i] = static_cast<char>(~key[i]);
}
