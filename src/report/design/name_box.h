#pragma once

#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "report/design/report_dialogs.h"

// The combo box of report names, and the buttons beside it that several dialogs have. doc.szReportName is the name that
// was chosen last; what the box shows may have been typed over it.
namespace reports {

constexpr int kNameBox = 430;

// A box with that id, sorted, for names that fit a line.
Node NameBox(const Node& combo);

// Runs a dialog whose procedure ends it with a Choice::Action, having filled in the draft for kDesign.
using ChoiceProc = std::function<bool(Window, const Message&, ReportDraft&)>;
Choice RunChoiceDialog(const DialogTemplate& dialog, Window owner, const ChoiceProc& procedure);

// Fills the list anew, and selects doc.szReportName. False, with an empty box, when that is not listed.
bool ListReports(Window dialog);

// Selects the row, or the last one, and makes it doc.szReportName.
void ChooseRow(Window dialog, int row);

// Puts `stem` and a number into the box and into doc.szReportName, such that no report has that name.
void ProposeName(Window dialog, std::string_view stem);

// The box's text, in the listed form when it differs from that only in case; nothing, after the refusal, when it has a
// character that the file cannot hold.
std::optional<std::string> TypedName(Window dialog);

// Makes the name, as TypedName gave it, that of the current report. False when the file has no such report.
bool FindTypedReport(Window dialog, const std::string& name);

// What can be done to a report. The first two run their search dialog, and after OK write the report and list it; they
// return false when nothing was written. The third ends the dialog with kDesign.
using ReportChange = bool (*)(Window dialog, const ReportDraft& draft);
bool EditSelection(Window dialog, const ReportDraft& draft);
bool EditSort(Window dialog, const ReportDraft& draft);
bool EditLayout(Window dialog, const ReportDraft& draft);

// Makes `draft` the report that the box stands for, and changes it. A new name typed over that of a stored report first
// raises the Rename/Copy question.
void ChangeTypedReport(Window dialog, ReportChange change, ReportDraft& draft);

// Asks first.
void DeleteTypedReport(Window dialog);

// Once reports have been changed there is nothing left to cancel.
void LabelCancelButton(Window dialog);

}  // namespace reports
