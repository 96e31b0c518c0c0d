/*
 * Holds the failure texts for the dictionary files, grouped by file; none has a place for a path
 * or an error number, so the wording alone tells the file and the step.
 */
#pragma once

namespace strings {

constexpr char kCannotLocate[] = "Can not locate the dictionary files.";

constexpr char kCannotOpenIndex[] = "Can not open the dictionary index file.";
// Pointers, sizes and break data have a text each, which shows the part of the index that failed.
constexpr char kShortOffsets[] = "Error reading the index pointers from the dictionary file";
constexpr char kShortSizes[] = "Error reading the index sizes from the dictionary file";
constexpr char kShortBreaks[] = "Error reading the index break data from the dictionary file";

constexpr char kCannotOpenApplication[] = "Can not open the application dictionary file.";
constexpr char kApplicationTooLarge[] = "Application dictionary too large.";
constexpr char kCannotReadApplication[] = "Error reading the application dictionary file";

constexpr char kCannotOpenSmallWords[] = "Can not open the small word dictionary file.";
constexpr char kSmallWordsTooLarge[] = "Small Word dictionary too large.";
constexpr char kCannotReadSmallWords[] = "Error reading the small word dictionary file";

constexpr char kCannotOpenData[] = "Can not open the dictionary data file.";
constexpr char kCannotPosition[] = "Error positioning in the main dictionary file";
constexpr char kCannotReadData[] = "Error reading the main dictionary";

constexpr char kCannotReadUser[] = "Error reading the user dictionary file";
// Only the user dictionary has a text for failed writing.
constexpr char kCannotCreateUser[] = "Error accessing the user dictionary file.";
constexpr char kCannotWriteUser[] = "Error writing the user dictionary file";

}  // namespace strings
