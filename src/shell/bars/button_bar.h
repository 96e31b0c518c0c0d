#pragma once

#include <cstdint>

#include "platform/message.h"

// The window that carries the tool bar and, beneath it, the format bar. It is as high as GetPreferredSize says.
constexpr char kButtonBarClass[] = "KV_ToolBar";

// Set while the window exists; WM_CLOSE saves the layout and destroys it.
inline Window hwndButtonBar;

// The font table must be filled before the window is created.
Result TOOLBARWNDPROC(Window bar, const Message& message);

// Shows the rows that fShowToolBar and fShowFormatBar ask for, and hides the window when that is neither.
void ShowButtonBarRows();

// Makes the buttons anew from the two bar lists. All are then up and enabled, until UpdateCommandStates runs.
void BuildBarButtons();

enum class ButtonState { kUp, kDown, kGreyed, kEnabled };

// Ignores a command that is on neither row. A button of a group that goes down releases the others.
void SetToolButtonState(int command, ButtonState state);

// The value of the WM_COMMAND that a button posts to the frame; a menu item or key gives 0. A two-state button has
// already changed itself by then.
enum ButtonClick : int64_t { kButtonClicked = 300, kButtonWentUp, kButtonWentDown };

constexpr bool IsButtonClick(int64_t value) { return value >= kButtonClicked && value <= kButtonWentDown; }
