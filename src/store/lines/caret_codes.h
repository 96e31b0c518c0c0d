#pragma once

#include <string>

#include "store/lines/working_line.h"

// Codes of a "^" and a letter, in entry forms and page headers.

// The current time in the file's form.
std::string FormatCurrentTime();

// What a code of an entry form stands for: D the date, W the date with its weekday, T the time, and N the file's next
// document number, which is thereby used up. Empty for any other.
std::string ExpandCaretCodes(char code);

// Expands the codes in a line of an entry form. Blanks behind a code make room for its text, so that what follows keeps
// its column. True when the line holds "^^", the place for the caret.
bool ExpandEntryFormCodes(WorkingLine& line);

// Appends the lines of doc.headerLines to the lines being collected (doc.wLastLine is the next free slot), with their
// codes expanded as for page 1.
void ExpandHeaderFooterCodes();
