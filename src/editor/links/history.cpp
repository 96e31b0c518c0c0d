/*
 * Remembers the places that jumps started from and leads back to them. PushHistoryEntry puts the
 * newest in front, and the dialog lists the entries in that order, so a list index is also an
 * index into `history`. The list must therefore stay unsorted.
 */
#include "editor/links/history.h"

#include <deque>

#include "editor/links/jump.h"
#include "editor/window/gates.h"
#include "search/engine/results_window.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kMaxEntries = 20;
constexpr size_t kMaxShownText = 50;

struct HistoryEntry {
    Path file;
    FileAddress document;
    TextPosition caret;
    // Kept whole; only the dialog cuts it to kMaxShownText.
    std::string text;
};

std::deque<HistoryEntry> history;

enum Control { kHelp = 101, kSources = 102 };

const DialogTemplate kHistoryDialog{
    "HISTORY", "Hypertext History",
    Column{Label{"Hypertext Sources:"}, List{kSources}.TabStops({30}).MinChars(72).Lines(10), OkCancelHelp{kHelp}}};

// Ends with the chosen entry plus one.
bool HISTORYMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        for (const HistoryEntry& entry : history)
            AddItem(dialog, kSources, entry.text.substr(0, kMaxShownText) + '\t' + PathText(entry.file));
        SelectItem(dialog, kSources, 0);
    } else if (message.IsCommand(IDOK) || message.IsNotice(kSources, Notice::kDoubleClick)) {
        // One is added because RunHistoryDialog takes 0 for no choice: the first entry gives 1 and
        // becomes index 0 again there.
        EndDialog(dialog, GetSelectedItem(dialog, kSources) + 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kHistory, kHelp);
    }
    return true;
}

}  // namespace

void PushHistoryEntry(std::string_view anchorText) {
    if (doc.lDocStartAddr == 0) return;  // there is no way back to a document that was never stored
    history.push_front({doc.szDocPath, doc.lDocStartAddr, CaretPosition(), std::string(anchorText)});
    if (history.size() > kMaxEntries) history.pop_back();
}

void GoToHistoryEntry(int entry) {
    if (!ConfirmSaveChanges() || entry < 0 || entry >= std::ssize(history)) return;
    // A copy, so that the place stays valid even if the history changes during the steps below.
    const HistoryEntry place = history[entry];
    if (!IsSameFile(place.file, doc.szDocPath)) {
        if (!FileExists(place.file) || !EnterFile(place.file) || !ConfirmSaveChanges()) return;
    }
    // A document already on show is not loaded again; if loading fails, the caret stays.
    if (IsCurrentDocument(place.document) || ShowDocumentAt(place.document)) JumpCaretTo(place.caret);
}

void RunHistoryDialog() {
    if (const int chosen = DialogBox(kHistoryDialog, hwndFrame, HISTORYMSGPROC)) GoToHistoryEntry(chosen - 1);
}

void ClearFirstHistoryEntry() {
    // Drops all entries, not just the first.
    history.clear();
    if (hwndSearchSource == hwndCurDoc) hwndSearchSource = {};
}
