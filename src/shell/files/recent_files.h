#pragma once

#include <array>

#include "base/path.h"

constexpr int kRecentFileCount = 4;

// The newest first; unused entries are empty.
inline std::array<Path, kRecentFileCount> rgszRecentFiles;

// Moves or inserts the path at the top of the list, and relabels the menu items.
void PushRecentFile(const Path& path);
void DropRecentFile(int index);

// Writes the list into both of the frame's menus.
void LabelRecentFileItems();
