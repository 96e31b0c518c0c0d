#pragma once

// The document locks and change notices of a shared file. For any other file these do nothing and report success.
//
// A document's lock is the flag kRecordInUse on its first record. A station that dies holding it cannot clear it, so
// the holder also keeps a range lock on a mark far beyond the file's end, named by that record, which goes when the
// holder does; the flag counts only while somebody has that mark.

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

// Takes the holder's mark of the document that this station has locked, and lets go of any other. After every change
// of fDocLockHeld or lLockedDocAddr, which moves with the document's first record.
void KeepHolderMark();

// Whether another station has deleted the current document since this one read it. An unchanged document is then
// loaded again, so that it shows as deleted.
bool IsDeletedElsewhere();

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
