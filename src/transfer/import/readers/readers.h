#pragma once

#include <string_view>
#include <vector>

#include "transfer/import/field_table.h"

class DocumentImport;

// The readers, which run inside the progress dialog. Each gives false when the import was cancelled or failed, or when
// no file could be read.

// These read the chosen files.
bool ImportText();           // plain and DOS text
bool ImportFormattedText();  // formatted and Lexis/Nexis text
bool ImportDbase();
bool ImportWordPerfect();
bool ImportCompuServe();
bool ImportThroughConverter();

// These take the decoded text of one file, whose fields the user has defined, and the offsets in it of the characters
// that came in as "?" (DecodeImportText).
bool ImportDelimitedFile(std::string_view text, char separator, const FieldTable& fields,
                         std::vector<size_t> unheld = {});
bool ImportFixedFile(std::string_view text, size_t recordLength, const FieldTable& fields,
                     std::vector<size_t> unheld = {});

// One decoded file of formatted text. False when no further file is to be read.
bool ImportFormattedFile(std::string_view text, DocumentImport& documents);
