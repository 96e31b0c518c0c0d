/*
 * Keeps a list box and the vector behind it in step for dialogs whose rows can be reordered.
 * EditTermList changes the vector and returns the index to select; the caller then redraws with
 * ShowRows and updates the buttons, in that order, since the buttons follow what the list box
 * shows.
 */
#include "search/dialogs/ordered_list.h"

namespace query {
namespace {

std::optional<int> ToggleOperator(Window dialog, const Message& message, const TermListControls& controls,
                                  std::vector<JoinedTerm>& terms) {
    const int selected = GetSelectedItem(dialog, controls.list);
    if (selected == kNoItem) return std::nullopt;
    JoinedTerm& term = terms[selected];
    // Pressing the operator a term already has removes it, and the other one replaces it: a term
    // joined by AND loses the joint on AND and gets OR on OR.
    const auto toggle = [&](Joint joint) { term.joint = term.joint == joint ? Joint::kNone : joint; };

    // NOT is independent of the joint and works on the first term too. AND and OR need a term
    // before the selected one.
    if (message.IsCommand(controls.notButton)) term.negated = !term.negated;
    else if (message.IsCommand(controls.andButton) && selected > 0) toggle(Joint::kAnd);
    else if (message.IsCommand(controls.orButton) && selected > 0) toggle(Joint::kOr);
    else return std::nullopt;
    return selected;
}

}  // namespace

void ShowRows(Window dialog, int list, const std::vector<std::string>& rows, int selected) {
    // Rows that stay are left alone, so that the list does not scroll.
    for (int index = 0; index < std::ssize(rows); ++index) {
        // With A, B, C shown and A, C wanted, A stays, C is inserted before B, and B, pushed to
        // index 2, is deleted. The old C is then surplus and goes in the loop below.
        if (index < CountItems(dialog, list) && GetItemText(dialog, list, index) == rows[index]) continue;
        InsertItem(dialog, list, index, rows[index]);
        DeleteItem(dialog, list, index + 1);
    }
    while (CountItems(dialog, list) > std::ssize(rows)) DeleteItem(dialog, list, rows.size());
    // Clearing the last of four rows passes index 3 with three rows left, and 2 is selected. With
    // no rows the index becomes -1.
    SelectItem(dialog, list, std::min<int>(selected, std::ssize(rows) - 1));
}

void EnableListButton(Window dialog, int list, int button, bool enable) {
    // The focus has to move first: a disabled window that keeps it would leave the keyboard
    // without effect.
    if (!enable && HasFocus(dialog, button)) SetFocus(dialog, list);
    Enable(dialog, button, enable);
}

void EnableListButtons(Window dialog, const ListControls& controls) {
    const int count = CountItems(dialog, controls.list);
    const int selected = GetSelectedItem(dialog, controls.list);
    EnableListButton(dialog, controls.list, controls.moveUp, selected > 0);
    // With three rows and index 2 selected, Move Up is enabled and Move Down is grey.
    EnableListButton(dialog, controls.list, controls.moveDown, selected != kNoItem && selected + 1 < count);
    for (const int button : {controls.clear, controls.clearAll})
        EnableListButton(dialog, controls.list, button, count > 0);
}

Node OperatorButtons(const TermListControls& controls) {
    return Row{Button{controls.andButton, "&AND"}, Button{controls.orButton, "O&R"},
               Button{controls.notButton, "&NOT"}};
}

Node ArrangingButtons(const ListControls& controls) {
    return Column{Button{controls.moveUp, "Move &Up"}, Button{controls.moveDown, "Mo&ve Dn"},
                  Button{controls.clear, "&Clear"}, Button{controls.clearAll, "Cl&ear All"}};
}

std::optional<int> EditTermList(Window dialog, const Message& message, const TermListControls& controls,
                                std::vector<JoinedTerm>& terms) {
    if (message.id != WM_COMMAND) return std::nullopt;
    std::optional<int> selected = RearrangeItems(dialog, message, controls, terms);
    if (!selected) selected = ToggleOperator(dialog, message, controls, terms);
    // A move or a deletion can bring a joined term to the top, where its operator has nothing to
    // refer to. After Clear All there is a result but no front element, hence the test for empty.
    if (selected && !terms.empty()) terms.front().joint = Joint::kNone;
    return selected;
}

}  // namespace query
