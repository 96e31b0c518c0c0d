/*
 * Finds and creates the child windows that show document files. The search walks the MDI children
 * and compares each one's stored path with the wanted file, so callers can tell whether a file is
 * open before they open or overwrite it. A window that is found is also brought back from its
 * minimised state, even when the caller only wanted to know whether it exists.
 */
#include "shell/files/document_windows.h"

#include "editor/window/document_window.h"
#include "platform/mdi.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

Window FindDocumentWindow(const Path& path) {
    for (const Window window : GetMdiChildren(hwndMDIClient)) {
        const DocumentWindowState* state = FindDocumentState(window);
        // A child without document state is passed over.
        if (!state || !IsSameFile(state->szDocPath, path)) continue;
        if (GetWindowState(window) == WindowState::kMinimized) SetWindowState(window, WindowState::kNormal);
        return window;
    }
    return {};
}

File FindDocumentWindowId(const Path& path) {
    const Window window = FindDocumentWindow(path);
    // FindDocumentWindow returns only windows that have a state, so the pointer is not null here.
    return window ? FindDocumentState(window)->hDocFile : File{};
}

Window CreateDocumentWindow(std::string_view title) {
    const bool maximized = hwndCurDoc ? GetWindowState(hwndCurDoc) == WindowState::kMaximized
                                      : fMaxFileOnStart && GetWindowState(hwndFrame) != WindowState::kMinimized;
    return CreateMdiChild(hwndMDIClient, kDocumentWindowClass, title, maximized);
}
