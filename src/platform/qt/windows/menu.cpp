#include "platform/menu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

#include "base/text.h"
#include "platform/mdi.h"
#include "platform/qt/windows/queue.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr int kSwatchSize = 32;

struct WindowListMenu {
    QPointer<QMenu> submenu;
    int fixedItems;  // the commands above the list
};

struct MenuRecord {
    QPointer<QMenu> root;  // its actions are the titles of a menu bar, or the items of a popup
    std::multimap<int, QPointer<QAction>> items;
    std::vector<WindowListMenu> windowLists;
    Window owner;
};

std::map<uint32_t, MenuRecord> menus;
uint32_t lastSerial = 0;
Menu openMenu;

MenuRecord* FindMenu(Menu menu) {
    const auto found = menus.find(menu.serial);
    return found == menus.end() ? nullptr : &found->second;
}

Window OwnerOf(Menu menu) {
    const MenuRecord* record = FindMenu(menu);
    return record ? record->owner : Window{};
}

std::vector<QAction*> ActionsOf(Menu menu, int id) {
    std::vector<QAction*> actions;
    MenuRecord* record = FindMenu(menu);
    if (!record) return actions;
    for (auto [at, end] = record->items.equal_range(id); at != end; ++at) {
        if (at->second && at->second->isVisible()) actions.push_back(at->second);
    }
    return actions;
}

// An item belongs to the menu that shows it; a submenu's title, to the submenu.
QMenu* MenuHolding(const QAction* action) {
    return qobject_cast<QMenu*>(action->menu() ? action->menu()->parent() : action->parent());
}

void SetCheck(QAction* action, bool check) {
    action->setCheckable(check);
    action->setChecked(check);
}

QIcon SwatchIcon(Color color) {
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(Qt::gray);
    QPainter(&swatch).fillRect(swatch.rect().adjusted(2, 2, -2, -2), ToQt(color));
    return swatch;
}

void Remove(QAction* action) {
    MenuHolding(action)->removeAction(action);
    action->setVisible(false);
    if (QMenu* submenu = action->menu()) {
        for (QAction* inner : submenu->actions()) Remove(inner);
        submenu->deleteLater();
    } else {
        action->deleteLater();
    }
}

QAction* AddAction(Menu menu, QMenu* into, QAction* before, const MenuItem& item);

void RefreshWindowList(Menu menu, QMenu* submenu, int fixedItems) {
    if (!submenu) return;
    for (QAction* action : submenu->actions().mid(fixedItems)) Remove(action);
    std::erase_if(FindMenu(menu)->items, [](const auto& item) { return !item.second; });
    const RecordPtr frame = FindRecord(OwnerOf(menu));
    const RecordPtr client = frame ? ChildWithRole(*frame, Role::kMdiClient) : nullptr;
    if (!client) return;
    const std::vector<Window> children = GetMdiChildren(client->handle);
    const std::vector<MenuItem> items = WindowListItems(*frame);
    submenu->addSeparator();
    for (size_t i = 0; i < items.size(); ++i) {
        SetCheck(AddAction(menu, submenu, nullptr, items[i]), children[i] == GetActiveMdiChild(client->handle));
    }
}

// For a menu that can be the first to open.
void AnnounceOpening(Menu menu, QMenu* widget) {
    QObject::connect(widget, &QMenu::aboutToShow, [menu] {
        if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) return;
        openMenu = menu;
        CallProgram([&] { return SendMessage(OwnerOf(menu), {.id = WM_INITMENU}); });
    });
    QObject::connect(widget, &QMenu::aboutToHide, [menu] { PostNotice(OwnerOf(menu), {.id = WM_MENUSELECT}); });
}

// Of a command or a submenu; 0 when it has none.
int IdOfAction(Menu menu, const QAction* action) {
    if (const auto* record = FindMenu(menu)) {
        for (const auto& [id, item] : record->items) {
            if (item == action) return id;
        }
    }
    return 0;
}

