#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"

// The row of panes along the bottom of the frame. It is as high as GetPreferredSize says.
constexpr char kStatusLineClass[] = "KV_StatLine";

// Set while the window exists; WM_CLOSE destroys it.
inline Window hwndStatusLine;

// WM_PASTE shows its text, and WM_MENUSELECT the help text of its command.
Result STATLINECHILDWNDPROC(Window window, const Message& message);

// Each sets the message, which stays until the next, and refreshes the indicators.
void ShowStatus(std::string_view text);
void ShowReadyStatus();
void ShowModeStatus();  // a lock, a deleted document, form or report editing; else ready

// Brings the document, column, line, OVR, CAPS, NUM, DATA and WRAP panes up to date. Cheap enough for every keystroke.
void RefreshStatusIndicators();

// The texts on show: the message, then those eight.
std::vector<std::string> GetStatusPanes();
