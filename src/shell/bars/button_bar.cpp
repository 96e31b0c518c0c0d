#include "shell/bars/button_bar.h"

#include <algorithm>

#include "base/text.h"
#include "platform/controls.h"
#include "shell/bars/bar_layout.h"
#include "shell/bars/button_catalog.h"
#include "shell/bars/command_help.h"
#include "shell/bars/font_boxes.h"
#include "shell/bars/status_line.h"
#include "shell/bars/strings.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"

namespace {

// A button's id is its command, except when the user has placed that command more than once.
enum Control { kToolRow = 101, kFormatRow, kFormatButtons, kFirstRepeatedButton = 200 };

struct BarButton {
    int control;
    const ButtonCatalogEntry* entry;
    Window window;  // once its row is built; commands change its state often, and finding it by id costs a search
};

std::vector<BarButton> buttons;

const BarButton* FindButton(int control) {
    const auto button = std::ranges::find(buttons, control, &BarButton::control);
    return button == buttons.end() ? nullptr : &*button;
}

std::string Tooltip(const ButtonCatalogEntry& entry) {
    return ReplaceAll(ReplaceAll(entry.name, "...", ""), "->", ": ");
}

Node AddButton(const ButtonCatalogEntry& entry) {
    const int control =
        FindButton(entry.command) ? kFirstRepeatedButton + static_cast<int>(buttons.size()) : entry.command;
    buttons.push_back({control, &entry, {}});
    const Node button = ToolButton{control, std::string(entry.icon)}.Tip(Tooltip(entry));
    return entry.twoState ? button.Toggle() : button;
}

void BuildRow(BarRow row, Control panel) {
    std::vector<Node> nodes;
    for (const int index : barLists[row])
        nodes.push_back(index == kGapEntry ? Separator{} : AddButton(ButtonCatalog()[index]));
    nodes.push_back(Stretch{});
    SetLayout(GetDlgItem(hwndButtonBar, panel), Row(std::move(nodes)).Tight());
    for (BarButton& button : buttons)
        if (!button.window) button.window = GetDlgItem(hwndButtonBar, button.control);
}

void SetDown(const ButtonCatalogEntry& entry, bool down) {
    for (const BarButton& button : buttons) {
        if (button.entry == &entry) SetChecked(hwndButtonBar, button.control, down);
        else if (down && entry.group != ButtonGroup::kNone && button.entry->group == entry.group)
            SetChecked(hwndButtonBar, button.control, false);
    }
}

// One of a group is always down: when that one is released, the first of the others takes its place.
void Release(const ButtonCatalogEntry& entry) {
    const bool wasDown = IsChecked(hwndButtonBar, entry.command);
    SetDown(entry, false);
    if (!wasDown || entry.group == ButtonGroup::kNone) return;
    const auto heir = std::ranges::find_if(
        buttons, [&](const BarButton& other) { return other.entry != &entry && other.entry->group == entry.group; });
    if (heir != buttons.end()) SetDown(*heir->entry, true);
}

void OnButtonClick(const BarButton& button) {
    const ButtonCatalogEntry& entry = *button.entry;
    if (entry.command != cmd::kHelpMode && TakeHelpMode(entry.command)) return;
    if (!entry.twoState) return PostCommand(hwndFrame, entry.command, kButtonClicked);
    const bool down = entry.group != ButtonGroup::kNone || !IsChecked(hwndButtonBar, button.control);
    SetDown(entry, down);
    PostCommand(hwndFrame, entry.command, down ? kButtonWentDown : kButtonWentUp);
}

void OnCommand(const Message& message) {
    if (HandleFontBoxNotice(message)) return;
    const BarButton* button = FindButton(message.command);
    if (!button) return;
    if (message.notice == Notice::kChosen) OnButtonClick(*button);
    else if (message.notice == Notice::kHover)
        ShowStatus(IsEnabled(hwndButtonBar, button->control) ? CommandHelpText(button->entry->command)
                                                             : strings::kCommandUnavailable);
}

// A press that no button took: it was on a greyed one, or between them.
void OnPress(Point point) {
    const BarButton* button = FindButton(GetWindowId(WindowFromPoint(ClientToScreen(hwndButtonBar, point))));
    TakeHelpMode(button ? button->entry->command : help::kButtonBar);
}

void OnCreate(Window bar) {
    hwndButtonBar = bar;
    const Node formatRow = Row{FontBoxesLayout(), Separator{}, Panel{kFormatButtons, Gap{}}.Grow()}.Tight();
    SetLayout(bar, Column{Panel{kToolRow, Gap{}}, Panel{kFormatRow, formatRow}}.Tight());
    InitFontBoxes(bar);
    LoadButtonBarLayout();
    BuildBarButtons();
}

}  // namespace

Result TOOLBARWNDPROC(Window bar, const Message& message) {
    switch (message.id) {
        case WM_CREATE: OnCreate(bar); return 0;
        case WM_COMMAND: OnCommand(message); return 0;
        case WM_LBUTTONDOWN: OnPress(message.point); return 0;
        case WM_CLOSE:
            SaveButtonBarLayout();
            DestroyWindow(bar);
            return 0;
        case WM_DESTROY:
            buttons.clear();
            hwndButtonBar = {};
            return 0;
        default: return DefWindowProc(bar, message);
    }
}

void ShowButtonBarRows() {
    Show(hwndButtonBar, kToolRow, fShowToolBar);
    Show(hwndButtonBar, kFormatRow, fShowFormatBar);
    ShowWindow(hwndButtonBar, fShowToolBar || fShowFormatBar);
}

void BuildBarButtons() {
    buttons.clear();
    BuildRow(kToolBarRow, kToolRow);
    BuildRow(kFormatBarRow, kFormatButtons);
}

void SetToolButtonState(int command, ButtonState state) {
    if (state == ButtonState::kGreyed || state == ButtonState::kEnabled) {
        for (const BarButton& button : buttons)
            if (button.entry->command == command) EnableWindow(button.window, state == ButtonState::kEnabled);
        return;
    }
    const ButtonCatalogEntry* entry = FindCatalogEntry(command);
    if (!entry || !entry->twoState) return;
    if (state == ButtonState::kDown) SetDown(*entry, true);
    else Release(*entry);
}
