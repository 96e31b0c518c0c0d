#pragma once

// The Print command, for the current document, a selection of documents or a report.
void PrintDocuments();
void RunPrintSetup();
void RunPageSetupDialog();
