#pragma once

#include <optional>
#include <span>
#include <string>

#include "store/file/file_state.h"

// The file's font table, doc.fileFonts. Trailers name fonts by their index in it, so it only ever grows.

constexpr size_t kMaxFileFonts = 255;
constexpr size_t kFileFontEntrySize = 35;  // as stored

// Reads it, and matches each entry to an installed font. One that has no match keeps its name and is shown in the
// default font.
void LoadFileFontTable();

// Writes it at the end of the file, if it has grown. False when the header of a shared file cannot be locked.
bool WriteFileFontTable();

// What that would add to the file.
uint64_t UnstoredFontBytes();

// The index of an installed font's entry, which is added if need be: in a shared file, to the stored table at once.
// Nothing when the header of a shared file cannot be locked, which has been reported.
std::optional<int> AddFileFont(int installed);

// The installed font of an entry; the index itself when there is no such entry.
int MapFileFont(int index);
