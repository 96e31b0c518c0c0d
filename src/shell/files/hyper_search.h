#pragma once

// Set while the request that runs is a selected text; the search clears it.
inline bool fHyperSearch = false;

// Searches the file for the selected text, when that lies within one line.
void HyperOnSelection();
