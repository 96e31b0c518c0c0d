#pragma once

#include <string>
#include <string_view>

#include "shell/settings.h"

// Appends one value to a document's sort key, so that keys compare as plain bytes: by the user's collation if there is
// one, value after value, and a value before its continuations when ascending, behind them when descending.
void AppendSortKey(std::string& key, std::string_view value, bool descending, const SortCollation& collation);
