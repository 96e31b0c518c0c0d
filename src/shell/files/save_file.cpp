/*
 * Writes the current document to its file and copies whole files for Save As and backups. Manual
 * saving, Save As, autosave and the filling of a new file meet in StoreDocument, which acts on the
 * global `doc`. Copies are made with the file held exclusively in multi-user mode and shared again
 * afterwards. Autosave makes each changed window's document current in turn, without asking
 * anything.
 */
#include "shell/files/save_file.h"

#include <fmt/format.h>

#include "platform/mdi.h"
#include "platform/unwind.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/recent_files.h"
#include "shell/files/strings.h"
#include "shell/frame.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/store_document.h"

namespace {

bool IsOneEmptyLine() { return doc.wLastLine == 0 && GetLineLength(0) == 0; }

// A record cannot hold an empty text, so an empty document is stored as one blank.
bool StoreDocument() {
    if (IsOneEmptyLine()) {
        if (LockedLine line = LockLine(0)) line->text = " ";
        // The blank is put in behind the user's back, so the document has to be marked as changed
        // here.
        doc.fDocChanged = true;
    }
    if (!SaveCurrentDocument()) return false;
    ReopenAfterSync();
    return true;
}

bool IsHeldByOthers(const Path& path) {
    // A file that cannot be opened for another reason, such as not existing, does not count as
    // held. The error is read right after the failed open, before another file call can replace
    // it.
    return !File::Open(path, Access::kRead, Share::kDenyAll) && LastFileError() == FileError::kInUse;
}

// The checks run while the dialog is open, so a refusal returns the user to it with the name still
// there. The question about replacing comes last, once no obstacle is left, and No is its default
// button.
bool FILESAVEASHOOKPROC(Window dialog, Path& path) {
    if (FindDocumentWindow(path)) {
        MessageBox(dialog, strings::kCannotSaveToOpen, kProductName, MB_ICONINFORMATION);
        return false;
    }
    if (IsHeldByOthers(path)) {
        MessageBeep();
        MessageBox(dialog, fmt::format(strings::kFileInUse, PathText(path)), strings::kOpenCaption, MB_ICONEXCLAMATION);
        return false;
    }
    if (FileExists(path) && MessageBox(dialog, fmt::format(strings::kAskReplace, PathText(path)),
                                       strings::kSaveAsCaption, MB_DEFBUTTON2 | MB_ICONEXCLAMATION | MB_YESNO) != IDYES)
        return false;
    return true;
}

std::optional<FileChoice> AskTarget(Window owner, const Path& proposedName) {
    FileDialog request = DocumentFileDialog(owner, cmd::kSaveAs);
    request.name = proposedName;
    request.accept = FILESAVEASHOOKPROC;
    return GetSaveFileName(request);
}

enum class CopyKind { kSaveAs, kBackup };

bool CopyToChosenFile(Window owner, const Path& proposedName, CopyKind kind) {
    const std::optional<FileChoice> target = AskTarget(owner, proposedName);
    if (!target) return false;
    // A file without a live document counts as having work even when nothing was typed, so that
    // Save As first stores a document in it.
    const bool hasWork = doc.fDocChanged || doc.header.liveDocuments == 0;
    // A backup skips this step and copies the file as it stands on disk, without the unsaved
    // changes.
    if (kind == CopyKind::kSaveAs && hasWork && !doc.fReadOnly && !StoreDocument()) return false;
    if (!CopyDocumentFile(target->path, kind == CopyKind::kBackup)) return false;
    PushRecentFile(target->path);
    ShowStatus(strings::kFileSaved);
    return true;
}

bool CopyExclusively(Window owner, const Path& proposedName, CopyKind kind) {
    // Access is raised before the name is asked for, so a file that others are using fails before
    // the user has typed anything.
    if (fMultiUser && !ReopenExclusive()) return false;
    const bool copied = CopyToChosenFile(owner, proposedName, kind);
    if (fMultiUser) ReopenShared();
    return copied;
}

// Untitled files are left out because saving one means asking for a name. Entry forms and report
// designs are not saved this way either.
bool NeedsAutosave(const DocumentWindowState& state) {
    return state.fDocChanged && !state.fReadOnly && !state.fUntitledFile && !state.fEntryFormEdit &&
           !state.fReportDesign;
}

void Autosave(Window window) {
    try {
        const ScopedDocument current(window);
        // An empty document is skipped, since a manual save would turn it into a deletion and
        // autosave asks no questions.
        if (!IsDocumentEmpty()) StoreDocument();
    } catch (const Unwind&) {
        // The recovery abandons the current document, which must be the one that failed.
        ActivateMdiChild(window);
        throw;
    }
}

}  // namespace

// The order of the tests matters. A deleted document is refused before its text is looked at, and
// an empty one goes to deletion even in an untitled file.
void SaveDocumentCommand(Window owner) {
    if (doc.fReadOnly) return;
    if (IsDocumentDeleted() || IsDeletedElsewhere()) {
        // What Undelete brings back is what its records hold: nothing is written into them.
        ShowMessage(strings::kDeletedNotSaved, MB_ICONEXCLAMATION);
    } else if (IsDocumentEmpty()) {
        SendCommand(hwndFrame, cmd::kDeleteDocument);
    } else if (doc.fUntitledFile) {
        SaveDocumentAsCommand(owner);
    } else if (StoreDocument()) {
        UpdateCommandStates();
        ShowStatus(strings::kDocumentSaved);
    }
}

bool SaveDocumentAsCommand(Window owner, const Path& proposedName) {
    const bool saved = CopyExclusively(owner, proposedName, CopyKind::kSaveAs);
    UpdateCommandStates();
    return saved;
}

bool SaveBackupCopy(Window owner) { return CopyExclusively(owner, {}, CopyKind::kBackup); }

// The live document count matters: in a file that has none, an empty line is no candidate for
// deletion, and Save stores it as a blank.
bool IsDocumentEmpty() { return IsOneEmptyLine() && doc.header.liveDocuments > 0; }

void KeepFileFromBeingEmpty() {
    if (doc.header.liveDocuments > 0 || doc.fReadOnly) return;
    doc.lCurRecAddr = doc.header.chainTail;
    ResetDocument();
    if (!StoreDocument()) return;
    // The counter is reset after the store, so that storing the blank document leaves no trace in
    // it.
    ChangeFileHeader([](FileHeader& header) { header.documentCounter = 0; });
    doc.lDocNumber = 1;
}

void AutosaveDocuments() {
    for (const Window window : GetMdiChildren(hwndMDIClient)) {
        // A child window without document state gives null here and is skipped.
        const DocumentWindowState* state = FindDocumentState(window);
        if (state && NeedsAutosave(*state)) Autosave(window);
    }
    UpdateCommandStates();
    RefreshStatusIndicators();
}