QAction* MakeSubmenu(Menu menu, QMenu* parent, const MenuItem& item) {
    auto* submenu = new QMenu(parent);
    for (const MenuItem& inner : item.items) AddAction(menu, submenu, nullptr, inner);
    if (parent == FindMenu(menu)->root) AnnounceOpening(menu, submenu);
    if (item.windowList) {
        const int fixedItems = static_cast<int>(item.items.size());
        FindMenu(menu)->windowLists.push_back({submenu, fixedItems});
        QObject::connect(submenu, &QMenu::aboutToShow, [=] { RefreshWindowList(menu, submenu, fixedItems); });
    }
    return submenu->menuAction();
}

QAction* MakeCommand(Menu menu, QMenu* parent, int id) {
    auto* action = new QAction(parent);
    action->setData(id);
    QObject::connect(action, &QAction::triggered, [=] {
        action->setChecked(action->isCheckable());  // the toolkit has toggled it
        PostCommand(OwnerOf(menu), id);
    });
    return action;
}

QAction* AddAction(Menu menu, QMenu* into, QAction* before, const MenuItem& item) {
    if (item.text.empty() && item.id == 0) return into->insertSeparator(before);
    const bool submenu = !item.items.empty() || item.windowList;
    QAction* action = submenu ? MakeSubmenu(menu, into, item) : MakeCommand(menu, into, item.id);
    action->setText(ToQt(item.text));
    if (item.swatch) action->setIcon(SwatchIcon(*item.swatch));
    else if (!item.icon.empty()) action->setIcon(LoadIcon(item.icon));
    QObject::connect(action, &QAction::hovered, [=] {
        PostNotice(OwnerOf(menu), {.id = WM_MENUSELECT, .command = action->data().toInt(), .value = 1});
    });
    into->insertAction(before, action);
    if (item.id != 0) FindMenu(menu)->items.emplace(item.id, action);
    return action;
}

void ShowInBar(Window frame) {
    const RecordPtr record = FindRecord(frame);
    if (!record || record->role != Role::kFrame) return;
    QMenuBar* bar = static_cast<QMainWindow*>(record->outer.data())->menuBar();
    const MenuRecord* menu = FindMenu(record->menu);
    const QList<QAction*> titles = menu ? menu->root->actions() : QList<QAction*>();
    if (bar->actions() == titles) return;
    bar->clear();
    bar->addActions(titles);
}

}  // namespace

MenuItem MenuItem::Id(int value) const {
    MenuItem item = *this;
    item.id = value;
    return item;
}

MenuItem MenuItem::Icon(std::string name) const {
    MenuItem item = *this;
    item.icon = std::move(name);
    return item;
}

MenuItem MenuItem::Swatch(Color color) const {
    MenuItem item = *this;
    item.swatch = color;
    return item;
}

MenuItem MenuItem::WindowList() const {
    MenuItem item = *this;
    item.windowList = true;
    return item;
}

Menu CreateMenu(const std::vector<MenuItem>& items) {
    const Menu menu{++lastSerial};
    QMenu* root = menus[menu.serial].root = new QMenu;
    AnnounceOpening(menu, root);
    for (const MenuItem& item : items) AddAction(menu, root, nullptr, item);
    return menu;
}

void DestroyMenu(Menu menu) {
    const MenuRecord* record = FindMenu(menu);
    if (!record) return;
    const Window owner = record->owner;
    record->root->deleteLater();
    menus.erase(menu.serial);
    ShowInBar(owner);
}

void SetMenu(Window frame, Menu menu) {
    const RecordPtr record = FindRecord(frame);
    if (!record) return;
    record->menu = menu;
    if (MenuRecord* shown = FindMenu(menu)) shown->owner = frame;
    ShowInBar(frame);
    RefreshWindowLists(frame);
}

