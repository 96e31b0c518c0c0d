#pragma once

#include <optional>
#include <string_view>

#include "search/engine/term.h"

// The "->" of requests, which changes stored documents. Both routines work through the current document from its first
// record, write each changed record once, and leave the first record current. A read-only file stays as it is.

// Replaces the first match of `target`, or with fAllOccurrences every match, by `value`; without a value, removes it.
// A "*" at the value's start or end keeps what the word has before or behind the match.
void ApplyAssignment(const Term& target, std::optional<std::string_view> value);

// Writes a computed value at the first match; a field keeps its name and its width. True when it was written.
bool ReplaceAtMatch(const Term& target, std::string_view value);
