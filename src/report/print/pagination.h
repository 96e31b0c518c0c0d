#pragma once

// Rewraps the current document, flags the last line of each of its pages on the printer in force, and returns their
// number: the pages and the count that printing gives it. The caret follows its text; nothing is repainted.
int MarkPageBreaks();

// The Repaginate command: the same, with the caret at the top afterwards.
int Repaginate();

// Notes that the page breaks are out of date, which report design and the entry form refuse; takes that back; or only
// asks. Returns whether a request stands: never when "Do Background Repagination" is off.
enum class Repagination { kRequest, kCancel, kQuery };
bool SetRepagination(Repagination wish);
