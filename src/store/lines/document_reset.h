#pragma once

// Empties the current document: one empty line, not yet stored. The file is positioned where its setting says that new
// documents go.
void ResetDocument();

// The same for lines that are to become the file's last document: they, the page texts and the undelete text stay.
void ResetDocumentKeepRecord();

// Puts the caret, the selection and the view at the top, with no item selected and no match highlighted.
void ResetDocumentView();

void ResetHitHighlights();
