#pragma once

// The file's font table, doc.fileFonts. Trailers name fonts by their index in it, so it only ever grows.

// Reads it, and matches each entry to an installed font. One that has no match keeps its name and is shown in the
// default font.
void LoadFileFontTable();

// Writes it; at the end of the file when it has grown.
void WriteFileFontTable();

// The index of an installed font's entry, which is added if need be: in a shared file, to the stored table at once.
int AddFileFont(int installed);

// The installed font of an entry; the index itself when there is no such entry.
int MapFileFont(int index);
