#pragma once

#include "platform/message.h"

// What the short "Run Report" form is opened for, which decides what becomes of its "Print report" box.
enum class ReportUse { kRun, kPrint, kExport };

// The "Run Report" form. True when the user chose a report, which doc.szReportName and doc.lReportAddr then name.
bool ChooseReport(Window owner, ReportUse use);
