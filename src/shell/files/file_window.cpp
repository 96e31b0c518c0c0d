/*
 * Takes a path to a file and ends with a window showing its first document. The file is opened
 * into the global `doc` while the current document's file state is held aside, and the result goes
 * into the new window only once that window exists. After that the settings are read, an older
 * layout is settled, and the view and command states are brought up to date. A file whose pack is
 * pending skips the steps that need its tables, and the pack command is posted at the end.
 */
#include "shell/files/file_window.h"

#include <fmt/format.h>

#include "base/scoped.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/document_window.h"
#include "platform/unwind.h"
#include "search/engine/error_box.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/files/save_file.h"
#include "shell/files/short_path.h"
#include "shell/files/strings.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/security.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/lines/navigation.h"
#include "store/rebuild/pack.h"

namespace {

// The current document keeps its own file, whatever happens.
std::optional<DocumentFileState> OpenAside(const Path& path) {
    DocumentFileState& current = doc;
    const ScopedValue keep(current, DocumentFileState(current));
    try {
        // The returned copy is made before `keep` is destroyed, so the caller gets the new file's
        // state while `doc` goes back to the old one.
        if (OpenDocumentFile(path)) return current;
    } catch (const Unwind&) {
        // It has been reported. Passing it on would close the current window, which had no part in it.
    }
    return {};
}

// The tables of a damaged file wait until it is packed.
void LoadFileSettings() {
    doc.newTextFormat = FormatForNewText();
    if (fPackPending) return;
    ReadFileHeader();
    LoadFileFontTable();
    LoadHeaderFooterTexts();
}

// False when the user called the conversion off.
bool OfferBackup() {
    const int answer = ShowMessage(strings::kAskBackup, MB_ICONQUESTION | MB_YESNOCANCEL);
    // No goes on without a backup, and Cancel calls the conversion off.
    if (answer != IDYES) return answer == IDNO;
    ShowStatus(fmt::format(strings::kBackingUp, ShortenPath(doc.szDocPath)));
    return SaveBackupCopy(hwndFrame);
}

// A skipped conversion leaves the file open for reading only, while an abandoned one closes its
// window again.
enum class Conversion { kDone, kSkipped, kAbandoned };

Conversion OfferConversion() {
    WarningBeep();
    if (ShowMessage(strings::kAskConvert, MB_ICONQUESTION | MB_YESNO) != IDYES) {
        ShowMessage(strings::kOpenedReadOnly);
        return Conversion::kSkipped;
    }
    if (doc.header.hasLockPassword && !AskLockPassword()) return Conversion::kSkipped;
    if (!OfferBackup()) return Conversion::kAbandoned;
    if (fMultiUser) {
        if (!ReopenExclusive()) return Conversion::kSkipped;
        // Others could write to the file until it was exclusive, so the header read earlier may be
        // out of date.
        ReadFileHeader();
    }
    // Cancelling here needs no return to shared access, because the window and its file are closed
    // next.
    if (!RunConvertDialog(hwndFrame)) return Conversion::kAbandoned;
    if (fMultiUser) ReopenShared();
    return Conversion::kDone;
}

// An older layout is never written to. False when the window is to close again.
bool SettleLayout() {
    // A file already open for reading only is shown in its older layout without a question.
    if (doc.fReadOnly || CheckFileMagic(doc.header) != FileKind::kDos) return true;
    const Conversion outcome = OfferConversion();
    if (outcome == Conversion::kSkipped) doc.fReadOnly = true;
    return outcome != Conversion::kAbandoned;
}

void ShowOpenedFile(OpenAs how) {
    if (doc.fReadOnly) doc.wEditState = EditState::kReadOnly;
    // This comes before the first document is shown, so that a new file has one to show.
    if (how == OpenAs::kNew) KeepFileFromBeingEmpty();
    if (!fPackPending) ShowFirstDocument();
    InvalidateViewAndRuler();
    UpdateCaret();
    ShowReadyStatus();
    UpdateCommandStates();
    if (fPackPending) PostCommand(hwndFrame, cmd::kPack);
}

}  // namespace

bool OpenNewFileWindow(const Path& path, OpenAs how) {
    StoreDocumentState(hwndCurDoc);
    ClearErrorText();
    std::optional<DocumentFileState> file = OpenAside(path);
    if (!file) return false;
    if (how == OpenAs::kReadOnly) {
        file->fReadOnly = true;
        // Reading only rules out a pack, which would write to the file. Clearing the flag also
        // lets the header and tables be read below.
        fPackPending = false;
    }

    const Window window = CreateDocumentWindow(PathText(path));
    if (!window) return false;
    // The new window is current by now, so this fills its `doc`. Only the file part is assigned;
    // the rest of the window's state stays as it was made.
    static_cast<DocumentFileState&>(doc) = *std::exchange(file, {});
    LoadFileSettings();
    SetFocus(window);
    if (!SettleLayout()) {
        CloseDocumentWindow(window);
        ShowReadyStatus();
        return false;
    }
    ShowOpenedFile(how);
    return true;
}

void WantDefaultAccess() { bWantedAccess = fDefaultShared ? AccessMode::kShared : AccessMode::kExclusive; }
