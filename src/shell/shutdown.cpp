/*
 * Ends the session in two stages. CloseFrame closes the documents, and only when none stays open
 * the bars, help and frame; ExitInstance then saves the settings and releases the rest.
 */
#include "shell/shutdown.h"

#include "editor/view/font_cache.h"
#include "editor/window/document_window.h"
#include "platform/dialog.h"
#include "platform/mdi.h"
#include "search/engine/command_line.h"
#include "search/engine/retrieve_bar.h"
#include "shell/activity_log.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/status_line.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/libraries.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "store/file/document_file.h"
#include "store/memory/sub_allocator.h"

bool CloseAllDocuments() {
    // Goes first, and is gone even when a document then stays open.
    DestroyRetrieveBar();
    for (const Window window : GetMdiChildren(hwndMDIClient)) {
        if (GetWindowState(window) == WindowState::kMinimized) SetWindowState(window, WindowState::kNormal);
        if (!CloseDocumentWindow(window)) return false;
    }
    return true;
}

// The two tests come first, so a refusal for a running operation or dialog leaves the documents
// untouched.
bool CloseFrame() {
    // The end of the session can come while a dialog or a long operation is at work on a document.
    if (fLongOperation || IsModalDialogOpen() || !CloseAllDocuments()) return false;
    for (const Window bar : {hwndCommandLine, hwndButtonBar, hwndStatusLine}) SendMessage(bar, {WM_CLOSE});
    CloseHelp();
    // Has to be read while the frame still exists.
    fMainMaximized = GetWindowState(hwndFrame) == WindowState::kMaximized;
    SetMenu(hwndFrame, {});
    // hwndFrame is emptied before DestroyWindow runs, so code called during the destruction no
    // longer finds the frame there.
    DestroyWindow(std::exchange(hwndFrame, {}));
    return true;
}

void ExitInstance() {
    CloseDocumentFile();
    SetMessageFilter({});
    DestroyMenus();
    SaveSettings();
    FlushFontCache();
    UnregisterWindowClasses();
    LogProgramStop();
    sShutdown();
    FreeHelperLibraries();
}
