#pragma once

#include <any>
#include <string>
#include <string_view>

#include "platform/message.h"

enum class Cursor {
    kArrow,
    kIBeam,
    kWait,
    kHelp,
    kHand,
    kReverseArrow,
    kSizeNS,
    kSizeWE,
    kSizeNWSE,
    kSizeNESW,
    kMove,
    kCopy,
    kNo
};

struct WindowClass {
    std::string name;  // matched ignoring case
    WindowProc procedure;
    bool paintsItself = false;  // it gets WM_PAINT and keeps what is drawn on it; else it is a plain panel for controls
    bool takesFocus = false;    // by a click or Tab
    Cursor cursor = Cursor::kArrow;
    std::string icon;  // see icons.h
};

// False when the name is taken.
bool RegisterClass(const WindowClass& windowClass);
void UnregisterClass(std::string_view name);

enum class WindowKind {
    kChild,
    kFrame,  // a program's main window, which can have a menu bar
    kPopup,  // no frame at all, and above the others: a splash
    kTool,   // floats over its owner, with the desktop's small caption
};

struct WindowOptions {
    WindowKind kind = WindowKind::kChild;
    Window parent;  // for the other kinds, the owner
    int id = 0;
    std::string title;
    Rect rect;  // empty: as the layout or the desktop sees fit
    bool visible = true;
    bool resizable = true;     // a tool window that is not follows its layout's size
    bool activates = true;     // whether showing a top-level window gives it the focus
    bool independent = false;  // it takes input while a modal dialog is open, as a help window must
};

// Sends WM_CREATE, then WM_SIZE. Null when the class is unknown or the window refused.
Window CreateWindow(std::string_view className, const WindowOptions& options);

// Sends WM_DESTROY to the window, then destroys the windows it owns and its children.
void DestroyWindow(Window window);

// What a window procedure passes its unhandled messages to. It serves frames and MDI children too: a frame hands the
// focus to the active child and activates the child chosen from the window list.
Result DefWindowProc(Window window, const Message& message);

// Sees the key, character, mouse-button, mouse-move and focus messages of a window or standard control before it does;
// returns true to swallow one. A combo box's subclass sees those of its edit field.
using SubclassProc = std::function<bool(Window, const Message&)>;
void Subclass(Window window, SubclassProc procedure);

bool IsWindow(Window window);
Window GetParent(Window window);             // or the owner
bool IsChild(Window parent, Window window);  // at any depth
int GetWindowId(Window window);

// A value of the program's that lives as long as the window. For a window that is gone, an empty one.
std::any& WindowData(Window window);

// The title of a window, the text of a control.
void SetText(Window window, std::string_view text);

// The title of a window, or the text of a control that the user cannot type in: a label, a button, a group, a pane.
// A box that the user types or pastes into (an edit, or a combo box's edit field) reads as empty here: its text is
// read by GetTypedText (controls.h) only, so that no box can skip the check of what a file can hold.
std::string GetCaption(Window window);

void ShowWindow(Window window, bool show = true);
bool IsWindowVisible(Window window);

// A disabled control is greyed. A disabled top-level window looks as before, and takes no input.
void EnableWindow(Window window, bool enable = true);
bool IsWindowEnabled(Window window);

// For frames and MDI children. Setting the state shows the window.
enum class WindowState { kNormal, kMinimized, kMaximized };
void SetWindowState(Window window, WindowState state);
WindowState GetWindowState(Window window);

void SetTopmost(Window window, bool topmost);
void BringToFront(Window window);

// ---- Geometry

Rect GetClientRect(Window window);  // from (0, 0); without scroll bars and menu bar
Rect GetWindowRect(Window window);  // on the screen
Size GetScreenSize();

// In the parent's client area; on the screen for a top-level window, where it is only a wish. A new size is announced
// by WM_SIZE before this returns.
void MoveWindow(Window window, const Rect& rect);

// What the window's layout needs, or what was set for a window that paints itself.
Size GetPreferredSize(Window window);
void SetPreferredSize(Window window, Size size);

Point ClientToScreen(Window window, Point point);
Point ScreenToClient(Window window, Point point);
Window WindowFromPoint(Point onScreen);

// ---- Focus and mouse

// Activates the top-level window (and MDI child) that holds `window`, and sends WM_KILLFOCUS and WM_SETFOCUS before it
// returns. A window with a layout passes the focus to the control that last had it, or its first.
void SetFocus(Window window);
Window GetFocus();

// While a window has the capture all mouse messages go to it. The window pressed on has it until the release anyway.
void SetCapture(Window window);
void ReleaseCapture();

// The cursor shown over the window.
void SetCursor(Window window, Cursor cursor);

// Shows one cursor over all of the program's windows, until it is called with nothing. Dialogs keep their own.
void SetProgramCursor(std::optional<Cursor> cursor);

// The hourglass, for the life of the object.
class BusyCursor {
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

void DragAcceptFiles(Window window, bool accept);

// ---- Windows that paint themselves

// Adds to the update region, for which WM_PAINT comes when nothing else waits. Nothing is erased.
void InvalidateRect(Window window, std::optional<Rect> rect = {});

// Sends WM_PAINT now if there is an update region, and shows the result.
void UpdateWindow(Window window);

// Moves what is drawn inside `area`, and invalidates what that uncovers. The caret stays where it is.
void ScrollWindow(Window window, int dx, int dy, const Rect& area);

// The program has one caret. It is laid over the window's picture, so drawing need not hide it. A new one is hidden;
// showing and hiding do not nest.
void CreateCaret(Window window, Size size);
void DestroyCaret();
void ShowCaret(Window window, bool show = true);
void SetCaretPos(Point topLeft);
Point GetCaretPos();

// An MDI child's scroll bars. The user's moves come as WM_HSCROLL and WM_VSCROLL; the program sets the position.
enum ScrollBar { SB_HORZ, SB_VERT };
void SetScrollRange(Window window, ScrollBar bar, int minimum, int maximum, int page = 1);
void SetScrollPos(Window window, ScrollBar bar, int position);
