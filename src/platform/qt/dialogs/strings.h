/*
 * Keeps the English texts of the dialogs in one place. Those with {} are fmt patterns, so the
 * number and order of their gaps must fit the arguments at the call.
 */
#pragma once

namespace strings {

constexpr char kOpen[] = "Open";
constexpr char kSaveAs[] = "Save As";
constexpr char kHome[] = "Home";
constexpr char kFileSystem[] = "File System";

// Each follows the path that it speaks of.
constexpr char kFileNotFound[] = "\nFile not found.\n\nPlease check the file name.";
constexpr char kNoSuchDirectory[] = "\nThis directory does not exist.\n\nPlease check the path.";
constexpr char kCannotReadDirectory[] = "\nYou do not have permission to look into this directory.";
constexpr char kCannotWriteDirectory[] = "\nYou do not have permission to create files in this directory.";
constexpr char kNotAFile[] = "\nThis is not an ordinary file.";
constexpr char kFileIsReadOnly[] = "\nThis file exists and is read-only.\n\nUse a different file name.";
constexpr char kReplaceFile[] = "\nThis file already exists.\n\nReplace existing file?";
// Has no leading line break, unlike the messages above, and so reads as a sentence of its own.
constexpr char kNameTooLong[] = "This file name is too long.";

constexpr char kNoSuchFont[] = "There is no font with that name.\nChoose a font from the list of fonts.";
constexpr char kNoSuchStyle[] = "There is no such font style.\nChoose a style from the list of styles.";
// Takes the minimum and then the maximum: 8 and 72 give "between 8 and 72 points".
constexpr char kSizeOutOfRange[] = "Size must be a number between {} and {} points.";
constexpr char kFontSample[] = "AaBbYyZz";
constexpr char kCustomColor[] = "Custom";

constexpr char kPrintToFile[] = "Print to File";
// This is the label alone. The pattern that filters is given beside it in ReadOutputFile, and the
// two should agree.
constexpr char kPdfFiles[] = "PDF Files (*.pdf)";
constexpr char kCopiesOutOfRange[] = "The number of copies must be between 1 and {}.";
// The first gap is the least page allowed, which for the end of a range is its start.
constexpr char kPageOutOfRange[] = "The page number must be between {} and {}.";

}  // namespace strings
