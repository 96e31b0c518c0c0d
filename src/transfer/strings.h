/*
 * Holds the message texts of pastes, imports and exports; a {} is filled by fmt::format in order,
 * so a changed text has to keep its places in step with the call that fills them.
 */
#pragma once

namespace strings {

// A single character has a text of its own, because noun and verb change with the number.
constexpr char kUnheldPastedOne[] = "1 character of the text has no place in a Kavrel file, and was pasted as \"?\".";
constexpr char kUnheldPasted[] = "{} characters of the text have no place in a Kavrel file, and were pasted as \"?\".";
constexpr char kUnheldImportedOne[] =
    "1 character of the text has no place in a Kavrel file, and was imported as \"?\": in document {} of those "
    "imported.";
constexpr char kUnheldImportedInOne[] =
    "{} characters of the text have no place in a Kavrel file, and were imported as \"?\": in document {} of those "
    "imported.";
// Takes characters, documents and first document: 5, 2 and 3 read as 5 characters in 2 documents,
// the first of them document 3.
constexpr char kUnheldImported[] =
    "{} characters of the text have no place in a Kavrel file, and were imported as \"?\": in {} documents, the "
    "first of them document {} of those imported.";
constexpr char kNotRtf[] = "{} is NOT an RTF file.";
constexpr char kObjectNotCreated[] = "Failed to create object from file.";
constexpr char kWritingImage[] = "Writing Image...";
constexpr char kExporting[] = "Exporting...";
constexpr char kNothingExported[] = "Nothing was exported to {}.";
constexpr char kErrorCaption[] = "Error";

}  // namespace strings
