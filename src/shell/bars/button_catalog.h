#pragma once

#include <span>
#include <string_view>

// The buttons of one group are a set of radio buttons.
enum class ButtonGroup { kNone, kAlignment, kLineSpacing, kTabKind };

struct ButtonCatalogEntry {
    int command = 0;
    std::string_view icon;
    std::string_view name;  // "File->New...", as the lists of commands show it
    bool twoState = false;  // it stays down until it is clicked again, or another of its group is
    ButtonGroup group = ButtonGroup::kNone;
    bool enabled = true;  // kept by SetCommandEnabled, for the hypertext links that run a command
};

constexpr int kButtonCatalogSize = 125;
constexpr int kGapEntry = 0;  // has no command and stands for a space between buttons

// Every button that can stand on a bar. Settings and hypertext links store indexes into it, so its order is fixed.
std::span<ButtonCatalogEntry, kButtonCatalogSize> ButtonCatalog();

// Null for a command that has no button.
ButtonCatalogEntry* FindCatalogEntry(int command);
