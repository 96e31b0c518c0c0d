#pragma once

#include <string_view>

// The two ways by which rich text comes into the program.

// Imports the chosen files (or the one named by szTransferPath) as documents, placed and cut by the open file's import
// settings. False when cancelled or when nothing could be read.
bool ImportRtf();

// Inserts the first group of `rtf` at a position of the current document and puts the caret behind it. No document is
// stored; when the line store is full the rest is dropped with a beep.
void InsertRtf(std::string_view rtf, int line, int column);
