/*
 * Brings the program from launch to the point where its message loop can run, or reports why it
 * cannot. InitInstance takes the steps in an order they depend on: window classes before any
 * window of theirs, the settings file before ReadSettings, which uses szIniPath, and the settings
 * before the frame. A file from the command line is only queued as a message to the finished
 * frame. UnregisterWindowClasses undoes the registration at the end.
 */
#include "shell/startup.h"

#include <algorithm>

#include "editor/format/ruler.h"
#include "editor/window/document_window.h"
#include "platform/file.h"
#include "platform/file_dialog.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "report/design/report_windows.h"
#include "search/engine/command_line.h"
#include "search/engine/retrieve_bar.h"
#include "shell/about.h"
#include "shell/activity_log.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/font_table.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "shell/libraries.h"
#include "shell/menus.h"
#include "shell/settings.h"
#include "shell/settings_file.h"
#include "shell/strings.h"
#include "store/file/file_state.h"
#include "store/memory/sub_allocator.h"

namespace {

constexpr int kRefused = -1;

constexpr int kSplashTitle = 203;
constexpr Size kSplashLogoSize{160, 160};

const DialogTemplate kSplash{
    "KV_INTRO", "", Row{Picture{kLogoIcon, kSplashLogoSize}, Label{kSplashTitle, kProductTitle}.Heading().Centered()}};

// The splash only stands there while the program starts.
bool KV_INTROMSGPROC(Window, const Message&) { return false; }

// Registration and UnregisterWindowClasses both walk this table, so a class added here is handled
// at both ends. The document and ruler classes stand outside it.
const WindowClass kWindowClasses[] = {
    {.name = kFrameClass, .procedure = FRAMEWNDPROC, .icon = kLogoIcon},
    {kStatusLineClass, STATLINECHILDWNDPROC},
    {kCommandLineClass, CO_LINEWNDPROC},
    {kRetrieveBarClass, RETRIEVEMSGPROC},
    {kButtonBarClass, TOOLBARWNDPROC},
    {kReportToolsClass, REPORTBUTTONWNDPROC},
    {kFieldListClass, PopupWndProc},
};

bool RegisterWindowClasses() {
    // Stops at the first class that fails; the document classes are tried only when the whole
    // table went through.
    return std::ranges::all_of(kWindowClasses, RegisterClass) && RegisterDocumentWindowClasses();
}

// F1 in a dialog asks it for its help topic.
void MAINHOOKPROC(Window dialog, const Message& keyDown) {
    if (keyDown.key == VK_F1) PostMessage(dialog, {WM_DIALOGHELP});
}

int Refuse(std::string_view reason) {
    ShowMessage(reason, MB_ICONEXCLAMATION);
    return kRefused;
}

// LocateSettingsFile goes before CreateSettingsFile, which needs szIniPath.
bool PrepareSettingsFile() {
    const Path master = MasterSettingsPath();
    LocateSettingsFile(master);
    OpenActivityLog();
    return CreateSettingsFile(master);
}

void ReadSettings() {
    EnumInstalledFonts();
    LoadSettings();
    fMultiUser = GetProfileInt(szIniPath, kNetworkSection, "Multi User", 0) != 0;
    WriteProfileString(szIniPath, kProductSection, "New Dir", GetCurrentDirectory().native());
}

// The frame is created hidden, so that its command states and topmost setting are in place before
// SetWindowState gives it its opening state. The steps after CreateWindow rely on hwndFrame having
// been set by the time that call returns.
bool CreateFrame() {
    LoadMenus();
    SetMessageFilter(MAINHOOKPROC);
    if (!CreateWindow(kFrameClass, {.kind = WindowKind::kFrame, .title = kProductName, .visible = false})) return false;
    UpdateCommandStates();
    CheckCommand(cmd::kAlignLeft);
    if (fAlwaysOnTop) SetTopmost(hwndFrame, true);
    SetWindowState(hwndFrame, fMainMaximized ? WindowState::kMaximized : WindowState::kNormal);
    LayoutFrameChildren();
    return true;
}

// A name that leads nowhere opens nothing, quietly.
void QueueCommandLineFile(const Path& file) {
    // A relative name counts from the start directory. An empty one leaves that directory itself,
    // which the next test turns away.
    const Path path = StartDirectory() / file;
    if (!FileExists(path) || IsDirectory(path)) return;
    // Normalizing works on the text alone: "link/../a.txt" becomes "a.txt", which can be another
    // file when "link" is a symbolic link. The tidy form is therefore used only when it still
    // leads to the same file.
    const Path tidy = path.lexically_normal();
    PostMessage(hwndFrame, {.id = WM_OPENFILE, .files = {IsSameFile(tidy, path) ? tidy : path}});
}

}  // namespace

int InitInstance(const Path& file) {
    if (!ClaimSingleInstance()) return kExitAnotherInstance;
    if (!RegisterWindowClasses()) return Refuse(strings::kErrorRegisteringClass);
    if (!PrepareSettingsFile()) return kRefused;

    const Window splash = CreateDialog(kSplash, {}, KV_INTROMSGPROC);
    // Takes the splash down on every return from here on, the failed frame included.
    const OnExit removeSplash([splash] { DestroyWindow(splash); });
    // Paints the splash at once, since no message loop is running yet to do it.
    UpdateWindow(splash);

    LoadHelperLibraries();
    sInit();
    ReadSettings();
    if (!CreateFrame()) {
        FreeHelperLibraries();
        return Refuse(strings::kWindowCreationFailed);
    }
    QueueCommandLineFile(file);
    RestartAutosave();
    return kStartedUp;
}

void UnregisterWindowClasses() {
    for (const WindowClass& windowClass : kWindowClasses) UnregisterClass(windowClass.name);
    UnregisterClass(kDocumentWindowClass);
    UnregisterClass(kRulerClass);
}
