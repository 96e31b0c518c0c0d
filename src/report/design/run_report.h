#pragma once

#include <string_view>

#include "platform/message.h"
#include "store/file/file_header.h"

// Running a saved report. The caller has passed ConfirmSaveChanges.

// The window with the output of the report run last, and the window that it was run from.
inline Window hwndReportResults, hwndReportSource;

// While it lives, a report may put its own options in place of the current file's (case, field names, occurrences,
// separator, field character, output margins, decimals of totals), and its page header and footer into the window's
// area tables. At its end the file has its options back and the tables are empty, whichever window is current by then.
class ReportScope {
  public:
    ReportScope();
    ~ReportScope();
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

  private:
    Window window_;
    FileHeader before_;
    uint8_t paraLeft_, paraRight_;
};

// Makes pRequestText, doc.headerLines, doc.footerLines, the file's options and the output format those of the report
// at doc.lReportAddr (see FindReport), asking for the values that its requests prompt for. Call it within a
// ReportScope. False when the user cancelled the Command String box.
bool CompileReportLayout();

// Compiles and runs the report at doc.lReportAddr. Its output, if there is any, is then in a new window that has become
// the current one. False when there is no report or the user cancelled.
bool RunReport();

// FindReport and RunReport. False, and nothing said or moved, when the file has no report of that name.
bool RunNamedReport(std::string_view name);

// Opens the Report Manager again if the current window's last report was run from it (doc.fRunReport): when that found
// nothing, or its results have been closed.
void ReturnToReportManager();
