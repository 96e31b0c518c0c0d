#include "platform/mdi.h"

#include <fmt/format.h>

#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyleOptionTitleBar>

#include "platform/qt/controls/raw_text.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr qreal kChildShare = 0.75;  // of the client, for a child that is not maximised
constexpr QSize kSmallestChild{400, 260};

class MdiArea : public QMdiArea {
  public:
    MdiArea(QWidget* parent, int firstChildId) : QMdiArea(parent), firstChildId(firstChildId) {
        qApp->removeEventFilter(this);  // its own Ctrl+Tab would switch windows behind the program's back
        setFocusPolicy(Qt::NoFocus);
        setBackground(palette().color(QPalette::Window).darker(125));
        connect(this, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* widget) {
            const RecordPtr child = RecordOfWidget(widget);
            if (child && !child->dying) chosen = child->handle;
        });
    }

    const int firstChildId;
    Window active;                // as the program has been told
    Window chosen;                // as the toolkit has it
    std::vector<Window> history;  // the child used last comes last
};

class MdiChildFrame : public QMdiSubWindow {
  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const RecordPtr record = RecordOfWidget(this);
        const Message press{.id = WM_NCLBUTTONDOWN, .value = PartAt(event->pos())};
        const bool taken = record && event->button() == Qt::LeftButton &&
                           CallProgram([&] { return SendMessage(record->handle, press); }) == 1;
        if (!taken) QMdiSubWindow::mousePressEvent(event);
    }

  private:
    FramePart PartAt(QPoint point) const {
        QStyleOptionTitleBar title;
        title.initFrom(this);
        title.titleBarFlags = windowFlags();
        title.titleBarState = static_cast<int>(windowState());
        title.subControls = QStyle::SC_All;
        title.rect.setHeight(contentsMargins().top());
        if (!title.rect.contains(point)) return HTBORDER;
        switch (style()->hitTestComplexControl(QStyle::CC_TitleBar, &title, point, this)) {
            case QStyle::SC_TitleBarSysMenu: return HTSYSMENU;
            case QStyle::SC_TitleBarMinButton: return HTMINBUTTON;
            case QStyle::SC_TitleBarMaxButton: return HTMAXBUTTON;
            default: return HTCAPTION;
        }
    }
};

std::vector<Window> clients;

MdiArea* AreaOf(Window client) {
    const RecordPtr record = FindRecord(client);
    return record && record->role == Role::kMdiClient ? static_cast<MdiArea*>(record->outer.data()) : nullptr;
}

void RefreshWindowListOf(Window client) {
    if (const RecordPtr record = FindRecord(client)) RefreshWindowLists(record->parent);
}

void TellActivation(MdiArea& area, Window child) {
    area.chosen = child;
    const Window left = std::exchange(area.active, child);
    std::erase(area.history, child);
    if (child) area.history.push_back(child);
    SendMessage(left, {.id = WM_MDIACTIVATE, .value = 0, .other = child});
    SendMessage(child, {.id = WM_MDIACTIVATE, .value = 1, .other = left});
    if (const RecordPtr record = RecordOfWidget(&area)) RefreshWindowListOf(record->handle);
}

// Arranging moves the toolkit's activation about; the program's stays.
template <class Arrange>
void ArrangeChildren(Window client, Arrange arrange) {
    MdiArea* area = AreaOf(client);
    if (!area) return;
    arrange(*area);
    ActivateMdiChild(area->active);
    for (const Window child : GetMdiChildren(client)) AnnounceSize(child);
}

