/*
 * Runs the MDI document windows: sets each up with its ruler and stored state, paints it, and
 * passes on its keyboard, mouse, scroll and drop messages. The document being worked on lives in
 * the globals `doc` and `hwndCurDoc`, which OnCreate sets and ForgetIfCurrent clears. Work on a
 * window that may not be current goes through ScopedDocument or that window's stored state. While
 * fLongOperation is set, painting is put off to a timer and input goes to the default procedure.
 */
#include "editor/window/document_window.h"

#include "editor/format/ruler.h"
#include "editor/input/keyboard.h"
#include "editor/input/mouse.h"
#include "editor/objects/object_commands.h"
#include "editor/view/caret.h"
#include "editor/view/paint.h"
#include "editor/view/scrolling.h"
#include "editor/window/activation.h"
#include "editor/window/document_commands.h"
#include "editor/window/gates.h"
#include "editor/window/strings.h"
#include "platform/mdi.h"
#include "shell/activity_log.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"

namespace {

// An answer of -1 to WM_CREATE makes the creation of the window fail.
constexpr Result kRefuseCreation = -1;

// Asks again for a repaint that a long operation has put off.
constexpr int kRepaintTimer = 1;
constexpr int kRepaintPeriod = 50;

// By FramePart.
constexpr int kFramePartHelp[] = {help::kCaption, help::kSystemMenu, help::kMinimizeBox, help::kMaximizeBox,
                                  help::kSizingBorder};

Result Refuse(const char* reason) {
    WriteActivityLog(reason);
    ShowMessage(reason, MB_ICONEXCLAMATION);
    return kRefuseCreation;
}

Result OnCreate(Window window) {
    // The ruler comes first, so that a failure here leaves `doc` and `hwndCurDoc` as they were.
    const Window ruler = CreateWindow(kRulerClass, {.parent = window});
    if (!ruler) return Refuse(strings::kNoRuler);
    CreateDocumentState(window);
    hwndCurDoc = window;
    doc.hwndRuler = ruler;
    doc.newTextFormat = FormatForNewText();
    if (!AppendLine()) return Refuse(strings::kOutOfMemory);
    // Stored once hwndRuler is set, because PlaceRulerOf takes the ruler from the window's stored
    // state and not from `doc`.
    StoreDocumentState(window);
    DragAcceptFiles(window, true);
    UpdateVerticalScrollRange();
    UpdateHorizontalScrollRange();
    return 0;
}

void ForgetIfCurrent(Window window) {
    // The end of a background window must leave the current document alone.
    if (window != hwndCurDoc) return;
    hwndCurDoc = {};
    doc = {};
}

void PlaceRulerOf(Window window) {
    const DocumentWindowState* state = FindDocumentState(window);
    if (!state) return;
    MoveWindow(state->hwndRuler, {0, 0, GetClientRect(window).Width(), kRulerHeight});
    // nRulerHeight serves only as a switch here: 0 hides the ruler, and any other value shows it
    // at the fixed kRulerHeight.
    ShowWindow(state->hwndRuler, nRulerHeight != 0);
    InvalidateRect(state->hwndRuler);
}

void RefreshWindow(Window window) {
    PlaceRulerOf(window);
    InvalidateRect(window);
}

void OnPaint(Window window, const Rect& update) {
    if (fLongOperation) return SetTimer(window, kRepaintTimer, kRepaintPeriod);
    if (!FindDocumentState(window)) return;
    // Read before ScopedDocument takes effect, so that the caret is refreshed only for a window
    // that was current on entry.
    const bool current = window == hwndCurDoc;
    const ScopedDocument document(window);
    PaintDocumentWindow(update);
    if (current) RefreshCaret();
}

void OnRepaintTimer(Window window) {
    if (fLongOperation) return;
    KillTimer(window, kRepaintTimer);
    // OnPaint did not keep the areas that it skipped, so the whole window is repainted.
    RefreshWindow(window);
}

void OnSetFocus(Window window) {
    CreateDocumentCaret(window);
    // The caret is created in any case, but refreshed only when `doc` belongs to this window and
    // is neither busy nor closing.
    if (window == hwndCurDoc && !fLongOperation && !fWindowClosing) RefreshCaret();
}

// The wheel scrolls an inactive window too.
void OnScroll(Window window, const Message& message) {
    {
        // The block ends the ScopedDocument before the status indicators are refreshed.
        const ScopedDocument document(window);
        (message.id == WM_VSCROLL ? OnVerticalScroll : OnHorizontalScroll)(message.scroll,
                                                                           static_cast<int>(message.value));
    }
    RefreshStatusIndicators();
}

void OnDropFiles(Window window, const Message& message) {
    ActivateMdiChild(window);
    // Activation may not have made this window current, so that is checked first.
    // MayChangeDocument comes last because it can take the document's lock, which an empty drop
    // does not need. Of several files only the first is placed.
    if (window == hwndCurDoc && !message.files.empty() && MayChangeDocument())
        PlaceDroppedFile(message.files.front(), message.point);
}

// False when the message is not the user's input.
bool HandleInput(Window window, const Message& message) {
    const bool current = window == hwndCurDoc;
    switch (message.id) {
        case WM_KEYDOWN:
            // A key for a window that is not current is swallowed: the function still returns
            // true, so DefWindowProc does not see it.
            if (current) OnDocumentKeyDown(message);
            break;
        case WM_KEYUP: OnDocumentKeyUp(message); break;
        case WM_CHAR:
            if (current) OnDocumentChar(message.character);
            break;
        case WM_MOUSEMOVE: OnDocumentMouseMove(window, message); break;
        case WM_LBUTTONDOWN: OnDocumentButtonDown(window, message); break;
        case WM_LBUTTONUP: OnDocumentButtonUp(window); break;
        case WM_LBUTTONDBLCLK: OnDocumentDoubleClick(window, message); break;
        case WM_RBUTTONDOWN: ShowContextMenu(window, message.point); break;
        case WM_HSCROLL:
        case WM_VSCROLL: OnScroll(window, message); break;
        case WM_DROPFILES: OnDropFiles(window, message); break;
        default: return false;
    }
    return true;
}

}  // namespace

