#pragma once

namespace strings {

constexpr char kNotRtf[] = "{} is NOT an RTF file.";
constexpr char kObjectNotCreated[] = "Failed to create object from file.";
constexpr char kWritingImage[] = "Writing Image...";
constexpr char kExporting[] = "Exporting...";
constexpr char kNothingExported[] = "Nothing was exported to {}.";
constexpr char kErrorCaption[] = "Error";

}  // namespace strings
