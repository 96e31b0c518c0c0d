#pragma once

// The document locks and change notices of a shared file. For any other file these do nothing and report success.

// Takes the current document's lock, waiting while another station has it, and fetches its first record again. A lock
// on another document is released first. False when the user gave up.
bool LockCurrentDocument();

// Before an editing command: LockCurrentDocument, then the document is loaded again with the view kept.
void LockDocumentForEdit();

// Whether another station has the current document. A lock whose owner has died does not count.
bool IsDocumentLockedElsewhere();

void UnlockDocument();       // reports it as a failure when no lock is held
void ReleaseDocumentLock();  // if one is held
void DropDocumentLock();     // the same, and forgets that another station had the document

// Tells the other stations that the current document was rewritten, and starts the timer that takes the notice back.
void PostChangeNotice();
void ClearChangeNotice();

// Starts the frame's poll timer anew, or stops it while this station holds the lock.
void RestartChangePoll();

// The poll timer's tick: reports another station's lock, and loads the document again when it was rewritten.
void PollDocumentChange();

// For work that needs the file alone. ReopenExclusive runs the save-changes gate; false means that the work must not
// start. ReopenShared goes back to sharing if the file was shared before. Both report their failures.
bool ReopenExclusive();
bool ReopenShared();
