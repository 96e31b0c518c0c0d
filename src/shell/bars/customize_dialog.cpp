/*
 * Runs the modal dialog that edits which buttons the two bars hold. It works on a Customization, a
 * copy of barLists, while the rows of the shown bar live in the list control, where the user may
 * also drag them. Item data ties a row to its catalog index, so names are not read back. Switching
 * bars and OK read the rows into the copy; OK alone then writes barLists and rebuilds the buttons,
 * so Cancel has nothing to undo.
 */
#include "shell/bars/customize_dialog.h"

#include "shell/bars/bar_layout.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/button_catalog.h"
#include "shell/bars/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"

namespace {

enum Control {
    kAdd = 4,
    kReplace = 5,
    kDelete = 6,
    kInsert = 7,
    kDefault = 8,
    kBar = 1000,
    kBarRows = 1001,
    kAvailable = 1002,
    kHelp = 12345,
};

const DialogTemplate kCustomize{
    "CUSTOMIZE_BUTTONS", "Customize Button Bars",
    Column{
        Grid{3,
             {Row{Label{"&Button Bar:"}, DropList{kBar}}, Gap{}, Label{"A&vailable commands:"},
              List{kBarRows}.Reorderable().MinChars(38).Lines(18).Tip("Drag a row to move its button"),
              Column{Stretch{}, Button{kAdd, "<< &Add"}, Button{kReplace, "<< &Replace"}, Button{kInsert, "<< &Insert"},
                     Button{kDelete, "<< &Delete"}, Button{kDefault, "<< D&efault"}, Stretch{}},
              List{kAvailable}.MinChars(44).Lines(18)}},
        Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// While the dialog is open, the entry of `lists` for the shown bar can be out of date: the list
// control has the newest rows.
struct Customization {
    std::array<BarList, kBarRowCount> lists = barLists;
    BarRow shown = kToolBarRow;
};

void InsertEntry(Window dialog, Control list, int row, int index) {
    const ButtonCatalogEntry& entry = ButtonCatalog()[index];
    SetItemIcon(dialog, list, InsertItem(dialog, list, row, entry.name, index), entry.icon);
}

void ShowBarList(Window dialog, const BarList& list) {
    ClearItems(dialog, kBarRows);
    for (int row = 0; row < std::ssize(list); ++row) InsertEntry(dialog, kBarRows, row, list[row]);
}

BarList ShownBarList(Window dialog) {
    BarList list(CountItems(dialog, kBarRows));
    for (int row = 0; row < std::ssize(list); ++row) list[row] = static_cast<int>(GetItemData(dialog, kBarRows, row));
    return list;
}

void Init(Window dialog, const Customization& state) {
    for (int index = 0; index < kButtonCatalogSize; ++index) InsertEntry(dialog, kAvailable, index, index);
    // `shown` is both a row of this drop list and an index into `lists`, so the names must be
    // added in the order of the BarRow values.
    AddItems(dialog, kBar, {strings::kToolBarName, strings::kFormatBarName});
    SelectItem(dialog, kBar, state.shown);
    ShowBarList(dialog, state.lists[state.shown]);
}

// Puts the chosen command at `row`, in place of that row or before it.
void PlaceChosenEntry(Window dialog, int row, bool replace) {
    const int index = GetSelectedItem(dialog, kAvailable);
    if (index == kNoItem || row == kNoItem) return;
    // Deleting before the count lets Replace work on a full bar: the count is then kMaxBarEntries
    // - 1 and passes, where Insert would beep.
    if (replace) DeleteItem(dialog, kBarRows, row);
    if (ShownBarList(dialog).size() >= kMaxBarEntries) return MessageBeep();
    InsertEntry(dialog, kBarRows, row, index);
    SelectItem(dialog, kBarRows, row);
}

void DeleteRow(Window dialog, int row) {
    if (row == kNoItem) return;
    DeleteItem(dialog, kBarRows, row);
    SelectItem(dialog, kBarRows, row - 1);
}

void SwitchBar(Window dialog, Customization& state) {
    // Must come before `shown` changes, or the rows would be stored under the other bar.
    state.lists[state.shown] = ShownBarList(dialog);
    state.shown = GetSelectedItem(dialog, kBar) == kFormatBarRow ? kFormatBarRow : kToolBarRow;
    ShowBarList(dialog, state.lists[state.shown]);
    SelectItem(dialog, kBarRows, 0);
}

void Accept(Window dialog, Customization& state) {
    state.lists[state.shown] = ShownBarList(dialog);
    barLists = state.lists;
    BuildBarButtons();
    EndDialog(dialog, 1);
}

// Add passes the row count as its row, so with 5 rows the new one becomes row 5, at the end.
// Default changes the list control alone; the copy follows on a switch of bars or OK.
bool KV_CUSTMSGPROC(Window dialog, const Message& message, Customization& state) {
    const int row = GetSelectedItem(dialog, kBarRows);
    if (message.id == WM_INITDIALOG) Init(dialog, state);
    else if (message.IsCommand(kAdd)) PlaceChosenEntry(dialog, CountItems(dialog, kBarRows), false);
    else if (message.IsCommand(kInsert)) PlaceChosenEntry(dialog, row, false);
    else if (message.IsCommand(kReplace)) PlaceChosenEntry(dialog, row, true);
    else if (message.IsCommand(kDelete)) DeleteRow(dialog, row);
    else if (message.IsCommand(kDefault)) ShowBarList(dialog, DefaultBarList(state.shown));
    else if (message.IsNotice(kBar, Notice::kSelChange)) SwitchBar(dialog, state);
    else if (message.IsCommand(IDOK)) Accept(dialog, state);
    else return HandleCancelAndHelp(dialog, message, cmd::kCustomizeButtons, kHelp);
    return true;
}

}  // namespace

void RunCustomizeButtonBarsDialog(Window owner) {
    Customization state;
    DialogBox(kCustomize, owner, [&](Window dialog, const Message& m) { return KV_CUSTMSGPROC(dialog, m, state); });
}
