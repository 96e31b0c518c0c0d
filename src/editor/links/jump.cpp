/*
 * Supplies the moves that links, bookmarks and the history share: loading a document by its
 * address, placing the caret, activating a window, and finding or opening a file. A window or file
 * is entered first; only then do callers look something up or load something in it, since both
 * work on the current document.
 */
#include "editor/links/jump.h"

#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "editor/window/document_commands.h"
#include "platform/window.h"
#include "shell/bars/status_line.h"
#include "shell/files/document_windows.h"
#include "shell/files/open_file.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/lines/document_reset.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"

bool IsCurrentDocument(FileAddress address) {
    // With a start address of 0 no document counts as current, not even for an address that itself
    // leads to 0.
    return doc.lDocStartAddr != 0 && FollowMovedRecord(address) == doc.lDocStartAddr;
}

bool ShowDocumentAt(FileAddress address, uint32_t number) {
    RefreshHeaderTail();
    const std::optional<RecordHead> head = ReadRecordHead(FollowMovedRecord(address));
    if (!head || !head->IsFirst()) return false;

    // A known number is taken as it is. An unknown one is stored only for a different document, so
    // that loading the current one again keeps the number it has.
    if (number != kUnknownDocumentNumber || !IsCurrentDocument(address)) doc.lDocNumber = number;
    ResetDocumentView();
    DropDocumentLock();
    GoToDocumentAddress(address);
    LoadDocumentIntoView();
    ResetEntryStateForDocument();
    if (!doc.fReadOnly && IsDocumentDeleted()) UpdateDeletedDocumentState();
    RefreshStatusIndicators();
    InvalidateDocumentView();
    return true;
}

void JumpCaretTo(TextPosition position) {
    DeselectItem();
    MoveCaretTo(ClampToDocument(position));
    InvalidateDocumentView();
    UpdateCaret();
}

bool EnterDocumentWindow(Window window) {
    if (GetWindowState(window) == WindowState::kMinimized) SetWindowState(window, WindowState::kNormal);
    SetFocus(window);
    // Compared after SetFocus, which delivers its focus messages before it returns, to see whether
    // the window really took over.
    return window == hwndCurDoc && !doc.fReportDesign && !doc.fEntryFormEdit;
}

bool EnterFile(const Path& path) {
    if (!FindDocumentWindow(path) && !OpenFileByPath(path, AccessChoice::kShared)) return false;
    // Looked up again, since the window may have come into being only through the opening above.
    const Window window = FindDocumentWindow(path);
    return window && EnterDocumentWindow(window);
}

std::optional<Path> LocateLinkedFile(const Path& stored) {
    // With C:\one\a.dat stored and D:\two\b.dat open, the second try is D:\two\a.dat.
    for (const Path& path : {stored, doc.szDocPath.parent_path() / stored.filename()}) {
        if (GetFileInfo(path).value_or(FileInfo{}).regular) return path;
    }
    return {};
}
