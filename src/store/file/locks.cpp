/*
 * Lets stations that share a file take turns on a document, using flag bits on its first record
 * and a range lock that shows whether the flag's owner is still there. Taking a lock checks and
 * sets the flag within one file update, and a wait box repeats the attempt while another station
 * has the document. The same flag byte carries the notice that a document was rewritten, which
 * idle stations pick up from a poll and answer by loading it again. Going exclusive gives up locks
 * and notices first, then opens the file again in the other mode. The address of the first record
 * is followed anew before use, since records move.
 */
#include "store/file/locks.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/unwind.h"
#include "search/engine/error_box.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/chains.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/file/range_lock.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"

namespace {

constexpr int kWaitTimer = 1;
constexpr int kWaitPollMs = 100;
constexpr int kWaitBoxHelp = cmd::kAbout;
constexpr uint64_t kHolderMarks = uint64_t{1} << 41;  // beyond the file and the platform's own marks

// Asks for the lock state of a single byte that belongs to this document alone: for a first record
// at 5000 it is the byte at 2^41 + 5000.
bool IsHolderAlive(FileAddress documentStart) {
    return doc.hDocFile.IsLockedElsewhere(kHolderMarks + documentStart, 1);
}

const DialogTemplate kWaitBox{
    "NET_DLG", "Kavrel Network",
    Column{
        Label{"Document in use by another station.\n\nAccess attemps will continue until document is free."}.Centered(),
        Buttons{Button{IDCANCEL, "&Cancel"}}}};

// The flags of the current document's first record as the file has them now. That record may have moved.
uint8_t ReadDocumentFlags() {
    RefreshHeaderTail();
    if (doc.lDocStartAddr == 0) FindDocumentStart();
    // Stored back into doc, because IsOthersLock compares with this address and TryDocumentLock
    // sets the flag there.
    doc.lDocStartAddr = FollowMovedRecord(doc.lDocStartAddr);
    return ReadRecordHead(doc.lDocStartAddr).value_or(RecordHead{}).flags;
}

// Expects lDocStartAddr to be fresh from ReadDocumentFlags. The lock held here may be on another
// document, or noted under an address its record has since left, so the noted address is followed
// before the two are compared. The range lock is probed last, only when the flag is set and the
// lock is not our own.
bool IsOthersLock(uint8_t flags) {
    const bool own = doc.fDocLockHeld && FollowMovedRecord(doc.lLockedDocAddr) == doc.lDocStartAddr;
    return (flags & kRecordInUse) && !own && doc.hDocFile.HasOtherWriters() && IsHolderAlive(doc.lDocStartAddr);
}

// Changes the flags of a first record under the lock on that byte.
bool SetDocumentLockBit(FileAddress record, uint8_t set, uint8_t clear) {
    // TryDocumentLock calls this inside an update of its own, so updates must be able to nest.
    FileUpdate update;
    if (!update) return false;
    // Followed only once the update is open, because until then another station could still move
    // the record.
    record = FollowMovedRecord(record);
    const RangeLock lock(doc.hDocFile, record + kFlagsOffset, 1, strings::kDeadlock);
    const bool changed = lock && ChangeRecordFlags(record, set, clear);
    update.Commit();
    return changed;
}

// A read-only document keeps the edit state it has.
void ApplyDataEntryCheck() {
    if (doc.fReadOnly) return;
    doc.wEditState = IsCommandChecked(cmd::kDataEntry) ? EditState::kDataEntry : EditState::kNormal;
}

void EndWaitIfFree(Window dialog) {
    KillTimer(dialog, kWaitTimer);  // the look can raise a message box, under which ticks would go on arriving
    // The timer starts again only after the look is over, so two looks never overlap.
    if (IsDocumentLockedElsewhere()) return SetTimer(dialog, kWaitTimer, kWaitPollMs);
    MessageBeep();
    // The 1 becomes the true result of WaitForNetworkLock, which sends WaitDocumentLock into
    // another attempt. The document may be taken again in between, so this promises nothing yet.
    EndDialog(dialog, 1);
}

bool NET_ABORTMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) SetTimer(dialog, kWaitTimer, kWaitPollMs);
    else if (message.id == WM_TIMER) EndWaitIfFree(dialog);
    else return HandleCancelAndHelp(dialog, message, kWaitBoxHelp);
    return true;
}

// Shows the wait box until the document is free. False when the user gave up.
bool WaitForNetworkLock() { return DialogBox(kWaitBox, hwndFrame, NET_ABORTMSGPROC); }

// Only kBusy is worth waiting for; kFailed means that the update could not start or the flag could
// not be set, and ends the attempt.
enum class LockAttempt { kTaken, kBusy, kFailed };

// The check and the setting of the flag share one update. With an update for each, two stations
// could both find the document free and both take it.
LockAttempt TryDocumentLock() {
    FileUpdate update;
    if (!update) return LockAttempt::kFailed;
    // Has to come before the flag is set, as for a shared file it also brings lDocStartAddr up to
    // date.
    const bool busy = IsDocumentLockedElsewhere();
    const bool taken = !busy && SetDocumentLockBit(doc.lDocStartAddr, kRecordInUse, 0);
    // Before the header lock goes, so that the update's end takes the holder's mark along with the flag.
    doc.fDocLockHeld = taken;
    doc.lLockedDocAddr = doc.lDocStartAddr;
    update.Commit();
    return taken ? LockAttempt::kTaken : busy ? LockAttempt::kBusy : LockAttempt::kFailed;
}

