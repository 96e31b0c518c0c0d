/*
 * Messages to the user about foreign files that could not be converted, each with a single {}
 * where the name of the format or the file goes; a rewording has to keep that one slot.
 */
#pragma once

namespace strings {

constexpr char kNoImportConverter[] =
    "There is no converter that reads {} files.\nSave the file as Rich Text Format or as text in the program that made "
    "it, and import that.";
constexpr char kNoExportConverter[] =
    "There is no converter that writes {} files.\nExport as Rich Text Format or as text instead.";
constexpr char kConverterNotInstalled[] = "{} files are converted by LibreOffice, which is not installed.";
constexpr char kConversionFailed[] = "{} could not be converted.";
constexpr char kConversionTimedOut[] = "Converting {} took too long and was given up.";
constexpr char kConvertedFileNotWritten[] = "Write error on {}";

}  // namespace strings
