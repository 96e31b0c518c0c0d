#pragma once

#include <string>
#include <string_view>

#include "store/file/record.h"

// Record text, whose codes are in record.h, ends at its first byte below 2 or with the view.

// 0 for an empty text, else one more than it has line ends.
int CountRecordLines(std::string_view text);

// The offset of the n-th line end, from 1; of the text's end when it has fewer.
size_t FindRecordLine(std::string_view text, int n);

// How many columns a piece of one line takes.
int CountColumns(std::string_view text);

// Appends the shortest form of `count` blanks.
void EmitBlankRun(std::string& text, int count);

// Appends the plain text of one line. Control characters are stored as blanks of their own.
void AppendLineText(std::string& text, std::string_view line);

// To and from plain text with CR LF between its lines.
std::string RecordTextToText(std::string_view text);
std::string TextToRecordText(std::string_view text);

// The text of a record of the DOS version, in our character set. The length stays.
std::string OemRecordToAnsi(std::string_view text);
