#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/lines/line_table.h"

// Codes of a "^" and a letter, in entry forms and page headers.

// The current time in the file's form.
std::string FormatCurrentTime();

// What a code of an entry form stands for: D the date, W the date with its weekday, T the time, and N the file's next
// document number, which is thereby used up. Empty for any other.
std::string ExpandCaretCodes(char code);

// Expands the codes in a line of an entry form. Blanks behind a code make room for its text, so that what follows keeps
// its column. True when the line holds "^^", the place for the caret.
bool ExpandEntryFormCodes(WorkingLine& line);

struct PageNumbers {
    int nCurPage = 1, nPageCount = 1;
};

// The codes of page headers and footers. L, C and R align. D, W and T are as above; P and N stand for the page and the
// number of pages, F and f for the file's path and name, and the three that align for an empty text.
std::optional<Alignment> AlignmentCode(char code);
std::optional<std::string> PageCodeText(char code, PageNumbers numbers);

// A report's page header or footer, as it reads on that page.
std::vector<WorkingLine> ExpandAreaLines(const LineTable& area, PageNumbers numbers);

// Appends the lines of doc.headerLines to the lines being collected (doc.wLastLine is the next free slot), with their
// codes expanded as for page 1.
void ExpandHeaderFooterCodes();
