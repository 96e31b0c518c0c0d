#pragma once

#include "store/lines/document_state.h"
#include "store/lines/line_table.h"

// The lines of the current document. doc.wLastLine is the caller's to keep: raise it before adding a line, and lower it
// after deleting one or when the addition was refused.
//
//     for (int n = 0; n <= doc.wLastLine; ++n) Measure(ViewLine(n));
//     if (LockedLine line = LockLine(doc.wCaretLine)) line->text += '.';

// The state in which a document of the current file starts, before its first group.
ParagraphFormat ResetAttributeState();

// What a new line gets: the window's format for new text and the file's indents, or the report's font and margins.
ParagraphFormat NewLineFormat();

// Fills slot doc.wLastLine, with an empty line or the given one. False when it is taken or the document is full.
bool AppendLine();
bool AppendLine(const LineView& line);

// False when the index lies beyond doc.wLastLine or the document is full.
bool InsertLine(int index);

// Frees the line's pictures and objects too.
bool DeleteLine(int index);

// Frees every line, picture, object and link, and cancels the background repagination.
void FreeAllLines();

// See LineTable.
inline LineView ViewLine(int index) { return doc.lines->View(index); }
inline LockedLine LockLine(int index) { return doc.lines->Lock(index); }

// Both are 0 when there is no such line.
inline int GetLineLength(int index) { return ViewLine(index).Length(); }
inline int GetLineFlags(int index) { return ViewLine(index).format.flags; }

void SetLineFlag(int index, LineFlag flag, bool set = true);
inline void SetLineWrapFlag(int index, bool set) { SetLineFlag(index, kSoftWrap, set); }

// The document's own page header and footer are small tables of their own: doc.headerLines and doc.footerLines.

// Cancels the background repagination too.
void FreeAreaLines(LineTable& area);
