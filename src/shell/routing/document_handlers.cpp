#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/entry_form.h"
#include "editor/window/gates.h"
#include "search/engine/scan.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "shell/routing/handlers.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_reset.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"

namespace {

constexpr int kDelete = -1;
constexpr int kUndelete = 1;

template <class Show>
void MoveToDocument(Show show) {
    ResetHitHighlights();
    DropDocumentLock();
    show();
    RefreshStatusIndicators();
    InvalidateDocumentView();
}

// The number of the stored document that a new one would follow.
uint32_t NumberBeforeNewDocument() {
    return doc.header.addPosition == header::kAddAfterCurrent ? doc.lDocNumber : doc.header.liveDocuments;
}

bool AddsAtTop() { return doc.header.addPosition == header::kAddAtTop; }

bool Confirm(std::string_view question, unsigned icon) {
    WarningBeep();
    return ShowMessage(question, MB_YESNO | icon) == IDYES;
}

void ShowNewDocument(std::string_view status) {
    doc.fDocChanged = true;
    UpdateCommandStates();
    InvalidateDocumentView();
    UpdateCaret();
    ShowStatus(status);
}

// Where a new document is begun from: the one shown, or for a new one begun from another new one, the one that that was
// begun from.
ShownDocument ShownBeforeNew() {
    if (doc.lDocStartAddr == 0) return doc.shownBeforeNew;
    return {doc.lDocStartAddr, doc.lDocNumber, doc.header.liveDocuments};
}

// A document that was never stored has nothing to delete: the one that the user was at comes back, or else the one that
// it would have followed.
void DropNewDocument() {
    doc.fDocChanged = false;
    const ShownDocument before = doc.shownBeforeNew;
    if (before.address != 0) MoveToDocument([&] { ShowDocumentAgain(before); });
    else MoveToDocument(doc.lCurRecAddr <= kAnchorAddress ? ShowFirstDocument : ShowPreviousDocument);
    UpdateCommandStates();
    UpdateCaret();
}

}  // namespace

namespace handlers {

// A document that was never stored has no number, so Next and Previous count from the place that it would get.
void MoveToNext() {
    if (doc.fEntryFormShown) doc.lDocNumber = AddsAtTop() ? 1 : NumberBeforeNewDocument();
    MoveToDocument(ShowNextDocument);
}

void MoveToPrevious() {
    if (doc.fEntryFormShown && !AddsAtTop()) doc.lDocNumber = CountOn(NumberBeforeNewDocument(), 1);
    MoveToDocument(ShowPreviousDocument);
}

void MoveToFirst() { MoveToDocument(ShowFirstDocument); }
void MoveToLast() { MoveToDocument(ShowLastDocument); }
void MoveToTagged() { MoveToDocument(ShowTaggedDocument); }

// On a read-only file only a station that may add gets here (MayAddToReadOnlyFile); the new document is its to write,
// and nothing else is.
void AddDocument() {
    const ShownDocument before = ShownBeforeNew();
    ReleaseDocumentLock();
    LiftReadOnly(ReadOnlyLift::kNewDocument);
    doc.wEditState = EditState::kNormal;
    ResetDocument();
    doc.shownBeforeNew = before;
    ShowNewDocument(strings::kDocumentAdded);
}

void AddDocumentFromForm() {
    if (fAutosaveInDataEntry) {
        SendCommand(hwndFrame, cmd::kSave);
        ClearChangeNotice();
        StopFrameTimer(kChangeNoticeTimer);
    }
    if (!hwndCurDoc || !ConfirmSaveChanges()) return;
    if (doc.header.entryFormChain == 0) {
        UpdateCommandStates();
        WarningBeep();
        ShowMessage(strings::kNoEntryFormAvailable, MB_ICONHAND);
        return;
    }
    const ShownDocument before = ShownBeforeNew();
    ReleaseDocumentLock();
    AddWithEntryForm();  // loading the form would take back a lift made before
    doc.shownBeforeNew = before;
    LiftReadOnly(ReadOnlyLift::kNewDocument);
    if (doc.header.fDataEntryDefault && !IsDataEntry()) ToggleDataEntry();
    if (IsDataEntry()) ResetEntryStateForDocument();
    ShowNewDocument(strings::kDocumentAddedWithForm);
}

void DeleteDocument() {
    if (!Confirm(strings::kAskDeleteDocument, MB_ICONEXCLAMATION)) return;
    if (doc.fEntryFormShown) return DropNewDocument();
    const BusyScope busy;
    ReleaseDocumentLock();
    if (!ToggleDeletedInRun(kDelete)) return;
    FetchRecord();
    doc.fDocChanged = false;
    doc.wEditState = EditState::kReadOnly;
    KeepFileFromBeingEmpty();
    ReopenAfterSync();
    UpdateCommandStates();
    ShowStatus(strings::kDeletedStatus);
}

void UndeleteDocument() {
    if (!Confirm(strings::kAskUndeleteDocument, MB_ICONQUESTION)) return;
    const BusyScope busy;
    if (!ToggleDeletedInRun(kUndelete)) return;
    ReopenAfterSync();
    doc.wEditState = EditState::kNormal;
    UpdateCommandStates();
    ShowReadyStatus();
}

void TagDocument() {
    ToggleDocumentTag();
    UpdateTagCheck();
}

void ToggleEntryForm() {
    if (doc.fEntryFormEdit || ReopenExclusive()) ToggleEntryFormEditing();
}

}  // namespace handlers
