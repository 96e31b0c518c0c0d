/*
 * Opens files picked in the dialog, in the recent-file menu or named by a caller. Each way first
 * looks for a window that already has the file and only gives that one the focus. Otherwise the
 * wanted access must be in bWantedAccess before OpenNewFileWindow runs, since the path and the
 * OpenAs value are all it is passed. OpenFileByPath goes through the recent-file list, so both
 * share the checks for a missing file.
 */
#include "shell/files/open_file.h"

#include <fmt/format.h>

#include "platform/file.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/file_window.h"
#include "shell/files/recent_files.h"
#include "shell/files/strings.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/file_state.h"

namespace {

// Both dialogs use these numbers, so InitSharingButtons and WantChosenAccess work on either.
enum Control { kShareable = 1041, kExclusive = 1042 };

Node SharingButtons() { return Row{Radio{kShareable, "&Shareable"}, Radio{kExclusive, "&Exclusive"}, Stretch{}}; }

const DialogTemplate kOpenFile{"FILEOPEN", "Open", FileDialogLayout(SharingButtons())};

const DialogTemplate kNetworkAccess{
    "NETACCESS", "Network Access",
    Column{SharingButtons(), CheckBox{kFileDialogReadOnly, "&Read Only"}, OkCancelHelp{kFileDialogHelp}}};

void InitSharingButtons(Window dialog) {
    SetChecked(dialog, fDefaultShared ? kShareable : kExclusive);
    // In single-user mode the buttons are hidden, yet one is still checked.
    for (const Control button : {kShareable, kExclusive}) Show(dialog, button, fMultiUser);
}

// Two choices give four modes. Exclusive with Read Only, for example, lets others read but not
// write, while Shareable without it gives plain shared access.
void WantChosenAccess(Window dialog) {
    const bool exclusive = IsChecked(dialog, kExclusive);
    if (IsChecked(dialog, kFileDialogReadOnly))
        bWantedAccess = exclusive ? AccessMode::kReadDenyWrite : AccessMode::kReadShared;
    else bWantedAccess = exclusive ? AccessMode::kExclusive : AccessMode::kShared;
}

bool ACCESSMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        InitSharingButtons(dialog);
    } else if (message.IsCommand(IDOK)) {
        WantChosenAccess(dialog);
        // The 1 becomes the result of DialogBox, which SettleAccess hands on as a yes.
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kOpen, kFileDialogHelp);
    }
    return true;
}

// False when the user cancelled.
bool SettleAccess(Window owner, AccessChoice access) {
    // Without multi-user mode there is nothing to choose, and bWantedAccess stays as it is.
    if (!fMultiUser) return true;
    if (access == AccessChoice::kAsk) return DialogBox(kNetworkAccess, owner, ACCESSMSGPROC);
    if (access == AccessChoice::kShared) bWantedAccess = AccessMode::kShared;
    else WantDefaultAccess();
    return true;
}

bool FILEOPENHOOKPROC(Window dialog, const Message& message, const DialogProc& showHelp) {
    if (message.id == WM_INITDIALOG) InitSharingButtons(dialog);
    return showHelp(dialog, message);
}

std::optional<FileChoice> AskFileToOpen(Window owner) {
    FileDialog request = DocumentFileDialog(owner, cmd::kOpen);
    request.dialog = &kOpenFile;
    request.fileMustExist = true;
    request.showReadOnly = true;
    request.hook = [showHelp = request.hook](Window dialog, const Message& message) {
        return FILEOPENHOOKPROC(dialog, message, showHelp);
    };
    request.accept = [](Window dialog, Path&) {
        // The buttons can be read only while the dialog is open, so the access is settled on
        // accepting and not after GetOpenFileName returns.
        if (fMultiUser) WantChosenAccess(dialog);
        return true;
    };
    return GetOpenFileName(request);
}

bool FocusWindowOf(const Path& path) {
    const Window window = FindDocumentWindow(path);
    if (window) SetFocus(window);
    return bool(window);
}

}  // namespace

void OpenFileCommand(Window owner) {
    const std::optional<FileChoice> choice = AskFileToOpen(owner);
    // The test for a cancelled dialog must stand first, as the second operand reads the choice.
    if (!choice || FocusWindowOf(choice->path)) return;
    PushRecentFile(choice->path);
    OpenNewFileWindow(choice->path, choice->readOnly ? OpenAs::kReadOnly : OpenAs::kExisting);
}

bool OpenRecentFile(Window owner, int command, AccessChoice access) {
    const int index = command - cmd::kFirstRecentFile;
    // This has to be a copy: PushRecentFile and DropRecentFile move the entries, and a reference
    // would then name another file. `at` throws for a command outside the list.
    const Path path = rgszRecentFiles.at(index);
    if (path.empty()) return false;
    if (!FileExists(path)) {
        ShowMessage(fmt::format(strings::kNotFound, PathText(path)), MB_ICONEXCLAMATION);
        DropRecentFile(index);
        return false;
    }
    // A file that is already open is found before the access question, so the user is not asked
    // for nothing.
    if (FocusWindowOf(path)) return true;
    if (!SettleAccess(owner, access)) return false;
    PushRecentFile(path);
    return OpenNewFileWindow(path, OpenAs::kExisting);
}

bool OpenFileByPath(const Path& path, AccessChoice access) {
    PushRecentFile(path);
    // The push has put the path at index 0, which is the entry the first recent-file command
    // stands for.
    return OpenRecentFile(hwndFrame, cmd::kFirstRecentFile, access);
}
