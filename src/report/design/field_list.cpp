/*
 * Runs the popup list of field names, from which a field is dragged into the layout or, by a
 * double-click, opens field placement. SUBDRAGFIELDPROC sees the list's mouse messages first: a
 * press starts `drag` and fills szReportCode, moves are passed on to the layout, and a release
 * over the layout sends it a click. PopupWndProc ends a drag that is cut short when the popup is
 * cancelled, loses the focus or is destroyed.
 */
#include <cstdlib>
#include <optional>
#include <utility>

#include "base/scoped.h"
#include "platform/controls.h"
#include "platform/layout.h"
#include "report/design/design_mode.h"
#include "report/design/design_tools.h"
#include "report/design/report_windows.h"
#include "report/design/run_report.h"
#include "search/dialogs/search_lists.h"
#include "search/engine/scan.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kFields = 100 };

// How far the pointer may stray in a plain click.
constexpr int kClickTolerance = 8;

struct FieldDrag {
    Point pressedAt;
    bool moving = false;
};

std::optional<FieldDrag> drag;

// Hands the layout's window a mouse message as if the field's code were waiting for its click.
void SendToLayout(MessageId id, Point onScreen) {
    // The flag is set for this one message, so a drag that ends elsewhere leaves no code waiting.
    const ScopedValue waiting(doc.wReportCodeReady, true);
    SendMessage(hwndCurDoc, {.id = id, .point = ScreenToClient(hwndCurDoc, onScreen)});
}

// A code that is already waiting to be placed is left alone.
void BeginDrag(Window list, Point point) {
    const int row = ItemFromPoint(GetParent(list), kFields, point);
    if (row == kNoItem) return;
    // The press is swallowed by SUBDRAGFIELDPROC, so the row has to be selected here.
    SelectItem(GetParent(list), kFields, row);
    if (doc.wReportCodeReady) return;
    szReportCode = GetSelectedItemText(GetParent(list), kFields);
    drag = {point};
    SetCapture(list);
}

void ContinueDrag(Window list, Point point) {
    // Once set, `moving` stays set, even if the pointer returns. From a press at x = 100, 108 is
    // still a click and 109 is a drag.
    drag->moving |= std::abs(point.x - drag->pressedAt.x) > kClickTolerance ||
                    std::abs(point.y - drag->pressedAt.y) > kClickTolerance;
    if (!drag->moving) return;
    const Point onScreen = ClientToScreen(list, point);
    const Window under = WindowFromPoint(onScreen);
    if (under == hwndCurDoc) SendToLayout(WM_MOUSEMOVE, onScreen);
    SetProgramCursor(under == hwndCurDoc || under == list || under == GetParent(list) ? Cursor::kMove : Cursor::kNo);
}

// True when the pointer had been moved.
bool EndDrag() {
    if (!drag) return false;
    // `drag` is emptied first, so a second call from any of the ways out does nothing.
    const bool moved = std::exchange(drag, {})->moving;
    ReleaseCapture();
    SetProgramCursor({});
    return moved;
}

void Drop(Point onScreen) {
    // EndDrag comes first in the test because each release must end the drag, wherever the pointer
    // is. A plain click stops here.
    if (!EndDrag() || WindowFromPoint(onScreen) != hwndCurDoc) return;
    SetFocus(hwndCurDoc);
    SendToLayout(WM_LBUTTONDOWN, onScreen);
    SendToLayout(WM_LBUTTONUP, onScreen);
}

bool SUBDRAGFIELDPROC(Window list, const Message& message) {
    if (message.id == WM_LBUTTONDOWN) BeginDrag(list, message.point);
    else if (message.id == WM_LBUTTONDBLCLK) PostCommand(hwndFrame, cmd::kPlaceField);
    else if (message.id == WM_MOUSEMOVE && drag) ContinueDrag(list, message.point);
    else if (message.id == WM_LBUTTONUP) Drop(ClientToScreen(list, message.point));
    else return false;
    return true;
}

void Create(Window window) {
    SetLayout(window, Column{List{kFields}.Chars(16).Lines(8)}.Tight());
    Subclass(GetDlgItem(window, kFields), SUBDRAGFIELDPROC);
    const ReportScope scope;
    RunBraceCommands(CurrentDesign().report.settings);
    FillFieldNames(window, kFields);
    SelectItem(window, kFields, 0);
}

}  // namespace

Result PopupWndProc(Window window, const Message& message) {
    if (message.id == WM_CREATE) {
        Create(window);
    } else if (message.IsCommand(IDCANCEL) || message.IsNotice(kFields, Notice::kKillFocus)) {
        EndDrag();
    } else if (message.id == WM_DESTROY) {
        // Without this the capture and the program-wide cursor could outlast the popup.
        EndDrag();
        hwndFieldListPopup = {};
    } else {
        return DefWindowProc(window, message);
    }
    return 0;
}
