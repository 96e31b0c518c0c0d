#pragma once

#include "report/design/design_mode.h"
#include "report/design/report_manager.h"

// The dialogs that the report commands open. Each may also have changed the file's reports.
namespace reports {

struct Choice {
    // The report to run or print is that of doc.szReportName and doc.lReportAddr.
    enum Action { kCancel, kDesign, kRun, kPrint };
    Action action = kCancel;
    ReportDraft draft;  // to design
};

// With `resume` it comes back on doc.szReportName, the report that is being created.
Choice RunNewReportDialog(bool resume);

Choice RunReportManager();
Choice::Action RunReportForm(Window owner, ReportUse use);

// The dialog of one of the three mail-merge commands. doc.fMailMerge is set.
Choice RunMailMergeDialog(int command);

}  // namespace reports
