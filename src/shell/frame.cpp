/*
 * Runs the main frame window: it creates the bars and the document area, lays them out and passes
 * messages to the parts that handle them. FRAMEWNDPROC is the entry point, and the window handles
 * it fills in on creation are globals that the layout and focus code rely on. The frame's position
 * is read from the local settings at the start and written back on closing. A flag carries the
 * command line's focus across a switch to another program.
 */
#include "shell/frame.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/mdi.h"
#include "platform/profile.h"
#include "report/design/report_windows.h"
#include "search/engine/command_line.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/files/open_file.h"
#include "shell/frame_timers.h"
#include "shell/help.h"
#include "shell/routing/router.h"
#include "shell/settings.h"
#include "shell/shutdown.h"

namespace {

constexpr int kMdiClientId = 3244;

// Saving and restoring both walk this table, so the key names and the edges they belong to cannot
// drift apart.
constexpr std::pair<const char*, int Rect::*> kPlacementKeys[] = {{"Window Pos Top", &Rect::top},
                                                                  {"Window Pos Bottom", &Rect::bottom},
                                                                  {"Window Pos Left", &Rect::left},
                                                                  {"Window Pos Right", &Rect::right}};

bool fCommandLineFocus = false;  // it had the focus when the user left the program

void RestoreFramePlacement() {
    Rect rect;
    for (const auto& [key, edge] : kPlacementKeys) rect.*edge = GetProfileInt(kLocalIniFile, kProductSection, key, 0);
    // Missing keys read as 0. On a first start all four edges are 0, the rectangle is empty and
    // the frame stays where it was created.
    if (!rect.IsEmpty()) MoveWindow(hwndFrame, rect);
}

void SaveFramePlacement() {
    // A maximised or minimised frame has a rectangle that is no use as a normal position, so the
    // one saved earlier is kept.
    if (GetWindowState(hwndFrame) != WindowState::kNormal) return;
    const Rect rect = GetWindowRect(hwndFrame);
    const ProfileBatch batch;
    for (const auto& [key, edge] : kPlacementKeys) WriteProfileInt(kLocalIniFile, kProductSection, key, rect.*edge);
}

void CreateFrameChildren() {
    hwndMDIClient = CreateMdiClient(hwndFrame, kMdiClientId, cmd::kFirstDocumentWindow);
    hwndCommandLine = CreateWindow(kCommandLineClass, {.parent = hwndFrame, .id = kCommandLineId});
    hwndButtonBar = CreateWindow(kButtonBarClass, {.parent = hwndFrame});
    hwndStatusLine = CreateWindow(kStatusLineClass, {.parent = hwndFrame});
}

// `item` is a command, a title of the menu bar, or 0 for the title of a submenu.
void ShowMenuItemHelp(int item) {
    if (item == 0) return ShowHelpContents();
    item == cmd::kHelpMenu ? ShowHelpOnHelp() : ShowHelp(item);
}

Result OnSetFocus(const Message& message) {
    // The exchange clears the flag as it reads it, so the focus goes to the command line once per
    // return, and later focus changes take the default way.
    if (!std::exchange(fCommandLineFocus, false)) return DefWindowProc(hwndFrame, message);
    SetFocus(hwndCommandLine, kCommandLineId);
    return 1;
}

}  // namespace

Result FRAMEWNDPROC(Window frame, const Message& message) {
    switch (static_cast<int>(message.id)) {
        case WM_CREATE:
            // Set first, because both calls below work on hwndFrame.
            hwndFrame = frame;
            RestoreFramePlacement();
            CreateFrameChildren();
            break;
        case WM_CLOSE:
        // The position is saved before CloseFrame, while the window still exists to be measured.
        case WM_QUERYENDSESSION: SaveFramePlacement(); return CloseFrame();
        case WM_DESTROY: PostQuitMessage(0); break;
        case WM_SIZE: LayoutFrameChildren(); break;
        case WM_SHOWWINDOW: ShowReportWindows(message.value != 0); break;
        case WM_SETFOCUS: return OnSetFocus(message);
        case WM_ACTIVATEAPP:
            // Noted only when the program loses activation; on the way back the flag is left for
            // OnSetFocus.
            if (message.value == 0) fCommandLineFocus = CommandLineHasFocus();
            break;
        // Other notices from menus and controls are swallowed with 0.
        case WM_COMMAND: return message.notice == Notice::kChosen ? RouteCommand(message) : 0;
        case WM_TIMER: OnFrameTimer(message.command); break;
        case WM_INITMENU:
        // The edit commands are refreshed just before a menu opens and also when the clipboard
        // changes, which can happen while another program is active.
        case WM_CLIPBOARDUPDATE: UpdateEditMenu(); break;
        case WM_MENUSELECT: SendMessage(hwndStatusLine, message); break;
        case WM_MENUHELP: ShowMenuItemHelp(message.command); break;
        case WM_OPENFILE: OpenFileByPath(message.files.front(), AccessChoice::kDefault); break;
        default: return DefWindowProc(frame, message);
    }
    return 0;
}

void LayoutFrameChildren() {
    // The rows are shown or hidden before the bar is measured below.
    ShowButtonBarRows();
    ShowWindow(hwndCommandLine, fShowCommandLine);
    ShowWindow(hwndStatusLine, fShowStatusBar);

    // A hidden bar counts as 0 high, so the window below it moves up into its place.
    const auto heightOf = [](Window bar, bool shown) { return shown ? GetPreferredSize(bar).height : 0; };
    const Rect client = GetClientRect(hwndFrame);
    const int commandLineTop = heightOf(hwndButtonBar, fShowToolBar || fShowFormatBar);
    const int documentsTop = commandLineTop + heightOf(hwndCommandLine, fShowCommandLine);
    // With bars of 30, 24 and 20 in a client area 600 high, the documents run from 54 to 580 and
    // the status line from there to 600. If the area is only 60 high, 60 - 20 = 40 would lie above
    // 54, so `max` gives 54 and the document area gets height 0 instead of a negative one.
    const int statusTop = std::max(documentsTop, client.bottom - heightOf(hwndStatusLine, fShowStatusBar));
    MoveWindow(hwndButtonBar, {0, 0, client.right, commandLineTop});
    MoveWindow(hwndCommandLine, {0, commandLineTop, client.right, documentsTop});
    MoveWindow(hwndMDIClient, {0, documentsTop, client.right, statusTop});
    MoveWindow(hwndStatusLine, {0, statusTop, client.right, client.bottom});
}