// Each turn of the loop is a full new attempt, since a closed wait box only says that the document
// was free a moment ago. When the user cancels, the attempt is still kBusy, so fLockedByOther
// stays set; after kFailed both flags are off.
bool WaitDocumentLock() {
    LockAttempt attempt = TryDocumentLock();
    while (attempt == LockAttempt::kBusy && WaitForNetworkLock()) attempt = TryDocumentLock();
    doc.fDocLockHeld = attempt == LockAttempt::kTaken;
    doc.fLockedByOther = attempt == LockAttempt::kBusy;
    doc.lLockedDocAddr = doc.lDocStartAddr;
    return doc.fDocLockHeld;
}

// The document may have become shorter.
void RestorePosition(int& line, int& column, int oldLine, int oldColumn) {
    line = std::min(oldLine, doc.wLastLine);
    column = std::min(oldColumn, GetLineLength(line));
}

void ReloadKeepingView() {
    // Copies just the window part of doc, and must do so before the lines are freed and loading
    // sets new positions.
    const DocumentWindowState view = doc;
    FreeAllLines();
    LoadDocumentIntoView();
    RestorePosition(doc.wCaretLine, doc.nCaretCol, view.wCaretLine, view.nCaretCol);
    RestorePosition(doc.wSelAnchorLine, doc.nSelAnchorCol, view.wSelAnchorLine, view.nSelAnchorCol);
    RestorePosition(doc.wSelEndLine, doc.nSelEndCol, view.wSelEndLine, view.nSelEndCol);
    doc.wTopLine = std::min(view.wTopLine, doc.wLastLine);
    doc.nHScroll = view.nHScroll;
    // The picture or object may have gone with the reload, so its selection survives only if it
    // can still be found.
    doc.fPictureSelected = view.fPictureSelected && doc.pictures->Find(view.nSelectedPicture);
    doc.fObjectSelected = view.fObjectSelected && doc.objects->Find(view.nSelectedObject);
    UpdateCaret();
    InvalidateDocumentView();
    UpdateCommandStates();
}

// Whether the window shows a stored document that nobody here is working on.
bool IsIdle() {
    // An address below kFileHeaderSize cannot be that of a record, so the document is not stored
    // yet. The other conditions keep a poll from loading over work in progress or under an open
    // dialog.
    return !doc.fDocLockHeld && !doc.fDocChanged && !doc.fEntryFormShown && !doc.fEntryFormEdit && !doc.fReportDesign &&
           doc.lDocStartAddr >= kFileHeaderSize && !fLongOperation && !IsModalDialogOpen();
}

// Opens the file again in that mode or, failing that, in the one it had.
bool Reopen(AccessMode mode) {
    const bool granted = OpenInMode(doc, mode);
    // If the earlier mode cannot be had either, there is no open file to go on with, so control
    // leaves by the exception and the callers see no result.
    if (!granted && !OpenInMode(doc, doc.bAccessMode)) {
        ShowErrorBox(strings::kCannotSync);
        throw Unwind{Unwind::kAbandonDocument};
    }
    // Another station may have written while the file was closed.
    const ScopedValue documentStart(doc.lDocStartAddr, doc.lDocStartAddr);
    // Kept from before the header is read, then followed, as the record may have moved while the
    // file was closed.
    const FileAddress position = doc.lCurRecAddr;
    ReadFileHeader();
    FetchRecordDirect(FollowMovedRecord(position));
    KeepHolderMark();
    return granted;
}

}  // namespace

// For a file that is not shared this answers false without reading anything.
bool IsDocumentLockedElsewhere() { return doc.fSharedOpen && IsOthersLock(ReadDocumentFlags()); }

// True does not prove that a lock is held: unshared and read-only files pass without one.
bool LockCurrentDocument() {
    if (!doc.fSharedOpen || doc.fReadOnly) return true;
    // There is room to note one lock only, so the old document's flag must be cleared before
    // lLockedDocAddr is overwritten.
    if (doc.fDocLockHeld && FollowMovedRecord(doc.lLockedDocAddr) != doc.lDocStartAddr) UnlockDocument();
    if (!WaitDocumentLock()) return false;
    ApplyDataEntryCheck();
    FetchRecordDirect(doc.lDocStartAddr);
    return true;
}

void LockDocumentForEdit() {
    // The first two tests repeat those of LockCurrentDocument, which also returns true when it
    // locked nothing; without them such a file would be reloaded for no reason.
    if (doc.fSharedOpen && !doc.fReadOnly && LockCurrentDocument()) ReloadKeepingView();
}

