/*
 * Creates, places, shows and destroys the two floating windows of report design, and handles the
 * messages of the tools palette. designWindow remembers which document they were made for, so
 * ShowReportWindows rebuilds them when another design becomes current and otherwise just shows or
 * hides them. Whether a design wants them is kept in its showsFloatingTools flag, which
 * CreateReportTools reads, so the flag has to be set before that call.
 */
#include "report/design/report_windows.h"

#include "platform/controls.h"
#include "platform/layout.h"
#include "report/design/design_mode.h"
#include "report/design/design_tools.h"
#include "report/design/strings.h"
#include "shell/bars/command_help.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "store/lines/document_state.h"

namespace {

constexpr int kPaletteColumns = 2;
constexpr int kEdgeDistance = 24;

// The buttons fill the grid in the order of this table, two to a row.
constexpr std::pair<int, const char*> kToolIcons[] = {
    {cmd::kPlaceField, "text-field"},    {cmd::kGroupFooter, "view-group"},
    {cmd::kReportSettings, "configure"}, {cmd::kCountDocuments, "kv-count"},
    {cmd::kPlaceText, "insert-text"},    {cmd::kReportSpacing, "distribute-horizontal-x"},
    {cmd::kHeader, "kv-report-header"},  {cmd::kFooter, "kv-report-footer"},
    {cmd::kResetRow, "go-top"},          {cmd::kCloseReport, "kv-close-report"}};

// The document window that the floating windows were made for.
Window designWindow;

Node Palette() {
    std::vector<Node> buttons;
    for (const auto& [command, icon] : kToolIcons)
        buttons.push_back(ToolButton{command, icon}.Tip(CommandHelpText(command)));
    return Grid{kPaletteColumns, std::move(buttons)}.Tight();
}

enum class Side { kLeft, kRight };

// In a lower corner of the document area.
Window CreateFloatingWindow(std::string_view className, std::string title, Side side) {
    // The window starts invisible because its size is known only once it exists; it is measured
    // and moved before anyone sees it.
    const Window window = CreateWindow(className, {.kind = WindowKind::kTool,
                                                   .parent = hwndFrame,
                                                   .title = std::move(title),
                                                   .visible = false,
                                                   .resizable = false,
                                                   .activates = false});
    const Size size = GetPreferredSize(window);
    const Rect area = GetWindowRect(hwndMDIClient);
    // In an area from 0 to 1000 across, a window 80 wide gets x = 24 on the left, or 1000 - 24 -
    // 80 = 896 on the right.
    const int x = side == Side::kLeft ? area.left + kEdgeDistance : area.right - kEdgeDistance - size.width;
    const int y = area.bottom - kEdgeDistance - size.height;
    MoveWindow(window, {x, y, x + size.width, y + size.height});
    return window;
}

void CreateReportTools() {
    DestroyReportTools();
    // Set before the early return, so that a design with its tools turned off is not taken for a
    // new one at the next ShowReportWindows.
    designWindow = hwndCurDoc;
    if (!CurrentDesign().showsFloatingTools) return;
    CheckCommand(cmd::kFloatingTools);
    if (!doc.fMailMerge) hwndReportTools = CreateFloatingWindow(kReportToolsClass, strings::kToolsCaption, Side::kLeft);
    EnableWindow(hwndReportTools, !ToolsAreHeld());
    if (doc.header.entryFormChain != 0)
        hwndFieldListPopup = CreateFloatingWindow(kFieldListClass, strings::kFieldListCaption, Side::kRight);
}

// Closing the palette turns the flag off but leaves the field list standing; the next toggle turns
// the flag on and makes both afresh.
void ClosePalette(Window palette) {
    CurrentDesign().showsFloatingTools = false;
    UncheckCommand(cmd::kFloatingTools);
    DestroyWindow(palette);
}

void OnToolButton(const Message& message) {
    if (message.notice == Notice::kHover) return ShowStatus(CommandHelpText(message.command));
    // The click goes back to the document first, so that the command finds the focus there; being
    // posted, it runs after this handler has returned.
    SetFocus(hwndCurDoc);
    PostCommand(hwndFrame, message.command);
}

}  // namespace

Result REPORTBUTTONWNDPROC(Window window, const Message& message) {
    switch (message.id) {
        case WM_CREATE: SetLayout(window, Palette()); break;
        case WM_COMMAND: OnToolButton(message); break;
        case WM_LBUTTONDOWN: TakeHelpMode(help::kButtonBar); break;
        case WM_CLOSE: ClosePalette(window); break;
        // Clears the handle however the window came to be destroyed, so later calls do not use a
        // stale one.
        case WM_DESTROY: hwndReportTools = {}; break;
        default:
            if (message.id != WM_DIALOGHELP) return DefWindowProc(window, message);
            ShowHelp(cmd::kFloatingTools);
    }
    return 0;
}

void ShowReportWindows(bool show) {
    // Without a current report design this turns a request to show into one to hide.
    show = show && hwndCurDoc && doc.fReportDesign;
    if (show && designWindow != hwndCurDoc) CreateReportTools();
    ShowWindow(hwndReportTools, show);
    ShowWindow(hwndFieldListPopup, show);
}

void ToggleReportWindows() {
    bool& shown = CurrentDesign().showsFloatingTools;
    // When this turns the flag off, CreateReportTools destroys the windows and makes no new ones.
    shown = !shown;
    CreateReportTools();
    ShowReportWindows(true);
    SetFocus(hwndCurDoc);
}

void DestroyReportTools() {
    // Forgetting the document makes the next ShowReportWindows build the windows again, even for
    // the same design.
    designWindow = {};
    UncheckCommand(cmd::kFloatingTools);
    DestroyWindow(hwndReportTools);
    DestroyWindow(hwndFieldListPopup);
}
