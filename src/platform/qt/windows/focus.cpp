/*
 * Keeps the focus as the program knows it in step with the toolkit's. SetFocus carries a request
 * of the program to the toolkit, while SettleFocus takes over what the toolkit has done by itself;
 * both report through ChangeFocus, which alone writes the state and sends the messages. Windows
 * that hold controls remember the last one focused, so that focus can return to it. Handlers run
 * in the middle of these steps and may move the focus or destroy windows, which is why records are
 * looked up or tested again.
 */
#include <QApplication>
#include <QMenuBar>

#include "platform/mdi.h"
#include "platform/qt/controls/control.h"
#include "platform/qt/windows/record.h"

namespace {

Window focus;        // as the program has been told
Window recentFocus;  // the last that was not null
bool programActive = false;

void Tell(Window window, MessageId id, Window other) {
    SendMessage(window, {.id = id, .other = other});
    // Looked up after the message, whose handler may have destroyed the window.
    const RecordPtr record = FindRecord(window);
    if (record && record->control && record->control->ReportsFocus()) {
        SendControlNotice(window, id == WM_SETFOCUS ? Notice::kSetFocus : Notice::kKillFocus);
    }
}

void ChangeFocus(Window to) {
    if (to == focus) return;
    // The state changes before anyone is told, so a handler that calls GetFocus gets the new
    // window.
    const Window from = std::exchange(focus, to);
    if (to) recentFocus = to;
    Tell(from, WM_KILLFOCUS, to);
    // If the WM_KILLFOCUS handler moved the focus on, the nested call has already reported that,
    // and a message to this window would be false.
    if (focus == to) Tell(to, WM_SETFOCUS, from);
}

void RememberInHolders(const WindowRecord& record) {
    // Every holder on the way up is marked, the top-level window included. For a control in a pane
    // of a frame, both pane and frame remember it.
    for (RecordPtr holder = FindRecord(record.handle); !holder->IsTopLevel();) {
        holder = FindRecord(holder->parent);
        holder->lastFocus = record.handle;
    }
}

bool CanTakeFocus(const WindowRecord& record) {
    return !record.dying && IsWindowVisible(record.handle) && record.outer->isEnabled() &&
           (record.client->focusPolicy() & Qt::TabFocus);
}

RecordPtr FirstFocusable(const WindowRecord& holder) {
    for (const Window child : holder.children) {
        const RecordPtr record = FindRecord(child);
        // Windows owned by this one are among its children too, but their controls are not its
        // own.
        if (record->IsTopLevel()) continue;
        if (CanTakeFocus(*record)) return record;
        if (RecordPtr inner = FirstFocusable(*record)) return inner;
    }
    return nullptr;
}

// A window with a layout stands for one of its controls.
RecordPtr FocusTarget(const RecordPtr& record) {
    if (!record->content) return record;
    const RecordPtr last = FindRecord(record->lastFocus);
    if (last && CanTakeFocus(*last)) return last;
    const RecordPtr first = FirstFocusable(*record);
    return first ? first : record;
}

RecordPtr MdiChildHolding(Window window) {
    RecordPtr record = FindRecord(window);
    while (record && record->role != Role::kMdiChild && !record->IsTopLevel()) record = FindRecord(record->parent);
    return record && record->role == Role::kMdiChild ? record : nullptr;
}

void Activate(QWidget* topLevel) {
    if (QApplication::activeWindow() == topLevel) return;
    topLevel->activateWindow();
    QApplication::setActiveWindow(topLevel);  // the window system's answer comes too late for the program
}

void TellFrames(bool active) {
    if (std::exchange(programActive, active) == active) return;
    for (const RecordPtr& record : TopLevelRecords()) {
        if (record->role == Role::kFrame) SendMessage(record->handle, {.id = WM_ACTIVATEAPP, .value = active});
    }
}

}  // namespace

void SetFocus(Window window) {
    RecordPtr record = FindRecord(window);
    if (!record || record->dying) return;
    if (const RecordPtr child = MdiChildHolding(window); child && GetActiveMdiChild(child->parent) != child->handle) {
        ActivateMdiChild(child->handle);
        // Activating the MDI child can run program code that destroys the target.
        if (record->dying) return;
    }
    record = FocusTarget(record);
    if (!record->outer->isEnabled()) return;
    // Noted even if the window is hidden or blocked, so the choice holds when focus later returns
    // to it.
    RememberInHolders(*record);
    const RecordPtr top = TopLevelOf(window);
    const bool takesEffect = top->outer->isVisible() && top->TakesInput();
    if (takesEffect) Activate(top->outer);
    record->client->setFocus();
    // Otherwise the toolkit's widget is set but the program hears nothing yet.
    if (takesEffect) ChangeFocus(record->handle);
}

Window GetFocus() { return IsWindow(focus) ? focus : Window{}; }

void SettleFocus() {
    QWidget* widget = QApplication::focusWidget();
    // A popup or the menu bar borrows the keyboard; for the program the focus has not moved.
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(widget)) return;
    const RecordPtr record = RecordOfWidget(widget ? widget : QApplication::activeWindow());
    if (record && record->dying) return;
    // The toolkit let a blocked window have the focus, so it goes back to the dialog on top.
    if (record && TopLevelOf(record->handle)->modalBlocks > 0) return SetFocus(TopModalDialog());
    TellFrames(bool(record));
    if (record && !record->dying) RememberInHolders(*record);
    // With no window of the program active, the focus becomes null, but recentFocus stays.
    ChangeFocus(record ? record->handle : Window{});
}

void MoveFocusOutOf(const WindowRecord& record) {
    // Tests recentFocus, as the focus itself is already null while another application is active.
    if (recentFocus != record.handle && !IsChild(record.handle, recentFocus)) return;
    ChangeFocus({});
    if (!record.IsTopLevel()) return;
    RecordPtr next = TopLevelOf(record.parent);
    // An owner that is missing or blocked cannot take over, so the top modal dialog does.
    if (!next || next->modalBlocks > 0) next = FindRecord(TopModalDialog());
    if (next) SetFocus(IsWindow(next->lastFocus) ? next->lastFocus : next->handle);
}

Window KeyboardTarget() {
    // Keys that arrive while the focus is null go to the window that last had it, or to the modal
    // dialog if that window takes no input.
    const Window window = IsWindow(focus) ? focus : recentFocus;
    const RecordPtr top = TopLevelOf(window);
    if (top && top->TakesInput()) return window;
    const RecordPtr dialog = FindRecord(TopModalDialog());
    return dialog ? FocusTarget(dialog)->handle : Window{};
}

void BringToFront(Window window) {
    const RecordPtr top = TopLevelOf(window);
    if (!top) return;
    // Clears just the minimized bit, so a maximized window comes back maximized.
    top->outer->setWindowState(top->outer->windowState() & ~Qt::WindowMinimized);
    top->outer->raise();
    top->outer->activateWindow();
}
