#pragma once

// Whether the user cancelled the last ConfirmSaveChanges.
inline bool fSaveCancelled = false;

// Comes before whatever replaces the current document: asks whether to save its changes, and saves them. False stops
// the command. A failure to write unwinds.
bool ConfirmSaveChanges();

// Comes before a change in a shared file: takes the document's lock, which may reload it. False when another station
// holds it. Always true for a file that is not shared.
bool EnsureDocumentLock();

// Not while the document is read-only; else as EnsureDocumentLock, and not when taking the lock has shown that another
// station deleted the document, which it beeps for.
bool MayChangeDocument();

// Notes that the user has edited the document.
void MarkDocumentChanged();
