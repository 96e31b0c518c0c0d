// Window classes, and the life of a window.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include "base/text.h"
#include "platform/mdi.h"
#include "platform/qt/controls/control.h"
#include "platform/qt/controls/raw_text.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr QSize kDefaultFrameSize{1100, 760};

// Keyed by the name in lower case, so lookups ignore case. A pointer from FindClass stays good
// while other classes come and go, until its own is unregistered.
auto& classes = *new std::map<std::string, WindowClass>;

QWidget* OwnerWidget(Window owner) {
    const RecordPtr top = TopLevelOf(owner);
    return top ? top->outer.data() : nullptr;
}

RecordPtr NewFrame(const WindowClass& windowClass, const WindowOptions& options) {
    auto* frame = new QMainWindow(OwnerWidget(options.parent));
    frame->setCentralWidget(MakeClientWidget(windowClass, frame));
    frame->setContextMenuPolicy(Qt::NoContextMenu);
    // At most nine tenths of the free screen: with 1280 by 720 available the limit is 1152 by 648,
    // and the frame becomes 1100 by 648.
    frame->resize(kDefaultFrameSize.boundedTo(frame->screen()->availableSize() * 0.9));
    if (!windowClass.icon.empty() && QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(LoadIcon(windowClass.icon));
    }
    WatchForSecondInstance();
    return NewRecord(Role::kFrame, options.parent, options.id, frame, frame->centralWidget());
}

RecordPtr NewWindow(const WindowClass& windowClass, const WindowOptions& options) {
    if (options.kind == WindowKind::kFrame) return NewFrame(windowClass, options);
    if (options.kind == WindowKind::kChild) {
        QWidget* widget = MakeClientWidget(windowClass, ClientWidget(options.parent));
        return NewRecord(Role::kChild, options.parent, options.id, widget, widget);
    }
    const bool tool = options.kind == WindowKind::kTool;
    QWidget* widget = MakeClientWidget(windowClass, OwnerWidget(options.parent));
    widget->setWindowFlags(tool ? Qt::Tool : Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    return NewRecord(tool ? Role::kTool : Role::kPopup, options.parent, options.id, widget, widget);
}

void PlaceTopLevel(WindowRecord& record, const WindowOptions& options) {
    QWidget* widget = record.outer;
    if (!options.resizable && widget->layout()) widget->layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Qt sets WA_Moved once a position has been given, be it by CreateWindow for a rectangle with
    // a size or by the program during WM_CREATE. Windows that get past this have no place yet: an
    // all-zero rectangle centres them, another one gives their left and top.
    if (record.role == Role::kFrame || widget->testAttribute(Qt::WA_Moved)) return;
    if (!widget->testAttribute(Qt::WA_Resized)) widget->adjustSize();
    if (options.rect == Rect{}) CenterDialog(record);
    else widget->move(options.rect.left, options.rect.top);
}

void DestroyChildren(const WindowRecord& record) {
    // Goes over a copy, as each child that is discarded erases itself from the list.
    for (const Window child : std::vector(record.children)) DestroyWindow(child);
}

// The widget may be the one whose handler is running, so it is deleted later.
void Discard(WindowRecord& record) {
    for (const Window child : std::vector(record.children)) {
        const RecordPtr orphan = FindRecord(child);
        // Children are still here when, for one, an exception cut DestroyWindow short. Marked as
        // dying, they go without a WM_DESTROY, and a DestroyWindow for them does nothing.
        orphan->dying = true;
        Discard(*orphan);
    }
    // Discard can come twice: if WM_CREATE returns -1 and the WM_DESTROY that follows throws,
    // DestroyWindow discards the window and then StartWindow does so again.
    if (!IsWindow(record.handle)) return;
    if (record.role == Role::kMdiChild) RemoveMdiChild(record);
    // Comes before hide, so that a handler which that sets off no longer finds the window by its
    // handle.
    ForgetRecord(record);
    record.outer->hide();
    record.outer->deleteLater();
}

}  // namespace

bool RegisterClass(const WindowClass& windowClass) {
    // The first class of a name stays; a second one is refused with false.
    return classes.emplace(ToLower(windowClass.name), windowClass).second;
}

void UnregisterClass(std::string_view name) { classes.erase(ToLower(name)); }

const WindowClass* FindClass(std::string_view name) {
    const auto found = classes.find(ToLower(name));
    return found == classes.end() ? nullptr : &found->second;
}

