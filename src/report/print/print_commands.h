#pragma once

// The Print command, for the current document, other documents of the file or a report.
void PrintDocuments();

// Prints the report or letter named doc.szReportName on the printer in force, without the questions of the Print
// dialog.
void PrintNamedReport();

void RunPrintSetup();
void RunPageSetupDialog();
