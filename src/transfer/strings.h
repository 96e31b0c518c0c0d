#pragma once

namespace strings {

constexpr char kUnheldPasted[] = "{} characters of the text have no place in a Kavrel file, and were pasted as \"?\".";
constexpr char kUnheldImported[] =
    "{} characters of the text have no place in a Kavrel file, and were imported as \"?\": into {} documents, the "
    "first of them the import's document {}.";
constexpr char kNotRtf[] = "{} is NOT an RTF file.";
constexpr char kObjectNotCreated[] = "Failed to create object from file.";
constexpr char kWritingImage[] = "Writing Image...";
constexpr char kExporting[] = "Exporting...";
constexpr char kNothingExported[] = "Nothing was exported to {}.";
constexpr char kErrorCaption[] = "Error";

}  // namespace strings
