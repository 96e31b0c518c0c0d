#pragma once

#include "platform/window.h"

// The list of the floating "Field List" window, else null. The main loop passes its messages to IsDialogMessage.
inline Window hwndFloatingTool;

// Carries out one of the Tools menu's commands for reports and mail merges, with its guards. There is a current
// document, and a command that designs has not been let through on a read-only file.
void RunReportCommand(int command);

// Puts the waiting report code into the layout at the caret.
void InsertReportCode();

// Hides the floating windows of report design, or shows them again without activating them.
void ShowReportWindows(bool show);

// Stores the layout being designed. False when the store was refused.
bool CreateReportDocument();

// Loads the current report's layout into the emptied window.
void OpenReportLayout();

// Destroys the floating windows of report design.
void DestroyReportTools();
