#pragma once

#include <string>

#include "platform/message.h"

// Find and Replace within the current document.

// The text of the last search; empty before the first.
inline std::string szFindText;

// The open Find or Replace dialog, else null. It is modeless: the message loop passes it its keys.
inline Window hwndFindDlg;

void RunFindDialog();
void RunReplaceDialog();

// Repeats the last search from the caret; a selection within one line becomes the text to find.
void FindNextInDocument();

// Searches from the top for `text`, ignoring case; it becomes the text of the last search.
void FindFromTop(std::string text);

// Moves a dialog up or down until it no longer covers the selection.
void MoveFindDialogOffSelection(Window dialog);
