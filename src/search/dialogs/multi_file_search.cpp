/*
 * Runs one request over a list of files, one file per cmd::kSearchNextFile. SearchMultipleFiles
 * fills the shared state and posts the first command; each SearchNextFile then leaves the previous
 * file, enters the next one and starts the run. Only windows that the search opened itself are
 * closed again.
 */
#include "search/dialogs/multi_file_search.h"

#include <deque>
#include <utility>

#include "editor/window/gates.h"
#include "platform/file.h"
#include "search/dialogs/file_list_dialog.h"
#include "search/dialogs/multiple_request.h"
#include "search/dialogs/run_request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "shell/commands.h"
#include "shell/files/document_windows.h"
#include "shell/files/open_file.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace {

struct MultiFileSearch {
    std::deque<Path> files;  // still to be searched
    std::string request;
    Window opened;  // by the search, for the file that it is in
    bool startingRun = false;
};

MultiFileSearch current;

// False when the user keeps the window, to save its changes.
bool LeaveSearchedFile() {
    // The retrieve bar and the work files go before the window is asked to close. The handle is
    // cleared at once, so a window that the user keeps is not closed by a later step. When the
    // search opened nothing the handle is null, IsWindow is false, and the file counts as left.
    DestroyRetrieveBar();
    CloseWorkFiles();
    const Window window = std::exchange(current.opened, {});
    SendMessage(window, {.id = WM_CLOSE});
    return !IsWindow(window);
}

// Makes the file current. One that is gone is passed over in silence; any other failure is reported.
bool EnterFile(const Path& path) {
    // A file that is already open is searched in its own window. Since current.opened stays empty,
    // that window survives the search.
    if (const Window window = FindDocumentWindow(path)) {
        SetFocus(window);
        return hwndCurDoc == window;
    }
    if (!FileExists(path) || !OpenFileByPath(path, AccessChoice::kShared)) return false;
    current.opened = hwndCurDoc;
    return true;
}

bool EnterNextFile() {
    while (!current.files.empty()) {
        // Copied, because pop_front destroys the element before EnterFile uses the path.
        const Path path = current.files.front();
        current.files.pop_front();
        if (EnterFile(path)) return true;
    }
    return false;
}

}  // namespace

void SearchMultipleFiles(Window owner) {
    if (!doc.fUntitledFile && !ConfirmSaveChanges()) return;
    const std::vector<Path> files = AskFilesToSearch(owner);
    if (files.empty() || !RunMultipleRequestDialog(owner, RequestPurpose::kMultipleFiles)) return;
    ShowRequestIfWanted(RowsAsLines(doc.rgRequestRows));
    // Replacing the whole state also forgets the window and the flag of an earlier search.
    current = {{files.begin(), files.end()}, JoinRequestRows(doc.rgRequestRows)};
    fMultiFileSearch = true;
    PostCommand(hwndFrame, cmd::kSearchNextFile);
}

bool SearchNextFile() {
    const bool left = LeaveSearchedFile();
    if (left && !EnterNextFile()) return false;
    if (left && ConfirmSaveChanges()) {
        UpdateWindow(hwndCurDoc);
        // Must be set before RunRequest: DropAbandonedMultiFileSearch would otherwise take this
        // run for a foreign one and end the search.
        current.startingRun = true;
        RunRequest(current.request);
    } else {
        FreeMultiFileList();
    }
    return true;
}

void FreeMultiFileList() {
    current = {};
    fMultiFileSearch = false;
}

void DropAbandonedMultiFileSearch() {
    // Taking the flag also resets it, so it covers a single run.
    if (!std::exchange(current.startingRun, false)) FreeMultiFileList();
}
