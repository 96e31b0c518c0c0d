#include "shell/routing/router.h"

#include <algorithm>
#include <optional>

#include "editor/input/find_replace.h"
#include "editor/input/spelling.h"
#include "editor/window/gates.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "search/engine/command_line.h"
#include "search/engine/retrieve_bar.h"
#include "shell/bars/button_bar.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/help_mode.h"
#include "shell/routing/command_table.h"
#include "store/file/file_access.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"

namespace {

std::optional<EditAction> CommandLineAction(int id) {
    constexpr std::pair<int, EditAction> kActions[] = {{cmd::kUndelete, EditAction::kUndo},
                                                       {cmd::kCut, EditAction::kCut},
                                                       {cmd::kCopy, EditAction::kCopy},
                                                       {cmd::kPaste, EditAction::kPaste}};
    for (const auto& [command, action] : kActions) {
        if (command == id && CommandLineHasFocus()) return action;
    }
    return std::nullopt;
}

bool AddsToReadOnlyFile(int id) {
    constexpr int kCommands[] = {cmd::kAddDocument, cmd::kAddWithEntryForm, cmd::kImport,
                                 cmd::kPack,        cmd::kEntryForm,        cmd::kStampDate,
                                 cmd::kStampTime,   cmd::kStampWeekday,     cmd::kStamp};
    return std::ranges::find(kCommands, id) != std::end(kCommands);
}

// Saving a document that this station added to a read-only file, but left empty, sends Delete Document, which then
// only drops it.
bool DropsAddedDocument(int id) { return id == cmd::kDeleteDocument && doc.readOnlyLift == ReadOnlyLift::kNewDocument; }

// The program sends these itself, so they never are the command that the user wants help on.
bool IsExemptFromHelpMode(int id) {
    return id == cmd::kHelpMode || id == cmd::kSearchNextFile || id == cmd::kCloseRetrieveBar;
}

bool SuitsMode(const Command& command) {
    return !(command.Has(kNotInDesign) && doc.fReportDesign) && !(command.Has(kNotInFormEdit) && doc.fEntryFormEdit);
}

// Taking the lock reads the document again. When that shows that another station has deleted it, a command that a
// deleted document greys is refused as if it had been greyed before.
bool HasLockIfNeeded(const Command& command, int id) {
    if (!command.Has(kLocksDocument) || doc.fReadOnly) return true;
    if (!EnsureDocumentLock()) return false;
    if (!IsDocumentDeleted() || IsCommandEnabled(id)) return true;
    ReleaseDocumentLock();
    WarningBeep();
    return false;
}

// A two-state button has changed itself before its command arrives.
Result Refuse(const Message& message) {
    if (IsButtonClick(message.value)) {
        SetToolButtonState(message.command, IsCommandChecked(message.command) ? ButtonState::kDown : ButtonState::kUp);
    }
    return 0;
}

Result RunBehindGate(const Command& command, const Message& message) {
    if (command.Has(kPassesGate) && !ConfirmSaveChanges()) return Refuse(message);
    std::optional<BusyScope> busy;
    if (command.Has(kShowsHourglass)) busy.emplace();
    return command.action(message);
}

Result RunWithFileAlone(const Command& command, const Message& message) {
    if (!ReopenExclusive()) return Refuse(message);
    const Window window = hwndCurDoc;
    const Result result = RunBehindGate(command, message);
    if (IsWindow(window)) {
        const ScopedDocument sameFile(window);  // the command may have opened a results window
        ReopenShared();
    }
    return result;
}

}  // namespace

Result RouteCommand(const Message& message) {
    const int id = message.command;
    if (!IsExemptFromHelpMode(id) && TakeHelpMode(id)) return 0;
    if (const std::optional<EditAction> action = CommandLineAction(id)) {
        DoEditAction(hwndCommandLine, kCommandLineId, *action);
        return 0;
    }

    const Command* command = FindCommand(id);
    if (hwndRetrieveBar && !(command && command->Has(kKeepsRetrieveBar))) DestroyRetrieveBar();
    SendCommand(hwndFindDlg, IDCANCEL);
    if (!command) return DefWindowProc(hwndFrame, message);

    if (!IsCommandAllowed(id) || !SuitsMode(*command) || !HasLockIfNeeded(*command, id)) return Refuse(message);
    return command->Has(kNeedsFileAlone) ? RunWithFileAlone(*command, message) : RunBehindGate(*command, message);
}

bool IsCommandAllowed(int id) {
    const Command* command = FindCommand(id);
    if (!command || command->Has(kWithoutDocument)) return true;
    if (!hwndCurDoc || (command->Has(kSpells) && fSpellLibraryMissing)) return false;
    if (CommandLineAction(id)) return true;
    if (IsGreyedInReadOnlyMode(id) && !DropsAddedDocument(id)) return false;
    return !(command->Has(kChangesFile) && doc.fReadOnly) || (AddsToReadOnlyFile(id) && MayAddToReadOnlyFile(doc));
}

bool CommandLineHasFocus() { return HasFocus(hwndCommandLine, kCommandLineId); }
