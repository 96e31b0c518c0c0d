#pragma once

#include "store/file/record.h"
#include "store/lines/document_state.h"

// Moving about the chains of the current file. Each leaves the record that it stops on current.

// The old address of a record that has moved leads to the record.
const Record& GoToDocumentAddress(FileAddress address);

// For the tagged document, which must be set. A tag that names no document of the chain, as when it points inside one
// or into the header, is damage: the user is asked to pack the file, and the command does not go on. The first judges
// the tag and moves nothing; the second goes to the document.
void CheckTaggedDocument();
void GoToTaggedDocument();

// From a place that a record has left, on to the record.
void SkipFillerRecords();

void GoToDocumentStart();  // trusts doc.lDocStartAddr when that is set
void SeekDocumentEnd();    // to the document's last record

// Sets doc.lDocStartAddr from the links alone. The current record stays.
void FindDocumentStart();

// Make the first record of the first or last document that is not deleted current, and doc.lDocStartAddr its address.
// False, and nothing moves, when there is none.
bool GoToFirstDocument();
bool GoToLastDocument();

// To the first record of the next or previous live document. False, and nothing moves, when there is none.
//
// Each step of these walks is judged (ChainWalk), and one that shows damage asks to pack the file.
bool NextDocument();
bool PreviousDocument();

// Deletes (-1) or undeletes (+1) the current document. False when another station has it, or the file is read-only.
bool ToggleDocumentDeleted(int delta);

// Keeps the number that the header holds for the tagged document right, in an open FileUpdate, once the document that
// holds the record at `changed` has been deleted or undeleted (`by` -1 or +1), or a new one has been added behind it
// (+1; at the top, `changed` is the anchor). `at` is the changed document's number before; `changedSide` is where that
// document lies for Renumbered.
void RenumberTaggedDocument(FileAddress changed, uint32_t at, int by, Side changedSide);
