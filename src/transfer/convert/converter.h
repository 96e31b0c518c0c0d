#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "transfer/formats.h"

// The hand-off of foreign formats to LibreOffice. Word-processor files travel as RTF, spreadsheets as delimited UTF-8
// text. Each conversion has a private folder and a time limit; a failure is reported, a cancel is not.

enum class Conversion { kImport, kExport };

// Asked about every 40 ms while a converter runs; false cancels it. May be empty.
using ConverterProgress = std::function<bool()>;

bool IsSpreadsheet(FormatIndex format);

// Whether the format can be converted here; if not, tells the user why. Ask before any file is touched.
bool CheckConverter(FormatIndex format, Conversion direction);

// The content of a foreign file: one RTF text, or the comma-separated values of each sheet in their order.
std::optional<std::vector<std::string>> ConvertForImport(const Path& source, FormatIndex format,
                                                         const ConverterProgress& progress);

// Makes `target` from a temporary file, which stays the caller's: "*.rtf", or for a spreadsheet "*.csv" (commas) or
// "*.txt" (tabs). A target that exists is replaced only by a complete file.
bool ExportThroughConverter(const Path& source, const Path& target, FormatIndex format,
                            const ConverterProgress& progress = {});