void RefreshWindowLists(Window frame) {
    const RecordPtr record = FindRecord(frame);
    const Menu menu = record ? record->menu : Menu{};
    const MenuRecord* shown = FindMenu(menu);
    if (!shown) return;
    for (const auto& [submenu, fixedItems] : std::vector(shown->windowLists)) {
        RefreshWindowList(menu, submenu, fixedItems);
    }
}

Menu GetMenu(Window frame) {
    const RecordPtr record = FindRecord(frame);
    return record ? record->menu : Menu{};
}

void TrackPopupMenu(Menu menu, Point onScreen, Window owner) {
    MenuRecord* record = FindMenu(menu);
    const RecordPtr top = TopLevelOf(owner);
    if (!record || !top) return;
    record->owner = owner;
    record->root->winId();
    record->root->windowHandle()->setTransientParent(top->outer->windowHandle());
    record->root->popup(ToQt(onScreen));
}

bool AskForMenuHelp() {
    const auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!popup) return false;
    const int command = IdOfAction(openMenu, popup->activeAction() ? popup->activeAction() : popup->menuAction());
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    PostMessage(OwnerOf(openMenu), {.id = WM_MENUHELP, .command = command});
    return true;
}

bool HasMenuItem(Menu menu, int id) { return !ActionsOf(menu, id).empty(); }

void EnableMenuItem(Menu menu, int id, bool enable) {
    for (QAction* action : ActionsOf(menu, id)) action->setEnabled(enable);
}

bool IsMenuItemEnabled(Menu menu, int id) {
    return std::ranges::any_of(ActionsOf(menu, id), [](const QAction* action) {
        while (action && action->isEnabled()) {
            const QMenu* holder = MenuHolding(action);
            action = holder->parent() ? holder->menuAction() : nullptr;
        }
        return !action;
    });
}

void CheckMenuItem(Menu menu, int id, bool check) {
    for (QAction* action : ActionsOf(menu, id)) SetCheck(action, check);
}

bool IsMenuItemChecked(Menu menu, int id) { return std::ranges::any_of(ActionsOf(menu, id), &QAction::isCheckable); }

void SetMenuItemText(Menu menu, int id, std::string_view text) {
    for (QAction* action : ActionsOf(menu, id)) action->setText(ToQt(text));
}

std::string GetMenuItemText(Menu menu, int id) {
    const std::vector<QAction*> actions = ActionsOf(menu, id);
    return actions.empty() ? std::string() : FromQt(actions.front()->text());
}

void InsertMenuItem(Menu menu, int beforeId, const MenuItem& item) {
    for (QAction* before : ActionsOf(menu, beforeId)) AddAction(menu, MenuHolding(before), before, item);
    ShowInBar(OwnerOf(menu));
}

void ReplaceMenuItem(Menu menu, int id, const MenuItem& item) {
    for (QAction* old : ActionsOf(menu, id)) {
        AddAction(menu, MenuHolding(old), old, item);
        Remove(old);
    }
    if (MenuRecord* record = FindMenu(menu)) std::erase_if(record->items, [](const auto& at) { return !at.second; });
    ShowInBar(OwnerOf(menu));
}

std::string EscapeMnemonics(std::string_view text) { return ReplaceAll(text, "&", "&&"); }

bool TranslateAccelerator(Window frame, std::span<const Accelerator> table, const Message& message) {
    if (message.id != WM_KEYDOWN) return false;
    const auto found = std::ranges::find_if(table, [&](const Accelerator& entry) {
        return entry.key == message.key && entry.modifiers == message.modifiers;
    });
    const RecordPtr top = TopLevelOf(message.window);
    if (found == table.end() || !top || (top->handle != frame && top->role != Role::kTool)) return false;
    if (!IsWindowEnabled(frame)) return true;
    SendMessage(frame, {.id = WM_INITMENU});
    const Menu menu = GetMenu(frame);
    if (!HasMenuItem(menu, found->command) || IsMenuItemEnabled(menu, found->command)) {
        SendCommand(frame, found->command);
    }
    return true;
}
