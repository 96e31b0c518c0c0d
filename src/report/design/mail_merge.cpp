/*
 * Runs the two mail merge dialogs, one for editing a letter and one for previewing or printing a
 * merge. RunMailMergeDialog picks the template from the command, and both share one message
 * procedure, which gets the command and the draft with each message. The name box ties the buttons
 * together, since they act on the report whose name is typed there.
 */
#include <fmt/format.h>

#include "platform/controls.h"
#include "report/design/name_box.h"
#include "report/design/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace reports {
namespace {

// The procedure tells the buttons apart by these ids. Those without a value count on from 101, so
// an insertion would shift them.
enum Control { kSelection = 101, kEditLetter, kMerge, kSort = 107, kDelete = 447, kHelp = 31525 };

// Its OK button carries kEditLetter instead of IDOK, so pressing it opens the layout through
// ChangeTypedReport.
const DialogTemplate kEditLetterDialog{"MAILMRGLTR", "Create/Edit Mail Merge Letter",
                                       Column{Label{"Letter &Name"}, NameBox(SimpleCombo{kNameBox}),
                                              Buttons{Button{kEditLetter, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"},
                                                      Button{kDelete, "&Delete"}, Button{kHelp, "&Help"}}}};

const DialogTemplate kMergeDialog{
    "MAILMRGPRE", "Mail Merge Preview",
    Column{Label{"Letter &Name"},
           Row{NameBox(SimpleCombo{kNameBox}),
               Column{Button{kSelection, "&Selection"}, Button{kSort, "S&ort"}, Stretch{}}},
           Buttons{Button{kMerge, "OK"}.Default(), Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

void Initialize(Window dialog, int command) {
    if (command == cmd::kPrintMailMerge) SetText(dialog, strings::kPrintMailMergeCaption);
    // The list is filled first, before a name is proposed or a row chosen in it.
    const bool listed = ListReports(dialog);
    if (command == cmd::kEditMailMerge) ProposeName(dialog, strings::kUntitledLetter);
    else if (!listed) ChooseRow(dialog, 0);
}

void Merge(Window dialog, int command) {
    const std::optional<std::string> name = TypedName(dialog);
    // Without a name the dialog stays open.
    if (!name) return;
    if (FindTypedReport(dialog, *name))
        return EndDialog(dialog, command == cmd::kPrintMailMerge ? Choice::kPrint : Choice::kRun);
    ShowMessage(fmt::format(strings::kNameDoesNotExist, *name), MB_ICONINFORMATION);
    // An unknown name closes the dialog as if cancelled, after the message.
    EndDialog(dialog, Choice::kCancel);
}

bool MAILMRG_REPORTMSGPROC(Window dialog, const Message& message, ReportDraft& draft, int command) {
    if (message.id == WM_INITDIALOG) Initialize(dialog, command);
    else if (message.IsNotice(kNameBox, Notice::kSelChange)) doc.szReportName = GetSelectedItemText(dialog, kNameBox);
    else if (message.IsCommand(kMerge)) Merge(dialog, command);
    else if (message.IsCommand(kDelete)) DeleteTypedReport(dialog);
    else if (message.IsCommand(kSelection)) ChangeTypedReport(dialog, EditSelection, draft);
    else if (message.IsCommand(kSort)) ChangeTypedReport(dialog, EditSort, draft);
    else if (message.IsCommand(kEditLetter)) ChangeTypedReport(dialog, EditLayout, draft);
    else return HandleCancelAndHelp(dialog, message, cmd::kEditMailMerge, kHelp);
    // Messages handled above end here; for the others, HandleCancelAndHelp decides the result.
    return true;
}

}  // namespace

Choice RunMailMergeDialog(int command) {
    const bool edits = command == cmd::kEditMailMerge;
    // Editing goes ahead without any letters, since that is how the first one can be made.
    // Previewing and printing need one to exist.
    if (!edits && ListReportNames().empty()) {
        ShowMessage(strings::kNoLetters, MB_ICONINFORMATION);
        return {};
    }
    // The lambda holds its own copy of the command, which the dialog's messages do not carry.
    return RunChoiceDialog(edits ? kEditLetterDialog : kMergeDialog, hwndFrame,
                           [command](Window dialog, const Message& message, ReportDraft& draft) {
                               return MAILMRG_REPORTMSGPROC(dialog, message, draft, command);
                           });
}

}  // namespace reports
