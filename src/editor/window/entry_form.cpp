/*
 * Edits a file's entry form in the current document window and starts new documents from it. The
 * header's entryFormChain holds the address of the form, with 0 for none. ToggleEntryFormEditing
 * enters and leaves the editing mode, and a refused save keeps the mode as it was. On leaving,
 * ConfirmSaveChanges sees fEntryFormEdit and calls back into AskToSaveEntryForm and
 * StoreEntryForm.
 */
#include "editor/window/entry_form.h"

#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "editor/window/strings.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "store/lines/store_document.h"

namespace {

enum Control { kDataEntryMode = 101 };

const DialogTemplate kSaveFormDialog{
    "SAVEENTRYFORM", "Save",
    Column{Label{"Save changes to Entry Form?"}, CheckBox{kDataEntryMode, "Turn on &Data Entry mode"},
           Buttons{Button{IDYES, "&Yes"}.Default(), Button{IDNO, "&No"}, Button{IDCANCEL, "&Cancel"}}}};

bool SAVEENTRYMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        // The box starts out ticked for a file that has no form yet; otherwise it shows the option
        // stored in the header.
        SetChecked(dialog, kDataEntryMode, doc.header.entryFormChain == 0 || doc.header.fDataEntryDefault);
        SetFocus(dialog, IDYES);
        return true;
    }
    if (!message.IsCommand(IDYES) && !message.IsCommand(IDNO) && !message.IsCommand(IDCANCEL)) return false;
    if (message.command == IDYES)
        ChangeFileHeader([&](FileHeader& header) { header.fDataEntryDefault = IsChecked(dialog, kDataEntryMode); });
    EndDialog(dialog, message.command);
    return true;
}

bool IsFormEmpty() { return doc.wLastLine == 0 && GetLineLength(0) == 0; }

// A field character opens a value only with a blank behind it.
void CompleteFieldOpenings() {
    // With '[' as the field character, a line "Name[" becomes "Name[ ", while "Name[x" stays as it
    // is.
    for (int index = 0; index <= doc.wLastLine; ++index)
        if (ViewLine(index).text.ends_with(doc.header.chField)) LockLine(index)->text += ' ';
}

// Puts the form, or an empty one, into the current window.
void LoadEntryForm() {
    if (doc.header.entryFormChain != 0) {
        GoToDocumentAddress(doc.header.entryFormChain);
        return LoadDocumentIntoView();
    }
    ResetDocument();
}

void BeginEditing() {
    // An untitled file goes through Save As instead of the usual question.
    if (!(doc.fUntitledFile ? SaveDocumentAsCommand(hwndFrame) : ConfirmSaveChanges())) return;
    doc.fEntryFormShown = false;
    doc.fEntryFormEdit = true;
    LoadEntryForm();
    if (!doc.fReadOnly) doc.wEditState = EditState::kNormal;
    // Cleared after the load, so that the form starts out as unchanged.
    doc.fDocChanged = false;
    ResetDocumentView();
    ShowStatus(strings::kEditingEntryForm);
}

void EndEditing() {
    // An empty form in a file that had none is not worth a question. Emptying an existing form is
    // a change, and storing it removes the form.
    if (IsFormEmpty() && doc.header.entryFormChain == 0) doc.fDocChanged = false;
    // fEntryFormEdit must still be set here, since the gate chooses the form's question and its
    // way of storing by it.
    if (!ConfirmSaveChanges()) return;
    doc.fEntryFormEdit = false;
    if (GoToFirstDocument()) ShowFirstDocument();
    else ResetDocument();
    ShowModeStatus();
}

// The new document will be stored behind the record that this makes current.
void ChoosePlaceOfNewDocument(FileAddress previous) {
    // The top wins if both flags are set; with neither, the document goes behind the previous
    // record. At the end of a file without documents, chainTail takes the place of the last
    // document.
    if (doc.header.addPosition & header::kAddAtTop) FetchRecord(kAnchorAddress);
    else if (!(doc.header.addPosition & header::kAddAtEnd)) FetchRecordDirect(previous);
    else if (!GoToLastDocument()) FetchRecordDirect(doc.header.chainTail);
}

}  // namespace

bool StoreEntryForm() {
    // The form's records and the header's reference to them change within one FileUpdate, and each
    // refusal returns before Commit.
    FileUpdate update;
    if (!update) return false;
    if (!IsFormEmpty()) {
        CompleteFieldOpenings();
        if (!SaveCurrentDocument()) return false;
    }
    doc.header.entryFormChain = IsFormEmpty() ? 0 : doc.lDocStartAddr;
    doc.fEntryFormShown = IsFormEmpty();
    update.Commit();
    return true;
}

int AskToSaveEntryForm() { return DialogBox(kSaveFormDialog, hwndFrame, SAVEENTRYMSGPROC); }

void ToggleEntryFormEditing() {
    if (doc.fEntryFormEdit) EndEditing();
    else BeginEditing();
    // The switch may have been refused, so what follows goes by the flag and does not assume that
    // the mode has changed.
    if (fMultiUser && !doc.fEntryFormEdit) ReopenShared();
    SetCommandChecked(cmd::kEntryForm, doc.fEntryFormEdit);
    UpdateCommandStates();
    InvalidateViewAndRuler();
    UpdateCaret();
}

void AddWithEntryForm() {
    if (doc.header.entryFormChain == 0) return;
    // Taken before the form is loaded, because loading moves to the form's own address.
    const FileAddress previous = doc.lCurRecAddr;
    doc.fEntryFormShown = true;
    LoadEntryForm();
    // Set on both sides of the load, so that it holds during the load and after it, whatever the
    // load does to it.
    doc.fEntryFormShown = true;
    SetCommandEnabled(cmd::kDeleteDocument, false);
    ChoosePlaceOfNewDocument(previous);
    doc.fLockedByOther = false;
    if (fMultiUser) StopFrameTimer(kChangePollTimer);
}