void UnlockDocument() {
    if (!doc.fSharedOpen) return;
    // fDocLockHeld goes off before the flag is cleared, so that KeepHolderMark finds no mark
    // wanted and lets go of the old one.
    if (std::exchange(doc.fDocLockHeld, false)) SetDocumentLockBit(doc.lLockedDocAddr, 0, kRecordInUse);
    else ShowErrorBox(strings::kLockNotHeld);
}

void KeepHolderMark() {
    // Zero stands for no mark. When a locked record moves from 5000 to 7000, the mark at 2^41 +
    // 5000 is unlocked, the one at 2^41 + 7000 is locked, and lHolderMark becomes 7000.
    const FileAddress wanted = doc.hDocFile && doc.fSharedOpen && doc.fDocLockHeld ? doc.lLockedDocAddr : 0;
    if (doc.hDocFile && doc.lHolderMark != 0 && doc.lHolderMark != wanted)
        doc.hDocFile.Unlock(kHolderMarks + doc.lHolderMark, 1);
    // Taken again each time, as reopening the file lets go of every range lock. Nobody else can hold it.
    if (wanted != 0) std::ignore = doc.hDocFile.Lock(kHolderMarks + wanted, 1);
    doc.lHolderMark = wanted;
}

void ReleaseDocumentLock() {
    if (doc.fDocLockHeld) UnlockDocument();
}

void DropDocumentLock() {
    ReleaseDocumentLock();
    doc.fLockedByOther = false;
}

void PostChangeNotice() {
    if (!doc.fSharedOpen) return;
    // Only one notice is remembered, so one left on another document is taken back before its
    // address is lost.
    if (doc.lChangedMarkAddr != doc.lDocStartAddr) ClearChangeNotice();
    // Without the flag in the file there is nothing to take back, so neither the address nor the
    // timer is set.
    if (!SetDocumentLockBit(doc.lDocStartAddr, kRecordChanged, 0)) return;
    doc.lChangedMarkAddr = doc.lDocStartAddr;
    StartFrameTimer(kChangeNoticeTimer);
}

void ClearChangeNotice() {
    // The address is zeroed as it is read, which makes a second call do nothing.
    if (const FileAddress marked = std::exchange(doc.lChangedMarkAddr, 0))
        SetDocumentLockBit(marked, 0, kRecordChanged);
}

void RestartChangePoll() {
    if (!doc.fSharedOpen) return;
    // PollDocumentChange does nothing while the lock is held, so ticks would serve no purpose.
    if (doc.fDocLockHeld) StopFrameTimer(kChangePollTimer);
    else StartFrameTimer(kChangePollTimer);
}

bool IsDeletedElsewhere() {
    if (!doc.fSharedOpen || IsDocumentDeleted() || doc.fEntryFormShown || doc.fEntryFormEdit || doc.fReportDesign)
        return false;
    if (!(ReadDocumentFlags() & kRecordDeleted)) return false;
    // With unsaved changes the document is not reloaded, which would lose them; the caller still
    // learns of the deletion.
    if (!doc.fDocChanged) ReloadKeepingView();
    return true;
}

void PollDocumentChange() {
    if (!doc.fSharedOpen || !IsIdle()) return;
    const uint8_t flags = ReadDocumentFlags();
    // The exchange yields the state at the previous tick, so the ready status is shown once, when
    // the lock goes, and does not overwrite other messages at every tick.
    const bool wasLocked = std::exchange(doc.fLockedByOther, IsOthersLock(flags));
    if (flags & kRecordChanged) ReloadKeepingView();
    if (doc.fLockedByOther) ShowStatus(strings::kLockedByOther);
    else if (wasLocked) ShowReadyStatus();
}

bool ReopenExclusive() {
    if (!fMultiUser || doc.bAccessMode == AccessMode::kExclusive) return true;
    if (!ConfirmSaveChanges()) return false;
    // Both must happen while the file is still shared: UnlockDocument returns at once when
    // fSharedOpen is off, and the flag would stay in the file.
    ClearChangeNotice();
    DropDocumentLock();

    // Read before Reopen, which can change the access mode.
    const AccessMode earlier = doc.bAccessMode;
    const bool becomesWritable = MayAddToReadOnlyFile(doc);
    if (!Reopen(AccessMode::kExclusive)) {
        ShowErrorBox(strings::kNeedsExclusiveAccess);
        return false;
    }
    // Noted only after success, as this is what makes ReopenShared go back to sharing.
    doc.bSavedAccessMode = earlier;
    if (becomesWritable || doc.readOnlyLift != ReadOnlyLift::kNone) LiftReadOnly(ReadOnlyLift::kFileAlone);
    StopChangeTimers();
    ApplyDataEntryCheck();
    UpdateCommandStates();
    return true;
}

bool ReopenShared() {
    // Cleared on reading, so a second call finds no shared mode to return to and reports success.
    const AccessMode earlier = std::exchange(doc.bSavedAccessMode, AccessMode::kNone);
    if (!IsSharedMode(earlier) || !doc.hDocFile) return true;
    RestoreReadOnly(ReadOnlyLift::kFileAlone);
    if (!Reopen(earlier)) {
        ShowErrorBox(strings::kCannotShare);
        return false;
    }
    ApplyDataEntryCheck();
    RestartChangePoll();
    return true;
}
