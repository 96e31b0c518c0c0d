/*
 * Texts of the print code; where one holds {}, fmt::format fills it in.
 */
#pragma once

namespace strings {

constexpr char kHeaderCaption[] = "Header";
constexpr char kFooterCaption[] = "Footer";
constexpr char kLayoutFull[] = "The report has no room for more lines.";

constexpr char kPrinting[] = "Printing {}";
constexpr char kNothingMatches[] = "No matches found";
// Takes the number of pages that the document fills, not the page asked for.
constexpr char kNoSuchPage[] = "Nothing was printed: the document ends on page {}.";
constexpr char kPrinterFailed[] = "Printing failed. Check the printer and try again.";
constexpr char kPrintFileFailed[] = "Printing failed: {} could not be written.";

}  // namespace strings
