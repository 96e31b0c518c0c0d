#pragma once

#include <cstdint>
#include <string_view>

// The index holds the words of letters and digits that have from two to so many characters.
constexpr size_t kMaxIndexWord = 99;

// The Index command: builds the word index of the current file.
void BuildWordIndex();
// Opens the current file's index for a lookup. False when it has none that can be used.
bool OpenWordIndex();
// The first record of the next document that holds the word, in any case; 0 from the end on.
uint32_t NextIndexedDocument(std::string_view word);
// Closes the index's files, if they are open. It never unwinds.
void CloseWordIndex();
