// The calls of controls.h for the rows of lists and combo boxes.

#include <QGuiApplication>
#include <QPalette>

#include "base/text.h"
#include "platform/qt/controls/control.h"

namespace {

// Null unless the control has rows.
Control* FindRows(Window dialog, int id) {
    Control* control = FindControl(dialog, id);
    return control && control->Rows() ? control : nullptr;
}

// Invalid when there is no such row.
QModelIndex RowIndex(const Control* control, int index) {
    // Data read through an invalid index is an empty QVariant, so the functions that read a row
    // yield empty text or 0 for a missing one without a check of their own.
    return control ? control->Rows()->index(index, 0) : QModelIndex();
}

// Changes the rows and nothing else: left to itself, a combo box picks a row whenever it gains its first or loses its
// chosen one, and overwrites its text.
template <class Change>
void ChangeRows(Control& control, Change change) {
    const ProgramChange quiet;
    QAbstractItemModel& rows = *control.Rows();
    if (!control.combo) return change(rows);
    // A persistent index follows its row: with row 2 chosen, an insertion at 0 turns it into 3.
    // When the chosen row is removed, or none was chosen, its row is -1, and the choice the box
    // made by itself is undone below.
    const QPersistentModelIndex chosen = rows.index(control.combo->currentIndex(), 0);
    const QString text = control.combo->currentText();
    change(rows);
    if (control.combo->currentIndex() != chosen.row()) control.combo->setCurrentIndex(chosen.row());
    // Comes last, because setCurrentIndex writes to the edit field as well.
    if (control.line && control.line->text() != text) control.line->setText(text);
}

void SetRowValue(Window dialog, int id, int index, int role, const QVariant& value) {
    Control* control = FindRows(dialog, id);
    // Also covers a missing control, for which RowIndex is invalid, so the dereference below is
    // sound.
    if (!RowIndex(control, index).isValid()) return;
    ChangeRows(*control, [&](QAbstractItemModel& rows) { rows.setData(rows.index(index, 0), value, role); });
}

// Reads the bytes kept under kRowText and not the displayed text, so the program gets back exactly
// what it passed in.
std::string RowText(const Control* control, int index) {
    return RowIndex(control, index).data(kRowText).toByteArray().toStdString();
}

// A binary search that ignores case and returns the place behind equal texts, which keeps them in
// order of arrival. For "BETA" among "Alpha", "beta", "Gamma", low goes to 2, then high to 2, and
// 2 is the result. The rows must be in this order already; nothing here checks it.
int SortedPlace(const Control& control, std::string_view text) {
    const std::string key = ToLower(text);
    int low = 0, high = control.Rows()->rowCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ToLower(RowText(&control, middle)) <= key) low = middle + 1;
        else high = middle;
    }
    return low;
}

// Tests the rows from the top and returns the first match. Without a control that has rows,
// GetItems is empty and the result is kNoItem.
template <class Matches>
int FindRow(Window dialog, int id, Matches matches) {
    const std::vector<std::string> rows = GetItems(dialog, id);
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? kNoItem : static_cast<int>(found - rows.begin());
}

}  // namespace

int InsertItem(Window dialog, int id, int index, std::string_view text, int64_t data) {
    Control* control = FindRows(dialog, id);
    if (!control) return kNoItem;
    // An index outside the rows means the end, which AddItem uses when it passes kNoItem. The
    // caller gets the corrected index back.
    if (index < 0 || index > control->Rows()->rowCount()) index = control->Rows()->rowCount();
    ChangeRows(*control, [&](QAbstractItemModel& rows) {
        // The row is inserted blank and filled at once within the same change, so that ChangeRows
        // restores a combo box only after both steps.
        rows.insertRow(index);
        rows.setItemData(rows.index(index, 0), {{Qt::DisplayRole, ToQt(text)},
                                                {kRowText, QByteArray(text.data(), text.size())},
                                                {kRowData, QVariant::fromValue<qlonglong>(data)}});
    });
    return index;
}

int AddItem(Window dialog, int id, std::string_view text, int64_t data) {
    const Control* control = FindRows(dialog, id);
    const bool sorted = control && control->node.Has(Node::kSorted);
    // Only this function heeds kSorted; InsertItem puts a row wherever it is told, even in a
    // sorted control.
    return InsertItem(dialog, id, sorted ? SortedPlace(*control, text) : kNoItem, text, data);
}

void AddItems(Window dialog, int id, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) AddItem(dialog, id, text);
}

void DeleteItem(Window dialog, int id, int index) {
    Control* control = FindRows(dialog, id);
    if (!RowIndex(control, index).isValid()) return;
    // Has to be asked before the removal, after which the index belongs to the next row.
    const bool selected = GetSelectedItem(dialog, id) == index;
    ChangeRows(*control, [&](QAbstractItemModel& rows) {
        rows.removeRow(index);
        // When its current row goes, the list selects a neighbour by itself; clearing leaves
        // nothing chosen instead. With multiple selection this would also drop the other selected
        // rows, so it is not done there.
        if (selected && control->list && !control->node.Has(Node::kMultiSelect)) control->list->clearSelection();
    });
}

