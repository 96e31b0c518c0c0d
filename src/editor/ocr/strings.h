/*
 * Holds the texts that the OCR command shows: its failure messages, and the titles and file-type
 * labels for choosing files.
 */
#pragma once

namespace strings {

constexpr char kInvalidPageCount[] = "Number of Pages invalid";
constexpr char kCannotRunOcr[] = "Unable to run application";
constexpr char kScanFailed[] = "No page could be scanned.\nCheck that the scanner is configured and switched on.";
// Needs formatting with one argument, which takes the place of the braces.
constexpr char kNotAnImage[] = "{} is not an image that can be read.";
constexpr char kNothingRecognized[] = "No text was recognized.";

constexpr char kImageTitle[] = "OCR Import File";
constexpr char kTiffFiles[] = "TIFF(*.TIF)";
constexpr char kOtherImages[] = "Other Images(*.PNG;*.JPG;*.BMP;*.GIF)";
constexpr char kDictionaryTitle[] = "OCR Dictionary file";
constexpr char kDictionaryFiles[] = "Reveduza Dictionary(*.DUS)";

}  // namespace strings
