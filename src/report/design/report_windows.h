#pragma once

#include "platform/window.h"

// The floating windows of report design: the tools palette, which a letter does without, and the "Field List" of a file
// that has an entry form.

constexpr char kReportToolsClass[] = "KV_RTools";
constexpr char kFieldListClass[] = "PopupWndClass";

// Each is set while its window exists. The main loop passes the list's messages to IsDialogMessage.
inline Window hwndReportTools, hwndFieldListPopup;

Result REPORTBUTTONWNDPROC(Window window, const Message& message);
Result PopupWndProc(Window window, const Message& message);

// Shows, without activating them, those that the current window's design has; or hides them.
void ShowReportWindows(bool show);

// The Floating Tool Bar command.
void ToggleReportWindows();

// Destroys both.
void DestroyReportTools();