QWidget* MakeClientWidget(const WindowClass& windowClass, QWidget* parent) {
    QWidget* widget = windowClass.paintsItself ? MakeCanvasWidget(parent) : new QWidget(parent);
    widget->setFocusPolicy(windowClass.takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    widget->setAttribute(Qt::WA_InputMethodEnabled, windowClass.takesFocus);
    widget->setMouseTracking(true);
    widget->setCursor(ToQt(windowClass.cursor));
    return widget;
}

bool StartWindow(const RecordPtr& record, const WindowClass& windowClass) {
    // Procedure and canvas must be in place before WM_CREATE, whose handler may already draw or
    // send the window messages.
    record->procedure = windowClass.procedure;
    if (windowClass.paintsItself) record->canvas = Canvas{.widget = record->client};
    if (!windowClass.icon.empty()) record->outer->setWindowIcon(LoadIcon(windowClass.icon));
    try {
        if (SendMessage(record->handle, {.id = WM_CREATE}) == -1) DestroyWindow(record->handle);
    } catch (...) {
        record->dying = true;
        Discard(*record);
        throw;
    }
    // Covers both a refusal with -1 and a program that destroyed the window itself while handling
    // WM_CREATE. The caller's shared pointer keeps the record readable after it has left the
    // table.
    return !record->dying;
}

Window CreateChildIn(QWidget* container, const WindowClass& windowClass, Window parent, int id) {
    QWidget* widget = MakeClientWidget(windowClass, container);
    const RecordPtr record = NewRecord(Role::kChild, parent, id, widget, widget);
    return StartWindow(record, windowClass) ? record->handle : Window{};
}

Window CreateWindow(std::string_view className, const WindowOptions& options) {
    const WindowClass* windowClass = FindClass(className);
    if (!windowClass || (options.kind == WindowKind::kChild && !IsWindow(options.parent))) return {};
    const RecordPtr record = NewWindow(*windowClass, options);
    record->activates = options.activates;
    record->independent = options.independent;
    SetText(record->handle, options.title);
    if (record->role == Role::kChild) {
        record->outer->setGeometry(ToQt(options.rect));
        // Hidden explicitly, because Qt would otherwise show the child along with its parent, even
        // if options.visible is false.
        record->outer->hide();
    } else if (!options.rect.IsEmpty()) {
        record->outer->setGeometry(ToQt(options.rect));
    }
    if (!StartWindow(record, *windowClass)) return {};
    if (record->IsTopLevel()) PlaceTopLevel(*record, options);
    if (options.visible) ShowWindow(record->handle);
    AnnounceSize(record->handle);
    return record->handle;
}

void DestroyWindow(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->dying) return;
    // Set before the program hears of it, so that a WM_DESTROY handler that calls DestroyWindow
    // again gets an immediate return. The window stays in the table until Discard, and it receives
    // its WM_DESTROY before its children receive theirs.
    record->dying = true;
    try {
        MoveFocusOutOf(*record);
        if (record->role == Role::kMdiChild) RetireMdiChild(*record);
        SendMessage(window, {.id = WM_DESTROY});
        DestroyChildren(*record);
    } catch (...) {
        Discard(*record);
        throw;
    }
    Discard(*record);
}

Result DefWindowProc(Window window, const Message& message) {
    const RecordPtr record = FindRecord(window);
    if (!record) return 0;
    const RecordPtr mdiClient = ChildWithRole(*record, Role::kMdiClient);
    switch (message.id) {
        // A procedure that wants to keep its window open must not pass WM_CLOSE on to here.
        case WM_CLOSE: DestroyWindow(window); break;
        case WM_QUERYENDSESSION: return 1;
        case WM_SETFOCUS:
            if (mdiClient) SetFocus(GetActiveMdiChild(mdiClient->handle));
            break;
        case WM_COMMAND: ChooseFromWindowList(*record, message.command); break;
        default: break;
    }
    return 0;
}

void SetText(Window window, std::string_view text) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    if (record->control) return SetControlText(*record, ToQt(text));
    record->title = text;
    // Qt reads [*] in a title as the place for its modified mark and shows [*][*] as a plain [*],
    // so a[*]b is passed on as a[*][*]b. The stored title stays as given, which is what GetText
    // returns.
    record->outer->setWindowTitle(ToQt(text).replace("[*]", "[*][*]"));
    if (record->role == Role::kMdiChild) RetitleMdiChild(*record);
    FitCaption(*record);
}

std::string GetText(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record) return {};
    return record->control ? FromQt(ControlText(*record)) : record->title;
}

std::string GetCaption(Window window) {
    const RecordPtr record = FindRecord(window);
    if (record && record->control && (record->control->line || record->control->multiLine)) return {};
    return GetText(window);
}

void EnableWindow(Window window, bool enable) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    // A top-level window is just marked, and its widget stays enabled. For other windows Qt
    // disables the widget, and with it the widgets inside.
    if (record->IsTopLevel()) record->enabled = enable;
    else record->outer->setEnabled(enable);
}

bool IsWindowEnabled(Window window) {
    const RecordPtr record = FindRecord(window);
    // A top-level window also counts as disabled while modalBlocks is not 0, whatever EnableWindow
    // set.
    return record && (record->IsTopLevel() ? record->TakesInput() : record->outer->isEnabled());
}

void DragAcceptFiles(Window window, bool accept) {
    if (QWidget* widget = ClientWidget(window)) widget->setAcceptDrops(accept);
}
