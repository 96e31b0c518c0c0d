/*
 * Keeps the box of report names in step with the file's reports and carries out the changes asked
 * for there. Typed text goes through TypedName, which gives the listed spelling, and then
 * FindTypedReport, which makes that report current in doc.szReportName and doc.lReportAddr. A
 * write or deletion that succeeds refills the list and turns Cancel into Close. Since the refill
 * selects by doc.szReportName, a new name has to be stored there first.
 */
#include "report/design/name_box.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/controls.h"
#include "report/design/strings.h"
#include "search/dialogs/multiple_request.h"
#include "search/dialogs/sort_dialog.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"
#include "store/lines/document_state.h"

namespace reports {
namespace {

enum Control { kOldName = 450, kNewName, kRename, kCopy, kHelp = 24500 };

// A letter's name shares its stored line with the two characters of the prefix, so the limit
// leaves room for them.
constexpr int kMaxName = kMaxLineLength - kLetterPrefix.size();
constexpr int kNameBoxChars = 32;

const DialogTemplate kRenameOrCopy{
    "RPT_SAVE", "Rename/Copy Report",
    Column{Form{Label{"Old name:"}, Label{kOldName}.MinChars(24), Label{"New name:"}, Label{kNewName}},
           Radio{kRename, "&Rename old report"}, Radio{kCopy, "&Copy old report"}, OkCancelHelp{kHelp}}};

// OK just records the choice; the caller makes the change once DialogBox returns nonzero. Rename
// is checked at the start, so an immediate OK gives isCopy false.
bool RPT_SAVEMSGPROC(Window dialog, const Message& message, ReportDraft& draft) {
    if (message.id == WM_INITDIALOG) {
        SetText(dialog, kOldName, doc.szReportName);
        SetText(dialog, kNewName, draft.name);
        SetChecked(dialog, kRename);
    } else if (message.IsCommand(IDOK)) {
        draft.isCopy = IsChecked(dialog, kCopy);
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, help::kReportName, kHelp);
    }
    return true;
}

// Of names that differ only in case, the very one.
int FindRow(Window dialog, std::string_view name) {
    // The exact spelling is tried first: with "Memo" and "memo" both listed, FindItem might return
    // the row of the other one.
    const std::vector<std::string> names = GetItems(dialog, kNameBox);
    const auto exact = std::ranges::find(names, name);
    return exact == names.end() ? FindItem(dialog, kNameBox, name) : static_cast<int>(exact - names.begin());
}

void NoteReportsChanged(Window dialog, std::string_view status) {
    // Set before LabelCancelButton, which does nothing while the flag is off.
    doc.fCancelIsClose = true;
    LabelCancelButton(dialog);
    ListReports(dialog);
    ShowStatus(status);
}

bool EditRequests(Window dialog, const ReportDraft& draft, bool (*edit)(Window, RequestRows&)) {
    ReportDocument report = draft.Read();
    if (!edit(dialog, report.requests)) return false;
    // LoadReportRequests stops reading at kMaxRequestRows, so further rows would be lost when the
    // report is next loaded. The edited rows are a local copy, dropped here with the file
    // unchanged.
    if (report.requests.size() > kMaxRequestRows) {
        ShowMessage(strings::kNoRoomForSort, MB_ICONINFORMATION);
        return false;
    }
    if (SaveReportLayout(report, draft.Target()) == 0) return false;
    // A rename or copy has a new name, and ListReports can select it only if it is stored here
    // first.
    doc.szReportName = report.name;
    NoteReportsChanged(dialog, strings::kReportSaved);
    return true;
}

}  // namespace

Node NameBox(const Node& combo) { return combo.Sorted().Limit(kMaxName).MinChars(kNameBoxChars); }

Choice RunChoiceDialog(const DialogTemplate& dialog, Window owner, const ChoiceProc& procedure) {
    // The procedure fills choice.draft in place while the dialog runs. The dialog's end value
    // becomes the action, so 0 means kCancel.
    Choice choice;
    choice.action = static_cast<Choice::Action>(DialogBox(dialog, owner, [&](Window window, const Message& message) {
        return procedure(window, message, choice.draft);
    }));
    return choice;
}

bool ListReports(Window dialog) {
    ClearItems(dialog, kNameBox);
    for (const std::string& name : ListReportNames()) AddItem(dialog, kNameBox, name);
    const int row = FindRow(dialog, doc.szReportName);
    if (row != kNoItem) ChooseRow(dialog, row);
    return row != kNoItem;
}