void PostScroll(QScrollBar& bar, int action) {
    static const std::map<int, ScrollCode> kSteps = {{QScrollBar::SliderSingleStepSub, SB_LINEUP},
                                                     {QScrollBar::SliderSingleStepAdd, SB_LINEDOWN},
                                                     {QScrollBar::SliderPageStepSub, SB_PAGEUP},
                                                     {QScrollBar::SliderPageStepAdd, SB_PAGEDOWN}};
    const RecordPtr child = RecordOfWidget(&bar);
    if (!child) return;
    const auto step = kSteps.find(action);
    PostMessage(child->handle, {.id = bar.orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL,
                                .value = bar.sliderPosition(),
                                .scroll = step == kSteps.end() ? SB_THUMBPOSITION : step->second});
    if (step != kSteps.end()) bar.setSliderPosition(bar.value());
}

QScrollBar* MakeScrollBar(Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation);
    bar->setRange(0, 0);
    QObject::connect(bar, &QScrollBar::actionTriggered, [bar](int action) { PostScroll(*bar, action); });
    return bar;
}

QScrollBar* ScrollBarOf(Window window, ScrollBar bar) {
    const RecordPtr record = FindRecord(window);
    return record ? record->scrollBars[bar].data() : nullptr;
}

RecordPtr NewMdiChild(Window client, const WindowClass& windowClass) {
    auto* frame = new MdiChildFrame;
    auto* inside = new QWidget(frame);
    const RecordPtr record = NewRecord(Role::kMdiChild, client, 0, frame, MakeClientWidget(windowClass, inside));
    record->scrollBars = {MakeScrollBar(Qt::Horizontal), MakeScrollBar(Qt::Vertical)};
    auto* grid = new QGridLayout(inside);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(record->client, 0, 0);
    grid->addWidget(record->scrollBars[SB_VERT], 0, 1);
    grid->addWidget(record->scrollBars[SB_HORZ], 1, 0);
    inside->setFocusProxy(record->client);
    frame->setWidget(inside);

    MdiArea* area = AreaOf(client);
    area->addSubWindow(frame);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->resize((area->size() * kChildShare).expandedTo(kSmallestChild));
    return record;
}

}  // namespace

Window CreateMdiClient(Window frame, int id, int firstChildId) {
    if (!IsWindow(frame)) return {};
    auto* area = new MdiArea(ClientWidget(frame), firstChildId);
    area->show();
    return clients.emplace_back(NewRecord(Role::kMdiClient, frame, id, area, area)->handle);
}

Window CreateMdiChild(Window client, std::string_view className, std::string_view title, bool maximized) {
    const WindowClass* windowClass = FindClass(className);
    if (!windowClass || !AreaOf(client)) return {};
    const RecordPtr record = NewMdiChild(client, *windowClass);
    SetText(record->handle, title);
    if (!StartWindow(record, *windowClass)) return {};
    if (maximized) record->outer->showMaximized();
    else record->outer->show();
    AnnounceSize(record->handle);
    ActivateMdiChild(record->handle);
    return record->handle;
}

void ActivateMdiChild(Window child) {
    const RecordPtr record = FindRecord(child);
    MdiArea* area = record && !record->dying ? AreaOf(record->parent) : nullptr;
    if (!area) return;
    area->setActiveSubWindow(static_cast<QMdiSubWindow*>(record->outer.data()));
    area->chosen = child;
    if (area->active == child) return;
    TellActivation(*area, child);
    if (area->active == child) SetFocus(child);
}

void SettleMdiActivation() {
    for (const Window client : std::vector(clients)) {
        const MdiArea* area = AreaOf(client);
        if (area && area->chosen != area->active) ActivateMdiChild(area->chosen);
    }
}

void RetireMdiChild(const WindowRecord& child) {
    MdiArea* area = AreaOf(child.parent);
    std::erase(area->history, child.handle);
    if (area->active != child.handle) return;
    const bool closingAll = FindRecord(child.parent)->dying;
    if (area->history.empty() || closingAll) TellActivation(*area, {});
    else ActivateMdiChild(area->history.back());
}

void RemoveMdiChild(const WindowRecord& child) {
    MdiArea* area = AreaOf(child.parent);
    std::erase(area->history, child.handle);
    if (area->active == child.handle) area->active = {};
    if (child.outer->isMaximized()) child.outer->showNormal();  // gives the frame back its title and menu bar
    area->removeSubWindow(child.outer);
    ActivateMdiChild(area->active);
    area->chosen = area->active;
    RefreshWindowListOf(child.parent);
}

