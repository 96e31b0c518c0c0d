#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"

// MenuItem{"&File", {{cmd::kNew, "&New...\tCtrl+N"}, kMenuSeparator, ...}}. What follows a tab is only shown.
struct MenuItem {
    MenuItem() = default;
    MenuItem(int id, std::string text) : id(id), text(std::move(text)) {}
    MenuItem(std::string text, std::vector<MenuItem> items) : text(std::move(text)), items(std::move(items)) {}

    // Gives a submenu an id, by which it can be greyed or replaced.
    MenuItem Id(int value) const;
    MenuItem Icon(std::string name) const;
    MenuItem Swatch(Color color) const;
    // The submenu ends with the list of the frame's MDI children.
    MenuItem WindowList() const;

    int id = 0;
    std::string text;
    std::vector<MenuItem> items;
    std::string icon;
    std::optional<Color> swatch;
    bool windowList = false;
};

inline const MenuItem kMenuSeparator;

// A handle, harmless when null or stale.
struct Menu {
    uint32_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    bool operator==(const Menu&) const = default;
};

Menu CreateMenu(const std::vector<MenuItem>& items);
void DestroyMenu(Menu menu);

// Shows `menu` as the frame's menu bar. A chosen item is posted to the frame as WM_COMMAND.
void SetMenu(Window frame, Menu menu);
Menu GetMenu(Window frame);

// Opens the menu at a point of the screen and returns; its messages go to `owner`.
void TrackPopupMenu(Menu menu, Point onScreen, Window owner);

// Items are found by id at any depth. An id that the menu lacks changes nothing and reads as greyed and unchecked.
bool HasMenuItem(Menu menu, int id);
void EnableMenuItem(Menu menu, int id, bool enable);
bool IsMenuItemEnabled(Menu menu, int id);  // false also inside a greyed submenu
void CheckMenuItem(Menu menu, int id, bool check);
bool IsMenuItemChecked(Menu menu, int id);
void SetMenuItemText(Menu menu, int id, std::string_view text);
std::string GetMenuItemText(Menu menu, int id);
void InsertMenuItem(Menu menu, int beforeId, const MenuItem& item);
void ReplaceMenuItem(Menu menu, int id, const MenuItem& item);

// Doubles each "&", for text that is not to carry a mnemonic.
std::string EscapeMnemonics(std::string_view text);

struct Accelerator {
    unsigned modifiers;
    int key;
    int command;
};

// When the message is one of the table's keys, pressed in the frame or one of its tool windows: sends WM_INITMENU, then
// the command unless its menu item is greyed or the frame disabled, and returns true.
bool TranslateAccelerator(Window frame, std::span<const Accelerator> table, const Message& message);