bool RegisterDocumentWindowClasses() {
    return RegisterClass({kDocumentWindowClass, KV_MDIWNDPROC, true, true, Cursor::kIBeam, "document-edit"}) &&
           RegisterClass({.name = kRulerClass, .procedure = RULERWNDPROC, .paintsItself = true});
}

Result KV_MDIWNDPROC(Window window, const Message& message) {
    switch (message.id) {
        case WM_CREATE: return OnCreate(window);
        case WM_CLOSE: return CloseDocumentWindow(window);
        case WM_NCLBUTTONDOWN: return TakeHelpMode(kFramePartHelp[message.value]);
        case WM_DESTROY: ForgetIfCurrent(window); break;
        case WM_SIZE: RefreshWindow(window); break;
        case WM_PAINT: OnPaint(window, message.rect); break;
        case WM_TIMER: OnRepaintTimer(window); break;
        case WM_SETFOCUS: OnSetFocus(window); break;
        case WM_KILLFOCUS: DestroyDocumentCaret(); break;
        case WM_MDIACTIVATE: OnMdiActivate(window, message.value != 0, message.other); break;
        default:
            if (message.id == WM_SHOWWARNING) return ShowMessage(message.text, MB_ICONEXCLAMATION);
            // A long operation is using the lines for work of its own.
            if (fLongOperation || !HandleInput(window, message)) return DefWindowProc(window, message);
    }
    return 0;
}

NewTextFormat FormatForNewText() {
    const DefaultCharFormat& usual = defaultCharFormat;
    const FileHeader& file = doc.header;
    if (!doc.hDocFile) return {usual.size, usual.font, usual.bold, usual.italic};
    // Size and font fall back on the settings independently: a file with pointSize 0 and an
    // installed font takes the usual size but keeps its own font. Bold and italic come from the
    // file even when both are off.
    return {file.pointSize ? file.pointSize : usual.size,
            static_cast<uint8_t>(FindInstalledFont(file.FontFace()).value_or(usual.font)),
            (file.fontStyle & header::kBold) != 0, (file.fontStyle & header::kItalic) != 0};
}

void PlaceRuler() { PlaceRulerOf(hwndCurDoc); }

void RefreshDocumentWindows() {
    for (const Window window : GetMdiChildren(hwndMDIClient)) RefreshWindow(window);
}
