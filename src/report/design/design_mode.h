#pragma once

#include <string>

#include "report/design/report_document.h"

// Report design: the current window shows a report's layout in place of a document.

// A report that is about to be changed.
struct ReportDraft {
    std::string name;        // to save it under
    FileAddress source = 0;  // the stored report that it starts from; 0 for a new one
    bool isCopy = false;     // the source is to stay as it is

    // The source under the draft's name; a new report has the file's options for its settings.
    ReportDocument Read() const;
    // For SaveReportLayout.
    FileAddress Target() const { return isCopy ? 0 : source; }
};

// What a window keeps beside the layout's lines while it is in design.
struct ReportDesign {
    ReportDocument report;
    bool showsFloatingTools = true;
};

// The current window's.
ReportDesign& CurrentDesign();

// The caller has passed ConfirmSaveChanges, and set one of doc.fNewReport, doc.fDefineReport and doc.fMailMerge.
void EnterDesign(const ReportDraft& draft);

// Asks whether to save the layout, and shows the first document. False when the design goes on.
bool LeaveDesign();

// Stores the layout being designed. False when the store was refused.
bool CreateReportDocument();
