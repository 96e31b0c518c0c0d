#pragma once

#include <string_view>

#include "transfer/import/caret_insertion.h"
#include "transfer/import/document_import.h"

// The ways by which rich text comes into the program. Only the first group of a source is read.

// Imports the chosen files (or the one named by szTransferPath) as documents, placed and cut by the open file's import
// settings. False when cancelled or when nothing could be read.
bool ImportRtf();

// One file of such an import, with progress. False when no further file is to be read. A file that ends inside its
// group is reported as damaged, and then `whole`, where given, is set false.
bool ImportRtfFile(std::string_view rtf, DocumentImport& documents, bool* whole = nullptr);

// Inserts at a position of the current document and puts the caret behind the text. No document is stored. The
// characters that came in as "?" are in `Unheld`, for the caller to tell of.
UnheldCharacters InsertRtf(std::string_view rtf, TextPosition position, InsertionKind kind,
                           std::string_view movedBookmark = {});
