#pragma once

// Set while a search steps through its list of files.
inline bool fMultiFileSearch = false;

// Asks for the files and the request, and searches the first file. cmd::kSearchNextFile brings each of the others.
void SearchMultipleFiles();
// Searches the next file of the list. False when none is left.
bool SearchNextFile();
// Ends the search and clears fMultiFileSearch.
void FreeMultiFileList();
