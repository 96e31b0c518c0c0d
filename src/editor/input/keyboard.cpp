/*
 * Sends the document's keys on to caret movement, typing, deletion and commands. Tab, Enter and
 * Delete act on key-down, while Backspace, Esc and printing characters come through
 * OnDocumentChar. A change to the text first passes BeginEdit, directly or through BeginKeyEdit; a
 * read-only document beeps, refuses quietly or gives the focus to the command line.
 */
#include "editor/input/keyboard.h"

#include "editor/format/character_format.h"
#include "editor/input/caret_keys.h"
#include "editor/input/editing.h"
#include "editor/input/fields.h"
#include "editor/links/hypertext.h"
#include "editor/view/caret.h"
#include "search/engine/command_line.h"
#include "shell/bars/status_line.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"

namespace {

constexpr char kSoftHyphen = '\xAD';

bool IsReadOnly() { return doc.wEditState == EditState::kReadOnly; }

// BeginEdit, for the keys that beep in a read-only document.
bool BeginKeyEdit() {
    if (IsReadOnly()) WarningBeep();
    return !IsReadOnly() && BeginEdit();
}

void FocusCommandLine() {
    if (!fShowCommandLine) {
        fShowCommandLine = true;
        LayoutFrameChildren();
    }
    SetFocus(hwndCommandLine, kCommandLineId);
}

void OnTabKey(unsigned modifiers) {
    // Cleared before the tests, so even a Tab that is refused drops the pending format.
    ClearPendingFormat();
    if ((modifiers & kCtrl) || doc.fReportDesign || !BeginKeyEdit()) return;
    // Only in data entry does Tab move between fields. Forwards it goes round from the last field
    // to the first; backwards it stops at the first.
    if (!IsDataEntry()) return TypeTab();
    if (modifiers & kShift) GoToPreviousField();
    else CycleToNextField();
    DeselectItem();
    UpdateCaret();
}

void OnEnterKey(unsigned modifiers) {
    const bool control = modifiers & kCtrl;
    // Ctrl+Enter follows a link or, failing that, jumps to the source document, and types nothing.
    // In report design or an entry form it places report code that is ready, and else types like a
    // plain Enter.
    if (control && !doc.fReportDesign && !doc.fEntryFormEdit) {
        if (!FollowHypertextLink()) JumpToSourceDocument();
    } else if (control && doc.wReportCodeReady) {
        SendCommand(hwndFrame, cmd::kPlaceReportCode);
    } else if (BeginKeyEdit()) {
        TypeEnter();
    }
}

// The Edit menu's Delete comes this way too, wherever the focus is.
void OnDeleteKeyDown() {
    if (HasFocus(hwndCommandLine, kCommandLineId)) ReplaceSelectedText(hwndCommandLine, kCommandLineId, "");
    else OnDeleteKey();
}

}  // namespace

void OnDocumentKeyDown(const Message& message) {
    switch (message.key) {
        case VK_TAB: return OnTabKey(message.modifiers);
        case VK_RETURN: return OnEnterKey(message.modifiers);
        case VK_DELETE: return OnDeleteKeyDown();
        case VK_CAPITAL:
        case VK_INSERT:
        case VK_NUMLOCK: return ShowReadyStatus();
        default: return OnCaretKey(message.key, message.modifiers);
    }
}

void OnDocumentKeyUp(const Message& message) {
    const bool insert = message.key == VK_INSERT && !(message.modifiers & (kShift | kCtrl));
    // Switched on release, because a held key repeats its key-down and would flip the mode again
    // and again. Shift+Insert and Ctrl+Insert are clipboard keys and leave it alone.
    if (insert) fInsertMode = !fInsertMode;
    if (insert || message.key == VK_CAPITAL || message.key == VK_NUMLOCK) ShowReadyStatus();
}

void OnDocumentChar(char character) {
    if (character == VK_ESCAPE) return FocusCommandLine();
    if (character == VK_BACK) {
        if (BeginKeyEdit()) TypeBackspace();
        return;
    }
    // Tab and Enter also arrive here as control characters, after their key-down was handled; let
    // through, they would be typed twice.
    if (character < ' ') return;
    if (IsControlDown() && character == '\\') character = kSoftHyphen;
    if (IsControlDown() && character == ' ' && doc.wEditState == EditState::kNormal) character = kNonBreakingBlank;
    if (IsReadOnly()) return SetFocus(hwndCommandLine, kCommandLineId);
    if (BeginEdit()) TypeCharacter(character);
}

bool OnDeleteKey() {
    ClearPendingFormat();
    // With a selection the refusal is silent; without one, BeginKeyEdit beeps.
    if (IsReadOnly() && HasSelection()) return false;
    return BeginKeyEdit() && TypeDelete();
}
