#include "editor/window/gates.h"

#include "editor/view/view.h"
#include "editor/window/document_window.h"
#include "editor/window/entry_form.h"
#include "editor/window/strings.h"
#include "report/design/design_mode.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/file/locks.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/store_document.h"

namespace {

bool HasNoText() { return !doc.fEntryFormEdit && doc.wLastLine == 0 && GetLineLength(0) == 0; }

// A stored document that the user has emptied is worth a question; a new one that is still empty is not.
bool HasChangesToSave() {
    if (!doc.fDocChanged || doc.fReadOnly) return false;
    if (HasNoText() && (doc.fEntryFormShown || doc.fReportDesign || doc.fUntitledFile)) doc.fDocChanged = false;
    return doc.fDocChanged;
}

std::string SaveQuestion() {
    if (!doc.fReportDesign) return strings::kSaveDocument;
    return (doc.fMailMerge ? strings::kSaveLetter : strings::kSaveReport) + doc.szReportName + '?';
}

int AskToSave() {
    if (doc.fEntryFormEdit && !doc.fReportDesign) return AskToSaveEntryForm();
    if (doc.fUntitledFile && fWindowClosing && doc.fFilledBySearch) return IDNO;
    return ShowMessage(SaveQuestion(), MB_YESNOCANCEL | MB_ICONQUESTION);
}

bool StoreChanges() {
    if (doc.fReportDesign) return CreateReportDocument();
    if (!(doc.fEntryFormEdit ? StoreEntryForm() : SaveCurrentDocument())) return false;
    ReopenAfterSync();
    return true;
}

bool SaveChanges() {
    if (HasNoText()) {
        doc.fDocChanged = false;
        SendCommand(hwndFrame, cmd::kDeleteDocument);
        return true;
    }
    if (doc.fUntitledFile) {
        doc.fDocChanged = !SaveDocumentAsCommand(hwndFrame);
        return !doc.fDocChanged;
    }
    if (!StoreChanges()) return false;
    doc.fDocChanged = false;
    return true;
}

// Its window closes, and that deletes the file.
bool DiscardUntitledFile() {
    if (fShowWillDeleteFile) {
        MessageBeep();
        if (ShowMessage(strings::kDeleteFile, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
    }
    doc.fDocChanged = false;
    if (fWindowClosing) return true;
    CloseDocumentWindow(hwndCurDoc);
    return false;
}

bool DiscardChanges() {
    if (doc.fUntitledFile) return DiscardUntitledFile();
    doc.fDocChanged = false;
    return true;
}

}  // namespace

bool ConfirmSaveChanges() {
    fSaveCancelled = false;
    if (HasChangesToSave()) {
        const int answer = AskToSave();
        ResetHitHighlights();
        InvalidateDocumentView();
        fSaveCancelled = answer == IDCANCEL;
        if (fSaveCancelled || !(answer == IDYES ? SaveChanges() : DiscardChanges())) return false;
        if (fMultiUser && doc.fEntryFormEdit) ReopenShared();
    }
    ReleaseDocumentLock();
    return true;
}

bool EnsureDocumentLock() {
    if (!fMultiUser || doc.fDocLockHeld || doc.bAccessMode != AccessMode::kShared || doc.fEntryFormShown) return true;
    LockDocumentForEdit();
    return doc.fDocLockHeld;
}

// Taking the lock reads the document again, which may show that another station has deleted it. The change is then
// refused with a beep, and the lock let go, since nothing may be changed under it.
bool MayChangeDocument() {
    if (doc.wEditState == EditState::kReadOnly || !EnsureDocumentLock()) return false;
    if (doc.wEditState != EditState::kReadOnly) return true;
    ReleaseDocumentLock();
    WarningBeep();
    return false;
}

void MarkDocumentChanged() {
    doc.fDocChanged = true;
    doc.fFilledBySearch = false;
}
