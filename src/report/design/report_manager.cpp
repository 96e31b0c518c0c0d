/*
 * Runs two dialogs over the same list of report names: the manager, which changes, deletes and
 * runs reports, and a short form that only picks one. Both share REPORTMSGPROC, which works
 * because their common controls have the same ids. RunForm turns the user away before either opens
 * if there are no reports to show. Running ends the dialog with the chosen report in
 * doc.szReportName and doc.lReportAddr.
 */
#include "report/design/report_manager.h"

#include "platform/controls.h"
#include "report/design/name_box.h"
#include "report/design/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace reports {
namespace {

enum Control { kEditLayout = 445, kRun, kDelete, kSelection = 452, kSort = 458, kPrintReport = 460, kHelp = 23500 };

const DialogTemplate kManager{
    "RPT_MGMT", "Report Manager",
    Column{Label{"Report &Name:"},
           Row{NameBox(SimpleCombo{kNameBox}),
               Column{Button{kSelection, "&Selection"}, Button{kSort, "S&ort"}, Button{kEditLayout, "Edit &Layout"},
                      Button{kRun, "&Run"}.Default(), Button{kDelete, "&Delete"}, Stretch{}}},
           Buttons{Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// The button labelled OK carries the id kRun rather than IDOK, so it takes the same path as the
// manager's Run button.
const DialogTemplate kRunForm{
    "RPT_RUN", "Run Report",
    Column{Label{"&Report Name:"}, NameBox(SimpleCombo{kNameBox}), CheckBox{kPrintReport, "&Print report"},
           Buttons{Button{kRun, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

void Initialize(Window dialog, ReportUse use) {
    // RunForm has checked that there are reports, so row 0 exists when the current name is not
    // listed.
    if (!ListReports(dialog)) ChooseRow(dialog, 0);
    LabelCancelButton(dialog);
    // For kPrint the box is visible but disabled, for kExport it is hidden, and for kRun the user
    // may tick it.
    Enable(dialog, kPrintReport, use != ReportUse::kPrint);
    Show(dialog, kPrintReport, use != ReportUse::kExport);
}

void Run(Window dialog) {
    const std::optional<std::string> name = TypedName(dialog);
    if (!name) return;
    // A successful lookup has also set doc.lReportAddr, which must be done before the dialog ends.
    if (!FindTypedReport(dialog, *name)) return RefuseEntry(dialog, kNameBox, strings::kNameNotInFile);
    EndDialog(dialog, IsChecked(dialog, kPrintReport) ? Choice::kPrint : Choice::kRun);
}

// The manager only changes reports: the last one may just have been deleted.
void ChangeReport(Window dialog, ReportChange change, ReportDraft& draft) {
    // RunForm's check holds only at the start; deletions in the open dialog can empty the list.
    if (CountItems(dialog, kNameBox) == 0) RefuseEntry(dialog, kNameBox, strings::kNoReports);
    else ChangeTypedReport(dialog, change, draft);
}

// A selection is stored in doc.szReportName at once. If the user then types another name over it,
// ChangeTypedReport still knows which report to rename or copy. A double click on a name counts as
// Run.
bool REPORTMSGPROC(Window dialog, const Message& message, ReportDraft& draft, ReportUse use) {
    if (message.id == WM_INITDIALOG) Initialize(dialog, use);
    else if (message.IsNotice(kNameBox, Notice::kSelChange)) doc.szReportName = GetSelectedItemText(dialog, kNameBox);
    else if (message.IsCommand(kRun) || message.IsNotice(kNameBox, Notice::kDoubleClick)) Run(dialog);
    else if (message.IsCommand(kDelete)) DeleteTypedReport(dialog);
    else if (message.IsCommand(kSelection)) ChangeReport(dialog, EditSelection, draft);
    else if (message.IsCommand(kSort)) ChangeReport(dialog, EditSort, draft);
    else if (message.IsCommand(kEditLayout)) ChangeReport(dialog, EditLayout, draft);
    else return HandleCancelAndHelp(dialog, message, cmd::kRunReport, kHelp);
    return true;
}

Choice RunForm(const DialogTemplate& form, Window owner, ReportUse use) {
    // ListReportNames goes by doc.fMailMerge, so during a mail merge a file with reports but no
    // letters is refused too. The empty Choice reads as kCancel.
    if (ListReportNames().empty()) {
        ShowMessage(strings::kNoReports);
        return {};
    }
    return RunChoiceDialog(form, owner, [use](Window dialog, const Message& message, ReportDraft& draft) {
        return REPORTMSGPROC(dialog, message, draft, use);
    });
}

}  // namespace

Choice RunReportManager() { return RunForm(kManager, hwndFrame, ReportUse::kRun); }

Choice::Action RunReportForm(Window owner, ReportUse use) {
    doc.fRunReport = false;
    // The draft can be dropped, since this form has no button that leads to design.
    return RunForm(kRunForm, owner, use).action;
}

}  // namespace reports

// Both kRun and kPrint give true, so a ticked print box is not passed on to the caller.
bool ChooseReport(Window owner, ReportUse use) {
    return reports::RunReportForm(owner, use) != reports::Choice::kCancel;
}
