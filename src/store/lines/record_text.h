#pragma once

#include <string>
#include <string_view>

// Record text is how a file holds text: characters from 32 up are themselves, a byte from 2 to 26 is that many blanks,
// and the rest are these. It ends at its first byte below 2, or with the view.

constexpr char kRecordFiller = 1;
constexpr char kMaxShortBlankRun = 26;
constexpr char kLongBlankRun = 27;  // the next byte is the count
constexpr char kRecordLineEnd = 28;

// Without the filler bytes, and whatever else lies behind its end.
std::string_view LiveRecordText(std::string_view text);

// 0 for an empty text, else one more than it has line ends.
int CountRecordLines(std::string_view text);

// The offset of the n-th line end, from 1; of the text's end when it has fewer.
size_t FindRecordLine(std::string_view text, int n);

// How many columns a piece of one line takes.
int CountColumns(std::string_view text);

// Appends the shortest form of `count` blanks.
void AppendBlankRun(std::string& text, int count);

// To and from plain text with CR LF between its lines. Other control characters are stored as blanks.
std::string RecordTextToText(std::string_view text);
std::string TextToRecordText(std::string_view text);

// The text of a record of the DOS version, in our character set. The length stays.
std::string OemRecordToAnsi(std::string_view text);
