#pragma once

#include "platform/message.h"

// Set while a search steps through its list of files.
inline bool fMultiFileSearch = false;

// Asks for the files and the request, and starts the search. cmd::kSearchNextFile brings each of the files.
void SearchMultipleFiles(Window owner);

// Closes the file searched last if the search had opened it, and searches the next one that can be opened. False when
// none is left.
bool SearchNextFile();

// Ends the search and clears fMultiFileSearch.
void FreeMultiFileList();

// For the start of every run: one that SearchNextFile did not start ends the search that the user has left unfinished.
void DropAbandonedMultiFileSearch();
