/*
 * Swaps the global `doc` with the copies kept in the windows' data. A switch stores the old
 * window's state before it activates the new one's, whereas ScopedDocument makes the round trip by
 * itself. The copy kept for the current window can lag behind `doc`, which is why
 * FindDocumentState answers with `doc` for it.
 */
#include "store/lines/document_state.h"

#include <any>
#include <utility>

#include "platform/window.h"
#include "shell/frame_timers.h"
#include "store/file/locks.h"

DocumentWindowState doc;

namespace {

DocumentWindowState* KeptState(Window window) { return std::any_cast<DocumentWindowState>(&WindowData(window)); }

void SaveDocumentState(Window window) {
    if (!IsWindow(window)) return;
    DocumentWindowState state = doc;
    state.window = window;
    WindowData(window) = std::move(state);
}

}  // namespace

void CreateDocumentState(Window window) {
    // Takes over the file part alone. The other members get their defaults, including new line and
    // item tables that the previous window does not share.
    DocumentFileState file = std::move(doc);
    doc = {std::move(file)};
    doc.window = window;
    hwndCurDoc = window;
}

void StoreDocumentState(Window window) {
    if (!IsWindow(window)) return;
    if (fMultiUser) {
        // The timer would fire while another document is current.
        ClearChangeNotice();
        StopFrameTimer(kChangeNoticeTimer);
    }
    SaveDocumentState(window);
}

void ActivateDocumentState(Window window) {
    const DocumentWindowState* state = KeptState(window);
    if (!state) return;
    doc = *state;
    if (!fMultiUser) return;
    bWantedAccess = doc.bAccessMode;
    if (doc.fDocLockHeld) StopFrameTimer(kChangePollTimer);
}

DocumentWindowState* FindDocumentState(Window window) {
    return window && window == doc.window ? &doc : KeptState(window);
}

ScopedDocument::ScopedDocument(Window window) {
    const DocumentWindowState* state = FindDocumentState(window);
    if (!state || state == &doc) return;
    previous_ = std::make_unique<DocumentWindowState>(std::exchange(doc, *state));
    previousWindow_ = std::exchange(hwndCurDoc, window);

    // A message box may have the window that was current painted meanwhile, which must not go by an older state.
    if (DocumentWindowState* kept = KeptState(previous_->window)) *kept = *previous_;
}

ScopedDocument::~ScopedDocument() {
    if (!previous_) return;
    // Changes made in the meantime go back to their window before `doc` is replaced; a window that
    // has been closed is passed over.
    SaveDocumentState(doc.window);
    doc = std::move(*previous_);
    hwndCurDoc = previousWindow_;
}
