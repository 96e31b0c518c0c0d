#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "search/dialogs/request_text.h"

// The lists of the Sort, Boolean Search and Multiple Search Request dialogs, whose rows the user puts in order.
namespace query {

struct ListControls {
    int list;
    int moveUp, moveDown, clear, clearAll;
};

// Replaces the list's rows. An index behind the end selects the last.
void ShowRows(Window dialog, int list, const std::vector<std::string>& rows, int selected);

// When the button has the focus as it is greyed, the list gets it.
void EnableListButton(Window dialog, int list, int button, bool enable);
void EnableListButtons(Window dialog, const ListControls& controls);

// Does to the items what a drag or a button asks for, and gives the index to select; nothing for any other message.
template <class Item>
std::optional<int> RearrangeItems(Window dialog, const Message& message, const ListControls& controls,
                                  std::vector<Item>& items) {
    const int selected = GetSelectedItem(dialog, controls.list);
    const auto move = [&](int from, int to) {
        to = std::clamp<int>(to, 0, items.size() - 1);
        Item item = std::move(items[from]);
        items.erase(items.begin() + from);
        items.insert(items.begin() + to, std::move(item));
        return to;
    };
    if (message.IsCommand(controls.clearAll)) {
        items.clear();
        return kNoItem;
    }
    if (selected == kNoItem) return std::nullopt;
    if (message.IsNotice(controls.list, Notice::kReorder)) return move(message.value, selected);
    if (message.IsCommand(controls.moveUp)) return move(selected, selected - 1);
    if (message.IsCommand(controls.moveDown)) return move(selected, selected + 1);
    if (!message.IsCommand(controls.clear)) return std::nullopt;
    items.erase(items.begin() + selected);
    return selected;
}

struct TermListControls : ListControls {
    int andButton, orButton, notButton;
};

// The buttons that stand under and beside such a list.
Node OperatorButtons(const TermListControls& controls);
Node ArrangingButtons(const ListControls& controls);

// RearrangeItems, and the buttons that toggle the operators. The first term is never joined to one before it.
std::optional<int> EditTermList(Window dialog, const Message& message, const TermListControls& controls,
                                std::vector<JoinedTerm>& terms);

}  // namespace query
