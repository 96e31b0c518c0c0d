#pragma once

#include "store/file/chains.h"  // GoToFirstDocument and GoToLastDocument, which the commands use

// The commands. They never store: pass the save-changes gate first. When there is no such document the user is told,
// and the current one stays.
void ShowFirstDocument();
void ShowLastDocument();
void ShowNextDocument();
void ShowPreviousDocument();
void ShowTaggedDocument();
// Numbered as it was, unless the count of live documents has changed since.
void ShowDocumentAgain(const ShownDocument& shown);

// Makes the current document the file's tagged one, noting its number too, or takes the tag off it.
void ToggleDocumentTag();

// The check mark and the button of the Tag command.
void UpdateTagCheck();
