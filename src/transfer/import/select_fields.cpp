/*
 * Shows a modal dialog that moves field names between an available and a selected list, then
 * returns the selection or stores it as the file's entry form. Rows carry indexes into the
 * caller's field vector, so the lists can be reordered without losing track of a field. Moves go
 * through Take and Put, which also keep a row selected for the next command. An empty result
 * stands both for a cancelled dialog and for OK with nothing selected.
 */
#include "transfer/import/select_fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"
#include "transfer/import/form_fields.h"
#include "transfer/import/strings.h"

namespace {

// The buttons count up from 4, clear of IDOK and IDCANCEL, which are 1 and 2 and share the same
// dialogs.
enum Control {
    kAdd = 4,
    kReplace,
    kRemove,
    kInsert,
    kAddAll,
    kOverwrite = 100,
    kSelected = 1001,
    kAvailable,
    kHelp = 12345
};

// The tab stop of the available list, where the count that Put writes after a tab lines up.
constexpr int kCountColumn = 20;

const DialogTemplate kSelectFieldsDialog{
    "FIELD_SEL", "Select Fields",
    Column{
        Row{Column{Label{"Selected &Fields:"}, List{kSelected}.MinChars(26).Lines(12)}.Grow(),
            Column{Stretch{}, Button{kAdd, "<< &Add"}, Button{kAddAll, "<< Add A&ll"}, Button{kReplace, "<< &Replace"},
                   Button{kInsert, "<< &Insert"}, Button{kRemove, "Remo&ve >>"}, Stretch{}},
            Column{Label{"Available Fi&elds:"}, List{kAvailable}.MinChars(26).Lines(12).TabStops({kCountColumn})}
                .Grow()}
            .Grow(),
        Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

const DialogTemplate kOverwriteDialog{
    "TMPLTOVR", "Automatic Field Recognition",
    Column{Label{"An Entry Form currently exists in this file. Would you like to:"},
           Buttons{Button{IDOK, "Append"}.Default(), Button{kOverwrite, "Overwrite"}, Button{IDCANCEL, "Cancel"}}}};

// A row's data is its field's index. A count of 0 is not shown.
class FieldSelection {
  public:
    // Keeps a reference, not a copy: the vector must outlive Run, as it does in both callers.
    explicit FieldSelection(const std::vector<FieldNameCount>& fields) : fields_(fields) {}

    std::vector<std::string> Run(Window owner) {
        DialogBox(kSelectFieldsDialog, owner, [this](Window dialog, const Message& message) {
            // Set before the handler runs, since the helpers reach the lists through dialog_, from
            // WM_INITDIALOG on.
            dialog_ = dialog;
            return FIELDSELMSGPROC(message);
        });
        // Filled only by Accept, so it is still empty after a cancel.
        return chosen_;
    }

  private:
    bool FIELDSELMSGPROC(const Message& message) {
        if (message.id == WM_INITDIALOG) Fill();
        else if (message.IsCommand(kAdd) || message.IsNotice(kAvailable, Notice::kDoubleClick))
            Move(kAvailable, kSelected);
        else if (message.IsCommand(kRemove) || message.IsNotice(kSelected, Notice::kDoubleClick))
            Move(kSelected, kAvailable);
        else if (message.IsCommand(kInsert)) Move(kAvailable, kSelected, GetSelectedItem(dialog_, kSelected));
        else if (message.IsCommand(kAddAll)) AddAll();
        else if (message.IsCommand(kReplace)) Exchange();
        else if (message.IsCommand(IDOK)) Accept();
        else return HandleCancelAndHelp(dialog_, message, help::kExport, kHelp);
        return true;
    }

    void Fill() {
        for (size_t field = 0; field < fields_.size(); ++field) Put(kAvailable, field);
        // Each Put selects the row it adds, so the selection has to be brought back to the top.
        SelectItem(dialog_, kAvailable, 0);
        SetFocus(dialog_, kAvailable);
    }

    // Before that row, or at the end.
    void Put(int list, size_t field, int row = kNoItem) {
        const auto& [name, count] = fields_[field];
        // The count is shown on the available side only. Accept reads the selected rows back as
        // names, and a tab and count there would become part of the name.
        const std::string text = list == kAvailable && count > 0 ? fmt::format("{}\t{}", name, count) : name;
        SelectItem(dialog_, list,
                   InsertItem(dialog_, list, row == kNoItem ? CountItems(dialog_, list) : row, text, field));
    }

    size_t Take(int list, int row) {
        // The index must be read before the row goes; afterwards the same row number means the
        // next field.
        const size_t field = GetItemData(dialog_, list, row);
        DeleteItem(dialog_, list, row);
        // Selects the row that moved up, or the new last one: taking row 2 of 3 leaves 2 rows, and
        // min(2, 1) selects row 1. An emptied list gives -1.
        SelectItem(dialog_, list, std::min(row, CountItems(dialog_, list) - 1));
        return field;
    }

    void Move(int from, int to, int before = kNoItem) {
        if (const int row = GetSelectedItem(dialog_, from); row != kNoItem) Put(to, Take(from, row), before);
    }

    // Taking row 0 each time keeps the fields in their order, behind those already selected.
    void AddAll() {
        while (CountItems(dialog_, kAvailable) > 0) Put(kSelected, Take(kAvailable, 0));
    }

    void Exchange() {
        // Both rows are noted first, because Take and Put change the selections. With B chosen in
        // A, B, C and X in X, Y, the lists end as A, X, C and B, Y.
        const int available = GetSelectedItem(dialog_, kAvailable), selected = GetSelectedItem(dialog_, kSelected);
        if (available == kNoItem || selected == kNoItem) return;
        const size_t wanted = Take(kAvailable, available);
        Put(kAvailable, Take(kSelected, selected), available);
        Put(kSelected, wanted, selected);
    }

    // The order of the selected list is the order of the result.
    void Accept() {
        chosen_ = GetItems(dialog_, kSelected);
        EndDialog(dialog_, !chosen_.empty());
    }

    const std::vector<FieldNameCount>& fields_;
    std::vector<std::string> chosen_;
    Window dialog_;
};

bool OVERWRITEMSGPROC(Window dialog, const Message& message) {
    if (!message.IsCommand(IDOK) && !message.IsCommand(kOverwrite) && !message.IsCommand(IDCANCEL)) return false;
    // The command itself becomes the answer, so IDOK means Append to the caller.
    EndDialog(dialog, message.command);
    return true;
}

bool CreateEntryFormFromFields(Window owner, const std::vector<std::string>& names) {
    // Without an existing form there is nothing to append to or overwrite, so no question is
    // asked.
    if (doc.header.entryFormChain == 0) return StoreFormFields(names);
    WarningBeep();
    const int answer = DialogBox(kOverwriteDialog, owner, OVERWRITEMSGPROC);
    // A cancel stops here, before any field is stored.
    return answer != IDCANCEL &&
           StoreFormFields(names, answer == kOverwrite ? FormChange::kReplace : FormChange::kAppend);
}

}  // namespace

bool SelectFieldsForEntryForm(Window owner, const std::vector<FieldNameCount>& fields) {
    const std::vector<std::string> names = FieldSelection(fields).Run(owner);
    const bool made = !names.empty() && CreateEntryFormFromFields(owner, names);
    // Done even when no form was made; skipped when the file has no live document to show.
    if (doc.header.liveDocuments > 0) ShowFirstDocument();
    UpdateCommandStates();
    return made;
}

std::vector<std::string> SelectFormFields(Window owner) {
    std::vector<FieldNameCount> fields;
    for (std::string& name : RequireFormFields()) fields.push_back({std::move(name)});
    // RequireFormFields has already told the user, so no empty dialog follows.
    if (fields.empty()) return {};
    return FieldSelection(fields).Run(owner);
}

// Keeps the first of equal names, in the form's order. The comparison is exact, so names that
// differ in case both stay.
std::vector<std::string> RequireFormFields() {
    std::vector<std::string> names;
    for (std::string& name : ReadFormFieldNames())
        if (std::ranges::count(names, name) == 0) names.push_back(std::move(name));
    if (names.empty()) {
        WarningBeep();
        ShowMessage(strings::kNoFieldsDefined);
    }
    return names;
}
