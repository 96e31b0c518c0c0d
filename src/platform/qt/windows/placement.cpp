// Where a window is, how large, and whether it shows.

#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QScreen>

#include "platform/mdi.h"
#include "platform/qt/windows/record.h"

namespace {

// A window manager writes a tool window's title in a caption font of its own, beside an icon and up to three buttons,
// and cuts it to what is left. Room for six boxes of the bold desktop font's height covers those and the gaps.
constexpr int kCaptionBoxes = 6;
constexpr int kCaptionBoxPadding = 4;

int CaptionWidth(const QWidget& window) {
    QFont font = window.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + kCaptionBoxes * (metrics.height() + kCaptionBoxPadding);
}

// The toolkit lays out lazily; the program asks at once.
void ActivateLayouts(QWidget* widget) {
    for (QWidget* part : widget->findChildren<QWidget*>()) {
        if (part->layout() && !part->isWindow()) part->layout()->invalidate();
    }
    if (!widget->layout()) return;
    widget->layout()->invalidate();
    widget->layout()->activate();
}

// Keeps a remembered position usable after the screens have changed.
QPoint OnScreen(const QRect& rect) {
    const QScreen* screen = QApplication::screenAt(rect.center());
    const QRect room = (screen ? screen : QApplication::primaryScreen())->availableGeometry();
    return {std::max(room.left(), std::min(rect.left(), room.right() + 1 - rect.width())),
            std::max(room.top(), std::min(rect.top(), room.bottom() + 1 - rect.height()))};
}

}  // namespace

void AnnounceSize(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->dying || !record->procedure) return;
    const Size size = FromQt(record->client->size());
    if (std::exchange(record->announcedSize, size) == size) return;
    InvalidateRect(window);
    SendMessage(window, {.id = WM_SIZE, .size = size});
}

void CenterDialog(WindowRecord& record) {
    const QWidget* owner = record.outer->parentWidget();
    const QRect over = owner && owner->isVisible() ? owner->geometry() : record.outer->screen()->availableGeometry();
    QRect rect = record.outer->rect();
    rect.moveCenter(over.center());
    record.outer->move(OnScreen(rect));
}

void ShowTopLevel(WindowRecord& record) {
    QWidget* active = QApplication::activeWindow();
    record.outer->setAttribute(Qt::WA_ShowWithoutActivating, !record.activates);
    record.outer->show();
    AnnounceSize(record.handle);
    if (record.activates) SetFocus(IsWindow(record.lastFocus) && !record.content ? record.lastFocus : record.handle);
    else if (active) active->activateWindow();  // not every window system honours the attribute
}

void FitCaption(const WindowRecord& record) {
    auto* box = record.role == Role::kTool ? qobject_cast<QBoxLayout*>(record.client->layout()) : nullptr;
    if (!box || !record.content) return;
    const int wanted = CaptionWidth(*record.outer) - box->contentsMargins().left() - box->contentsMargins().right();
    if (wanted <= record.content->sizeHint().width()) return;
    box->addStrut(wanted);
    box->setAlignment(record.content, Qt::AlignHCenter);
}

void FitToLayout(Window window) {
    const RecordPtr top = TopLevelOf(window);
    if (!top || !top->content || top->role == Role::kFrame || !top->outer->isVisible()) return;
    ActivateLayouts(top->outer);
    top->outer->resize(top->outer->sizeHint());
}

void ShowWindow(Window window, bool show) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->dying) return;
    if (show && record->IsTopLevel()) {
        if (!record->outer->isVisible()) ShowTopLevel(*record);
        return;
    }
    const bool changes = IsWindowVisible(window) != show;
    record->outer->setVisible(show);
    if (record->IsTopLevel()) MoveFocusOutOf(*record);
    else if (changes && record->role != Role::kChild) FitToLayout(window);
}

bool IsWindowVisible(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record) return false;
    return record->IsTopLevel() ? record->outer->isVisible() : record->outer->isVisibleTo(record->outer->window());
}

void SetWindowState(Window window, WindowState state) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->dying) return;
    if (record->role == Role::kMdiChild && state != WindowState::kMinimized) ActivateMdiChild(window);
    if (record->dying) return;
    const bool appears = record->IsTopLevel() && !record->outer->isVisible();
    switch (state) {
        case WindowState::kNormal: record->outer->showNormal(); break;
        case WindowState::kMinimized: record->outer->showMinimized(); break;
        case WindowState::kMaximized: record->outer->showMaximized(); break;
    }
    if (appears) ShowTopLevel(*record);
    AnnounceSize(window);
}

WindowState GetWindowState(Window window) {
    const RecordPtr record = FindRecord(window);
    if (record && record->outer->isMinimized()) return WindowState::kMinimized;
    return record && record->outer->isMaximized() ? WindowState::kMaximized : WindowState::kNormal;
}

void SetTopmost(Window window, bool topmost) {
    const RecordPtr record = FindRecord(window);
    if (!record || record->outer->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) return;
    const bool visible = record->outer->isVisible();
    record->outer->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);  // which hides it
    if (visible) ShowTopLevel(*record);
}

Rect GetClientRect(Window window) {
    const QWidget* client = ClientWidget(window);
    return client ? FromQt(client->rect()) : Rect{};
}

Rect GetWindowRect(Window window) {
    const RecordPtr record = FindRecord(window);
    return record ? FromQt(QRect(record->outer->mapToGlobal(QPoint()), record->outer->size())) : Rect{};
}

Size GetScreenSize() { return FromQt(QApplication::primaryScreen()->size()); }

void MoveWindow(Window window, const Rect& rect) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    QRect target = ToQt(rect);
    if (record->IsTopLevel()) target.moveTo(OnScreen(target));
    record->outer->setGeometry(target);
    AnnounceSize(window);
}

Size GetPreferredSize(Window window) {
    const RecordPtr record = FindRecord(window);
    if (!record) return {};
    if (record->content) ActivateLayouts(record->outer);
    return FromQt(record->outer->sizeHint().expandedTo({0, 0}));
}

void SetPreferredSize(Window window, Size size) {
    const RecordPtr record = FindRecord(window);
    if (!record) return;
    record->preferredSize = size;
    record->client->updateGeometry();
}

Point ClientToScreen(Window window, Point point) {
    const QWidget* client = ClientWidget(window);
    return client ? FromQt(client->mapToGlobal(ToQt(point))) : point;
}

Point ScreenToClient(Window window, Point point) {
    const QWidget* client = ClientWidget(window);
    return client ? FromQt(client->mapFromGlobal(ToQt(point))) : point;
}

Window WindowFromPoint(Point onScreen) {
    const std::vector<RecordPtr> all = TopLevelRecords();
    for (auto top = all.rbegin(); top != all.rend(); ++top) {
        const QWidget* widget = (*top)->outer;
        const QPoint local = widget->mapFromGlobal(ToQt(onScreen));
        if (!widget->isVisible() || !widget->rect().contains(local)) continue;
        const RecordPtr inner = RecordOfWidget(widget->childAt(local));
        return (inner ? inner : *top)->handle;
    }
    return {};
}