void ClearItems(Window dialog, int id) {
    const Control* control = FindRows(dialog, id);
    if (!control) return;
    // Does without ChangeRows, which would put the typed text back, whereas here the edit field is
    // to be emptied too.
    const ProgramChange quiet;
    if (control->list) control->list->clear();
    if (control->combo) control->combo->clear();
    if (control->line) control->line->clear();
}

int CountItems(Window dialog, int id) {
    const Control* control = FindRows(dialog, id);
    return control ? control->Rows()->rowCount() : 0;
}

std::string GetItemText(Window dialog, int id, int index) { return RowText(FindRows(dialog, id), index); }

std::vector<std::string> GetItems(Window dialog, int id) {
    const Control* control = FindRows(dialog, id);
    // The count is 0 for a missing control, so the loop never reads from a null one.
    std::vector<std::string> texts(CountItems(dialog, id));
    for (int index = 0; std::string & text : texts) text = RowText(control, index++);
    return texts;
}

int64_t GetItemData(Window dialog, int id, int index) {
    return RowIndex(FindRows(dialog, id), index).data(kRowData).toLongLong();
}

void SetItemIcon(Window dialog, int id, int index, std::string_view icon) {
    SetRowValue(dialog, id, index, Qt::DecorationRole, LoadIcon(icon));
}

void SetItemGreyed(Window dialog, int id, int index, bool greyed) {
    const QBrush grey = QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    // An empty value takes the colour away, and the row falls back to the palette. Greying changes
    // nothing but the colour; the row can still be selected.
    SetRowValue(dialog, id, index, Qt::ForegroundRole, greyed ? QVariant(grey) : QVariant());
}

int FindItem(Window dialog, int id, std::string_view text) {
    return FindRow(dialog, id, [&](const std::string& row) { return EqualsIgnoringCase(row, text); });
}

int FindItemByPrefix(Window dialog, int id, std::string_view prefix) {
    return FindRow(dialog, id, [&](const std::string& row) { return StartsWithIgnoringCase(row, prefix); });
}

void SelectItem(Window dialog, int id, int index) {
    const Control* control = FindRows(dialog, id);
    if (!control) return;
    const ProgramChange quiet;
    const QModelIndex row = RowIndex(control, index);
    // An index without a row gives -1 here, which leaves a combo box with no choice and, further
    // down, an empty edit field.
    if (control->combo) control->combo->setCurrentIndex(row.row());
    if (control->list) {
        control->list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        control->list->scrollTo(row);
    }
    // Needed for a simple combo box: its own slot, which copies the selected row into the edit
    // field, ignores changes made under a ProgramChange.
    if (control->line) control->line->setText(row.data().toString());
}

int GetSelectedItem(Window dialog, int id) {
    const Control* control = FindRows(dialog, id);
    if (!control) return kNoItem;
    const std::vector<int> selected = GetSelectedItems(dialog, id);
    const int index = control->combo ? control->combo->currentIndex() : selected.empty() ? kNoItem : selected.front();
    // Text that differs from the chosen row counts as no choice, although the row may still be
    // highlighted. After "Red" is chosen and changed to "Redo", the result is kNoItem.
    const bool typedOver = control->line && control->line->text() != RowIndex(control, index).data().toString();
    return typedOver ? kNoItem : index;
}

std::string GetSelectedItemText(Window dialog, int id) { return GetItemText(dialog, id, GetSelectedItem(dialog, id)); }

void SetItemSelected(Window dialog, int id, int index, bool selected) {
    const Control* control = FindRows(dialog, id);
    const ProgramChange quiet;
    // The list has no item for an index out of range, and a combo box has no list, so both cases
    // pass without effect.
    if (control && control->list && control->list->item(index)) control->list->item(index)->setSelected(selected);
}

void SelectAllItems(Window dialog, int id, bool selected) {
    const Control* control = FindRows(dialog, id);
    if (!control || !control->list) return;
    const ProgramChange quiet;
    if (selected) control->list->selectAll();
    else control->list->clearSelection();
}

std::vector<int> GetSelectedItems(Window dialog, int id) {
    std::vector<int> rows;
    const Control* control = FindRows(dialog, id);
    if (!control || !control->list) return rows;
    for (const QModelIndex& row : control->list->selectionModel()->selectedRows()) rows.push_back(row.row());
    // The selection model lists rows in no promised order. Sorted, the first is the topmost, which
    // GetSelectedItem returns.
    std::ranges::sort(rows);
    return rows;
}

int ItemFromPoint(Window dialog, int id, Point inList) {
    const Control* control = FindRows(dialog, id);
    if (!control || !control->list) return kNoItem;
    const QWidget* whole = ClientWidget(GetDlgItem(dialog, id));
    // The point is relative to the whole control. In a simple combo box the list lies below the
    // edit field, so the point is mapped into the list's viewport before the lookup.
    return control->list->indexAt(control->list->viewport()->mapFrom(whole, ToQt(inList))).row();
}
