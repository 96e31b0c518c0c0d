// Sees every event of the toolkit first, and turns those that concern the program's windows into messages.

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

#include "platform/qt/controls/control.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

Window capture;

MessageId MouseMessageId(const QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    if (event.button() == Qt::RightButton) return released ? WM_RBUTTONUP : WM_RBUTTONDOWN;
    if (event.button() != Qt::LeftButton) return WM_NULL;
    if (released) return WM_LBUTTONUP;
    return event.type() == QEvent::MouseButtonDblClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

Message MouseMessage(Window window, const QMouseEvent& event) {
    return {.id = MouseMessageId(event),
            .modifiers = FromQt(event.modifiers()),
            .point = ScreenToClient(window, FromQt(event.globalPosition().toPoint())),
            .window = window};
}

bool IsMouseEvent(QEvent::Type type) { return type >= QEvent::MouseButtonPress && type <= QEvent::MouseMove; }

RecordPtr RecordOfNativeWindow(const QObject* native) {
    for (const RecordPtr& record : TopLevelRecords()) {
        if (record->outer->windowHandle() == native) return record;
    }
    return nullptr;
}

// Alt alone belongs to the menu bar, and the other modifiers alone mean nothing.
bool IsModifierKey(const QEvent& event) {
    const int key = static_cast<const QKeyEvent&>(event).key();
    return (key >= Qt::Key_Shift && key <= Qt::Key_Alt) || key == Qt::Key_AltGr;
}

bool FilterKey(QEvent& event) {
    if (IsReplayingKey() || IsModifierKey(event)) return false;
    if (event.type() != QEvent::ShortcutOverride) PostKey(static_cast<QKeyEvent&>(event));
    event.accept();
    return true;
}

// Keeps pointer input from a window that is disabled. A release passes, so that nothing stays pressed.
bool FilterPointer(const QObject* native, QEvent& event) {
    if (IsMouseCaptured() && IsMouseEvent(event.type())) {
        PostMouse(capture, static_cast<QMouseEvent&>(event));
        return event.type() != QEvent::MouseButtonRelease;
    }
    const RecordPtr record = RecordOfNativeWindow(native);
    if (!record || record->TakesInput() || event.type() == QEvent::MouseButtonRelease) return false;
    if (event.type() == QEvent::MouseButtonPress) BringToFront(TopModalDialog());
    event.ignore();
    return true;
}

bool FilterNativeWindow(const QObject* native, QEvent& event) {
    switch (event.type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return FilterKey(event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return FilterPointer(native, event);
        default: return false;
    }
}

// A control's subclass must answer at once. What a control leaves unused rises to the window that holds it.
bool FilterMouse(const WindowRecord& record, const QObject* widget, const QMouseEvent& event) {
    if (IsMouseCaptured()) return false;
    if (record.control) {
        if (!record.subclass) return false;
        const Message message = MouseMessage(record.handle, event);
        return CallProgram([&] { return OfferToSubclass(message.window, message); });
    }
    if (widget != record.client || !record.procedure) return false;
    PostMouse(record.handle, event);
    return true;
}

void NoteStateChange(const WindowRecord& record, const QWindowStateChangeEvent& event) {
    const bool minimized = record.outer->isMinimized();
    if (minimized != event.oldState().testFlag(Qt::WindowMinimized)) {
        PostNotice(record.handle, {.id = WM_SHOWWINDOW, .value = !minimized});
    }
}

// The toolkit would click only after an animation, behind the keys that follow.
bool ClickByMnemonic(QObject* widget, const QShortcutEvent& event) {
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || event.isAmbiguous()) return false;
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

bool FilterWidget(QObject* widget, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::Shortcut) return ClickByMnemonic(widget, static_cast<QShortcutEvent&>(event));
    // The program opens its own menus from the right button's messages. The toolkit's menus (of a scroll bar, an
    // edit field, a tool bar) would speak another language and run a loop of their own, in which its messages wait.
    if (type == QEvent::ContextMenu) return true;
    if (!IsMouseEvent(type) && type != QEvent::Resize && type != QEvent::Move && type != QEvent::Close &&
        type != QEvent::Enter && type != QEvent::WindowStateChange) {
        return false;
    }
    const RecordPtr record = RecordOfWidget(widget);
    if (!record || record->dying) return false;
    if (IsMouseEvent(type)) return FilterMouse(*record, widget, static_cast<QMouseEvent&>(event));
    if (type == QEvent::Resize && widget == record->client && record->procedure) NoteResize(record->handle);
    if (widget != record->outer) return false;

    if (type == QEvent::Close) {
        if (TopLevelOf(record->handle)->TakesInput()) PostMessage(record->handle, {.id = WM_CLOSE});
        event.ignore();
        return true;
    }
    if (type == QEvent::Enter && record->control && record->control->node.kind == Node::kToolButton) {
        PostControlNotice(record->handle, Notice::kHover);
    }
    if (!record->IsTopLevel()) return false;
    if (type == QEvent::Move && event.spontaneous()) PostNotice(record->handle, {.id = WM_MOVE});
    if (type == QEvent::WindowStateChange) NoteStateChange(*record, static_cast<QWindowStateChangeEvent&>(event));
    return false;
}

class InputFilter : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object->isWindowType()) return FilterNativeWindow(object, *event);
        return object->isWidgetType() && FilterWidget(object, *event);
    }
};

}  // namespace

void InstallInputFilter() { qApp->installEventFilter(new InputFilter(qApp)); }

void PostMouse(Window window, const QMouseEvent& event) {
    const Message message = MouseMessage(window, event);
    if (message.id == WM_NULL) return;
    PostInput(window, message, {.modifiers = message.modifiers});
}

// A dialog that opens in the middle of a drag must still get its clicks.
bool IsMouseCaptured() {
    const RecordPtr top = TopLevelOf(capture);
    if (!top || !top->TakesInput() || QApplication::activePopupWidget()) capture = {};
    return bool(capture);
}

void SetCapture(Window window) { capture = window; }
void ReleaseCapture() { capture = {}; }
