#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Which buttons the user has put on the two rows of the button bar.

enum BarRow { kToolBarRow, kFormatBarRow, kBarRowCount };

// Indexes into the button catalog, from left to right.
using BarList = std::vector<int>;
constexpr size_t kMaxBarEntries = 60;

inline std::array<BarList, kBarRowCount> barLists;

BarList DefaultBarList(BarRow row);

// A row that the settings lack, or hold in an earlier version's numbering, gets its default. Indexes that name no
// entry are skipped.
void LoadButtonBarLayout();
void SaveButtonBarLayout();