void ChooseRow(Window dialog, int row) {
    // After a deletion the old row may lie past the end: row 4 in a list that now has 4 entries
    // becomes row 3.
    SelectItem(dialog, kNameBox, std::min(row, CountItems(dialog, kNameBox) - 1));
    doc.szReportName = GetSelectedItemText(dialog, kNameBox);
}

void ProposeName(Window dialog, std::string_view stem) {
    // With three names listed the first try is the stem and 4, then 5, and so on until a number is
    // free.
    int number = CountItems(dialog, kNameBox);
    do {
        doc.szReportName = fmt::format("{}{}", stem, ++number);
    } while (FindRow(dialog, doc.szReportName) != kNoItem);
    // The selection is cleared before the text is set, because changing a combo box's selection
    // changes its text as well.
    SelectItem(dialog, kNameBox, kNoItem);
    SetText(dialog, kNameBox, doc.szReportName);
    SetFocus(dialog, kNameBox);
}

std::optional<std::string> TypedName(Window dialog) {
    std::optional<std::string> typed = TakeTypedText(dialog, kNameBox, TextReading::kLiteral);
    if (!typed) return std::nullopt;
    std::string& name = *typed;
    // The list shows letters without their prefix, so a typed "~mDear" has to become "Dear" before
    // it is looked up.
    if (doc.fMailMerge && name.starts_with(kLetterPrefix)) name.erase(0, kLetterPrefix.size());
    const int row = FindRow(dialog, name);
    return row == kNoItem ? name : GetItemText(dialog, kNameBox, row);
}

bool FindTypedReport(Window dialog, const std::string& name) {
    // An unlisted name leaves doc.szReportName as it was. ChangeTypedReport relies on this to find
    // the report that was typed over.
    if (FindRow(dialog, name) == kNoItem) return false;
    doc.szReportName = name;
    return FindReport();
}

bool EditSelection(Window dialog, const ReportDraft& draft) {
    return EditRequests(dialog, draft, RunReportSelectionDialog);
}

bool EditSort(Window dialog, const ReportDraft& draft) { return EditRequests(dialog, draft, RunReportSortDialog); }

bool EditLayout(Window dialog, const ReportDraft&) {
    doc.fCancelIsClose = true;
    EndDialog(dialog, Choice::kDesign);
    return true;
}

// If "Sales" is current and "Sales2" is typed, FindTypedReport fails, the source becomes the
// address of "Sales", and the user is asked whether to rename or copy. A listed name is its own
// source and needs no question, nor does a source of 0, where there is no old report. Cancelling
// the question leaves the dialog open, except for EditLayout, which closes it.
void ChangeTypedReport(Window dialog, ReportChange change, ReportDraft& draft) {
    const std::optional<std::string> name = TypedName(dialog);
    if (!name) return;
    draft = {*name};
    if (Trim(draft.name).empty()) return RefuseEntry(dialog, kNameBox, strings::kNameRequired);
    const bool listed = FindTypedReport(dialog, *name);
    draft.source = FindReportAddress(doc.szReportName);
    const auto ask = [&](Window window, const Message& message) { return RPT_SAVEMSGPROC(window, message, draft); };
    if (listed || draft.source == 0 || DialogBox(kRenameOrCopy, dialog, ask)) change(dialog, draft);
    else if (change == EditLayout) EndDialog(dialog, Choice::kCancel);
}

void DeleteTypedReport(Window dialog) {
    const std::optional<std::string> name = TypedName(dialog);
    if (!name) return;
    if (!FindTypedReport(dialog, *name)) return RefuseEntry(dialog, kNameBox, strings::kNameNotInFile);
    const std::string question = fmt::format(strings::kDeleteQuestion, doc.szReportName);
    if (ShowMessage(question, MB_YESNO | MB_ICONQUESTION) != IDYES || !DeleteReport(doc.lReportAddr)) return;
    // The row is looked up while the name is still listed. Choosing it after the refill lands on
    // the report that followed the deleted one, or on the last.
    const int row = FindRow(dialog, doc.szReportName);
    NoteReportsChanged(dialog, strings::kReportDeleted);
    ChooseRow(dialog, row);
}

void LabelCancelButton(Window dialog) {
    if (doc.fCancelIsClose) SetText(dialog, IDCANCEL, strings::kCloseButton);
}

}  // namespace reports
