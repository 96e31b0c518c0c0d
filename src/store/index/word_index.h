#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "store/file/file_header.h"

// The word index of the current file: two files beside it, ".idx" and ".dta", that list the documents of each word. It
// is not kept up to date: a change to the file puts it out of use until it is built again.

// The Index command.
void BuildWordIndex();

// The first records of the documents that may hold the word, in any case, in ascending order. Nothing when the index
// cannot tell: it does not hold such words, or is missing, out of date or damaged.
std::optional<std::vector<FileAddress>> FindIndexedDocuments(std::string_view word);

// Runs `write`, which changes the file but none of its records, and keeps an index that was up to date in use. Not so
// in a shared file, whose records another station may change meanwhile.
void KeepWordIndexAcross(void (*write)());

// Leaves alone a file of another kind that has one of the two names.
void DeleteWordIndex();
