/*
 * Edits a table of imported columns through two parallel lists, samples on the left and names on
 * the right, where row n of both is entry n of the table. Buttons and double clicks change the
 * table first, then both lists are filled again from it. A second dialog asks for the name of the
 * selected row. Deleting merely gives a row a special name; OK on the main dialog is what removes
 * unnamed and deleted rows.
 */
#include "transfer/import/dialogs/define_fields.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/text.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"
#include "transfer/import/form_fields.h"
#include "transfer/import/strings.h"

namespace {

enum Control { kSamples = 101, kNames, kMoveUp, kMoveDown, kHelp, kSet, kUseForm, kDelete };
enum NameControl { kName = 101, kRequireMark };

constexpr int kMaxNameLength = 78;
constexpr size_t kMaxShownSample = 79;
// Stands in the list for an empty name. It can't be mistaken for a typed one, as names with a
// blank are refused.
constexpr char kNoName[] = " ";

const DialogTemplate kFieldsDialog{
    "FIXED", "Define Fields",
    Column{Row{Column{Label{"Field Text"}, List{kSamples}.MinChars(28).Lines(12)}.Grow(),
               Column{Label{"Field Names"}, List{kNames}.MinChars(24).Lines(12)}.Grow(),
               Column{Label{""}, Button{kSet, "Set"}.Default(), Button{kMoveUp, "Move Up"},
                      Button{kMoveDown, "Move Down"}, Button{kDelete, "Delete"}, Stretch{}}}
               .Grow(),
           CheckBox{kUseForm, "Use &Fields From Entry Form"}.Disabled(), OkCancelHelp{kHelp}}};

const DialogTemplate kNameDialog{"DEF_FLDS", "Define Fields",
                                 Column{Row{Label{"&Field name"}, Edit{kName}.Limit(kMaxNameLength).MinChars(26)},
                                        CheckBox{kRequireMark, "&Require Field Character"}, OkCancelHelp{kHelp}}};

// Holds the state of both dialogs while they run: the table, the selected row and the last choice
// about the field character.
class FieldEditor {
  public:
    explicit FieldEditor(FieldTable& fields) : fields_(fields) {}

    bool SETFIXEDMSGPROC(Window dialog, const Message& message) {
        dialog_ = dialog;
        const bool inList = message.command == kSamples || message.command == kNames;
        if (message.id == WM_INITDIALOG) {
            // The box starts disabled and becomes usable when the file has an entry form to take
            // names from.
            Enable(dialog, kUseForm, doc.header.entryFormChain != 0);
            ShowFields();
        } else if (inList && message.IsNotice(message.command, Notice::kSelChange))
            Select(GetSelectedItem(dialog, message.command));
        else if (message.IsCommand(kSet) || (inList && message.IsNotice(message.command, Notice::kDoubleClick)))
            AskName();
        else if (message.IsCommand(kMoveUp)) MoveTo(row_ - 1);
        else if (message.IsCommand(kMoveDown)) MoveTo(row_ + 1);
        else if (message.IsCommand(kDelete)) Rename(strings::kDeletedField);
        else if (message.IsCommand(kUseForm)) UseForm(IsChecked(dialog, kUseForm));
        else if (message.IsCommand(IDOK)) Accept();
        else return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
        return true;
    }

  private:
    bool IsRow(int row) const { return row >= 0 && row < std::ssize(fields_); }
    // The deletion mark counts as no name, so a deleted row neither satisfies OK nor survives it.
    static bool IsNamed(const FieldDefinition& field) {
        return !field.name.empty() && field.name != strings::kDeletedField;
    }

    void ShowFields() {
        ClearItems(dialog_, kSamples);
        ClearItems(dialog_, kNames);
        for (const FieldDefinition& field : fields_) {
            AddItem(dialog_, kSamples, field.sample.substr(0, kMaxShownSample));
            AddItem(dialog_, kNames, field.name.empty() ? kNoName : field.name);
        }
        Select(row_);
    }

    // A row outside the table leaves the old selection in force, and both lists are set back to
    // it.
    void Select(int row) {
        if (IsRow(row)) row_ = row;
        SelectItem(dialog_, kSamples, row_);
        SelectItem(dialog_, kNames, row_);
    }

    void MoveTo(int row) {
        if (!IsRow(row)) return;
        // The exchange yields the old row and makes the new one current, so the selection follows
        // the moved field. Move Up on row 2 swaps entries 2 and 1 and leaves row_ at 1.
        std::swap(fields_[std::exchange(row_, row)], fields_[row]);
        ShowFields();
    }

    // Also serves Delete, which passes the deletion mark. The row stays in the table, so it can
    // still be given a name again.
    void Rename(std::string name) {
        if (!IsRow(row_)) return;
        fields_[row_].name = std::move(name);
        ShowFields();
    }

    void UseForm(bool use) {
        std::vector<std::string> names = use ? ReadFormFieldNames() : std::vector<std::string>();
        // Form names are matched to columns by position. With 5 columns and 3 form names the last
        // two become empty, and surplus form names are dropped. Clearing the box empties the names
        // in the whole table, typed ones included.
        names.resize(fields_.size());
        for (size_t row = 0; row < names.size(); ++row) fields_[row].name = names[row];
        ShowFields();
    }

    void AskName() {
        if (!IsRow(row_)) return;
        DialogBox(kNameDialog, dialog_,
                  [this](Window dialog, const Message& message) { return SETFIELDSMSGPROC(dialog, message); });
    }

    bool SETFIELDSMSGPROC(Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) {
            SetChecked(dialog, kRequireMark, fRequireFieldChar_);
            SetText(dialog, kName, fields_[row_].name);
            SetFocus(dialog, kName);
        } else if (message.IsCommand(IDOK)) {
            AcceptName(dialog);
        } else {
            return HandleCancelAndHelp(dialog, message, cmd::kImport, kHelp);
        }
        return true;
    }

    void AcceptName(Window dialog) {
        std::optional<std::string> typed = TakeTypedText(dialog, kName, TextReading::kLiteral);
        if (!typed) return;
        std::string& name = *typed;
        if (Contains(name, ' ')) return RefuseEntry(dialog, kName, strings::kBlankInFieldName);
        fRequireFieldChar_ = IsChecked(dialog, kRequireMark);
        // The mark is added once: with ':' as the field character, NAME becomes NAME: and a typed
        // NAME: stays as it is. An empty name must not get it, or IsNamed would take the lone mark
        // for a name.
        if (fRequireFieldChar_ && IsNamed({name}) && !name.ends_with(doc.header.chField)) name += doc.header.chField;
        Rename(std::move(name));
        EndDialog(dialog, 1);
    }

    void Accept() {
        // Tested before erasing, so a refusal leaves the rows in place for the user to name.
        if (std::ranges::none_of(fields_, IsNamed)) return RefuseEntry(dialog_, kSamples, strings::kDefineFields);
        std::erase_if(fields_, std::not_fn(IsNamed));
        EndDialog(dialog_, 1);
    }

    // The caller's own table, edited in place: names and moves made before a Cancel remain in it.
    FieldTable& fields_;
    Window dialog_;
    int row_ = 0;
    bool fRequireFieldChar_ = true;
};

}  // namespace

bool RunDefineFields(FieldTable& fields) {
    // The dialog procedure keeps a pointer to this editor, which therefore has to live until
    // DialogBox returns.
    FieldEditor editor(fields);
    return DialogBox(kFieldsDialog, hwndCurDoc, std::bind_front(&FieldEditor::SETFIXEDMSGPROC, &editor)) != 0;
}
