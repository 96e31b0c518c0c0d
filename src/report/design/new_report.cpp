/*
 * Creates a report under a name that is not yet taken, then lets the user edit and run it from the
 * same dialog. The box starts with a proposed name, and BuildReport refuses one that a stored
 * report has. Once a change has succeeded the name box is disabled, and from then on the same
 * buttons rewrite that report. Run needs a stored report, because it looks the name up in the
 * file.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "platform/controls.h"
#include "report/design/name_box.h"
#include "report/design/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace reports {
namespace {

enum Control { kSelect = 101, kDefine, kRun, kSort = 107, kHelp = 31525 };

const DialogTemplate kNewReport{
    "NEWREPORT", "New Report",
    Column{Row{Label{"Report &Name:"}, NameBox(Combo{kNameBox})},
           Form{Button{kSelect, "&Select"}.Icon("kv-search-multiple"), Label{"Choose the documents to report on"},
                Button{kSort, "S&ort"}.Icon("view-sort-ascending"), Label{"Put them in order"},
                Button{kDefine, "&Define"}.Icon("kv-edit-report").Default(), Label{"Lay out the fields and the text"},
                Button{kRun, "&Run"}.Icon("kv-run-report"), Label{"Show the report"}},
           Buttons{Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

// Once the report is in the file the dialog stays with it.
void FixName(Window dialog) { Enable(dialog, kNameBox, false); }
// The disabled box is itself the record that the report has been created; no separate flag is
// kept.
bool IsNameFixed(Window dialog) { return !IsEnabled(dialog, kNameBox); }

void Initialize(Window dialog, bool resume) {
    // ListReports runs even without `resume`, since ProposeName counts and searches the filled
    // list. Resuming a report that was never stored also ends in a fresh proposal.
    if (!ListReports(dialog) || !resume) return ProposeName(dialog, strings::kUntitledReport);
    FixName(dialog);
    LabelCancelButton(dialog);
    SetFocus(dialog, kRun);
}

void RefuseName(Window dialog, std::string_view format, std::string_view name) {
    ShowMessage(fmt::format(fmt::runtime(format), name), MB_ICONINFORMATION);
    SetFocus(dialog, kNameBox);
}

// Picking from the list would mean an existing report, so the pick is undone. The picked name is
// read before the selection is cleared, and doc.szReportName still holds the earlier name because
// this dialog does not store the selection there.
void RefuseListedName(Window dialog) {
    RefuseName(dialog, strings::kNameExists, GetSelectedItemText(dialog, kNameBox));
    SelectItem(dialog, kNameBox, kNoItem);
    SetText(dialog, kNameBox, doc.szReportName);
    SetFocus(dialog, kNameBox);
}

void BuildReport(Window dialog, ReportChange change, ReportDraft& draft) {
    const std::optional<std::string> name = TypedName(dialog);
    if (!name) return;
    draft = {*name};
    if (Trim(draft.name).empty()) return RefuseEntry(dialog, kNameBox, strings::kNameRequired);
    draft.source = FindReportAddress(draft.name);
    // A nonzero source is an existing report that saving would overwrite. It is accepted only when
    // the name is fixed, as it is then the report made here. TypedName has already given the
    // listed spelling, so "invoice" is refused when "Invoice" exists.
    if (draft.source != 0 && !IsNameFixed(dialog)) return RefuseName(dialog, strings::kNameExists, *name);
    // A cancelled or failed edit returns false and leaves the name open to change.
    if (change(dialog, draft)) FixName(dialog);
}

void Run(Window dialog) {
    const std::optional<std::string> name = TypedName(dialog);
    if (!name) return;
    // FindTypedReport also sets doc.lReportAddr, which the caller needs for running the report. A
    // proposed name that was not saved yet is refused here.
    if (FindTypedReport(dialog, *name)) EndDialog(dialog, Choice::kRun);
    else RefuseName(dialog, strings::kNameDoesNotExist, *name);
}

bool NEWREPORT_MSGPROC(Window dialog, const Message& message, ReportDraft& draft, bool resume) {
    if (message.id == WM_INITDIALOG) Initialize(dialog, resume);
    else if (message.IsNotice(kNameBox, Notice::kSelChange)) RefuseListedName(dialog);
    else if (message.IsCommand(kRun)) Run(dialog);
    else if (message.IsCommand(kSelect)) BuildReport(dialog, EditSelection, draft);
    else if (message.IsCommand(kSort)) BuildReport(dialog, EditSort, draft);
    else if (message.IsCommand(kDefine)) BuildReport(dialog, EditLayout, draft);
    else return HandleCancelAndHelp(dialog, message, cmd::kNewReport, kHelp);
    return true;
}

}  // namespace

Choice RunNewReportDialog(bool resume) {
    return RunChoiceDialog(kNewReport, hwndFrame, [resume](Window dialog, const Message& message, ReportDraft& draft) {
        return NEWREPORT_MSGPROC(dialog, message, draft, resume);
    });
}

}  // namespace reports
