#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"

// Plays the user, through real key and mouse events, and reads the screen. For tests and tools; never shipped. Text is
// UTF-8 here.
namespace automation {

// Why something could not be done; nothing when it was.
using Problem = std::optional<std::string>;

// Chooses the offscreen platform, with a screen of ordinary size, unless the environment names another. Call it before
// the Application is made.
void PreferOffscreen();

// Called whenever the program has no message left: `waiting` when it would now wait for input, else from the pump of
// long work. It returns true when it has done something.
void SetIdleHook(std::function<bool(bool waiting)> hook);

// Asked by long work, besides the clock, whether to let messages through now. A player that has a step for the next
// pump says yes, so that the step lands at the next item of the work however fast the machine is.
void SetPumpHook(std::function<bool()> hook);

// The longest time, in milliseconds, that the toolkit has waited for a turn to take its events since the last call:
// how long a window could go unanswered, whatever the work. Without a display, as with one.
double TakeLongestToolkitWait();

// ---- Windows

Window Frame();
Window ActiveDocument();
Window TopDialog();  // the modal one on top, else the newest modeless one; a message box counts

// In the top dialog, else in a tool window, else in the frame.
Window FindControlOnScreen(int id);

// The standard controls with an id that the user can work now: the modal dialog's, else those of all windows.
struct UsableControl {
    Window window;
    Node::Kind kind;
};
std::vector<UsableControl> UsableControls();

// The ids in the frame's menu bar, greyed or not.
std::vector<int> MenuCommands();

std::optional<std::string> BoxText();
std::optional<std::vector<std::string>> RowsOf(Window control);  // nothing unless it is a list
std::string DescribeScreen();

// ---- Acting

Problem PressKey(std::string_view name);  // "Ctrl+Shift+Home", "F9", "Enter"
Problem TypeCharacter(char32_t character);

enum class MouseAction { kMove, kPress, kSecondPress, kRelease, kRightPress, kRightRelease };

// The point is in the window's client area. A release goes where its press went.
Problem UseMouse(Window window, MouseAction action, Point point, unsigned modifiers = kNoModifier);
Problem TurnWheel(Window window, int notchesDown);
Problem DropFile(Window window, Point point, const Path& file);

bool CanChooseCommand(int id);
bool IsCommandChecked(int id);
Problem ChooseCommand(int id);

// Whether a press or a click would get to the control: it is shown and not greyed, in a window that takes input.
bool CanReach(Window control);

Problem FocusControl(Window control);
Problem PressButton(Window control);
Problem EnterText(Window control, std::string_view text);  // in place of what it holds
Problem ChooseRow(Window control, int index, bool doubleClick = false);
std::optional<Point> RowPoint(Window list, int index);  // near the row's top; past the last row for the row count

void PutOnClipboard(std::string_view mimeType, std::string_view bytes);
std::string ClipboardBytes(std::string_view mimeType);

// ---- Pictures

Problem SaveScreenshot(const Path& path);  // the frame with all that floats over it
Problem SaveWindowPicture(Window window, const Path& path);

}  // namespace automation