void RetitleMdiChild(const WindowRecord& child) { RefreshWindowListOf(child.parent); }

Window GetActiveMdiChild(Window client) {
    const MdiArea* area = AreaOf(client);
    return area ? area->active : Window{};
}

std::vector<Window> GetMdiChildren(Window client) {
    const RecordPtr record = FindRecord(client);
    std::vector<Window> children = record ? record->children : std::vector<Window>();
    std::erase_if(children, [](Window child) { return FindRecord(child)->dying; });
    return children;
}

void TileMdiChildren(Window client) {
    ArrangeChildren(client, [](MdiArea& area) { area.tileSubWindows(); });
}

void CascadeMdiChildren(Window client) {
    ArrangeChildren(client, [](MdiArea& area) {
        area.cascadeSubWindows();
        for (QMdiSubWindow* child : area.subWindowList()) {
            if (!child->isMinimized()) child->resize(area.size() * kChildShare);
        }
    });
}

void ArrangeMdiIcons(Window client) {
    ArrangeChildren(client, [](MdiArea& area) {
        QPoint corner(0, area.height());
        for (QMdiSubWindow* child : area.subWindowList()) {
            if (!child->isMinimized()) continue;
            if (corner.x() > 0 && corner.x() + child->width() > area.width())
                corner = {0, corner.y() - child->height()};
            child->move(corner.x(), corner.y() - child->height());
            corner.rx() += child->width();
        }
    });
}

bool TranslateMDISysAccel(Window client, const Message& message) {
    const Window active = GetActiveMdiChild(client);
    if (message.id != WM_KEYDOWN || (message.modifiers & ~kShift) != kCtrl || !active ||
        !IsWindowEnabled(GetParent(client))) {
        return false;
    }
    if (message.key == VK_F4) {
        SendMessage(active, {.id = WM_CLOSE});
        return true;
    }
    if (message.key != VK_F6 && message.key != VK_TAB) return false;
    const std::vector<Window> children = GetMdiChildren(client);
    const size_t index = std::ranges::find(children, active) - children.begin();
    ActivateMdiChild(children[(index + (message.modifiers & kShift ? children.size() - 1 : 1)) % children.size()]);
    return true;
}

std::vector<MenuItem> WindowListItems(const WindowRecord& frame) {
    std::vector<MenuItem> items;
    const RecordPtr client = ChildWithRole(frame, Role::kMdiClient);
    if (!client) return items;
    for (const Window child : GetMdiChildren(client->handle)) {
        const int index = static_cast<int>(items.size());
        items.emplace_back(AreaOf(client->handle)->firstChildId + index,
                           fmt::format("&{} {}", index + 1, EscapeMnemonics(GetText(child))));
    }
    return items;
}

void ChooseFromWindowList(const WindowRecord& frame, int command) {
    const RecordPtr client = ChildWithRole(frame, Role::kMdiClient);
    if (!client) return;
    const std::vector<Window> children = GetMdiChildren(client->handle);
    const size_t index = command - AreaOf(client->handle)->firstChildId;
    if (index >= children.size()) return;
    if (GetWindowState(children[index]) == WindowState::kMinimized) {
        SetWindowState(children[index], WindowState::kNormal);
    }
    SetFocus(children[index]);
}

void SetScrollRange(Window window, ScrollBar bar, int minimum, int maximum, int page) {
    QScrollBar* widget = ScrollBarOf(window, bar);
    if (!widget) return;
    widget->setRange(minimum, maximum);
    widget->setPageStep(page);
}

void SetScrollPos(Window window, ScrollBar bar, int position) {
    QScrollBar* widget = ScrollBarOf(window, bar);
    if (widget && !widget->isSliderDown()) widget->setValue(position);
}
