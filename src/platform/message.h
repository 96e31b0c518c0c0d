#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/geometry.h"
#include "platform/keys.h"

// A handle. It is never reused, and every call ignores one that is null or whose window is gone.
struct Window {
    uint32_t serial = 0;

    // Whether the handle was set; IsWindow tells whether the window still exists.
    explicit operator bool() const { return serial != 0; }
    auto operator<=>(const Window&) const = default;
};

// Each with the fields of Message that it fills.
enum MessageId : int {
    WM_NULL,
    WM_CREATE,           // answer -1 to refuse
    WM_INITDIALOG,       // the controls exist and the dialog is not yet shown
    WM_CLOSE,            // the default destroys a window and cancels a dialog
    WM_QUERYENDSESSION,  // to the frame; the user logs out unless the answer is 0
    WM_DESTROY,          // children and owned windows still exist
    WM_QUIT,             // value
    WM_SIZE,             // size: of the client area
    WM_MOVE,
    WM_SHOWWINDOW,   // value: 0 when a top-level window was minimised, 1 when it came back
    WM_ACTIVATEAPP,  // to the frame; value: 0 while the user leaves the program (the focus has not yet gone), else 1
    WM_MDIACTIVATE,  // value: 0 to the child left, then 1 to the child entered; other: the other one of the two
    WM_SETFOCUS,     // other: the window that had it
    WM_KILLFOCUS,    // other: the window that gets it
    WM_PAINT,        // rect: around the update region, to which all drawing is clipped until the procedure returns
    WM_DRAWITEM,     // to the parent of an owner-drawn control; command: its id; item
    WM_COMMAND,      // command; from a control also notice and other (the control); value is the sender's to use
    WM_TIMER,        // command: the timer's id
    WM_INITMENU,     // one of the window's menus is about to open, or an accelerator to be looked up
    WM_MENUSELECT,   // command: the highlighted item, 0 for a submenu's title; value: 1, or 0 when the menu closed
    WM_MENUHELP,     // F1 was pressed in an open menu, which has closed; command: the highlighted item
    WM_KEYDOWN,      // key, modifiers
    WM_KEYUP,        // key, modifiers
    WM_CHAR,         // character; follows the WM_KEYDOWN that typed it. Backspace, Tab, Enter and Esc give 8, 9, 13, 27
    WM_MOUSEMOVE,    // point, in client coordinates, and modifiers; so the button messages
    WM_LBUTTONDOWN,
    WM_LBUTTONUP,
    WM_LBUTTONDBLCLK,  // in place of the second WM_LBUTTONDOWN
    WM_RBUTTONDOWN,
    WM_RBUTTONUP,
    WM_NCLBUTTONDOWN,  // a press on an MDI child's frame; value: a FramePart; answer 1 to keep it from acting
    WM_HSCROLL,        // scroll, and value for the thumb codes; the wheel gives line steps
    WM_VSCROLL,
    WM_DROPFILES,        // files, point
    WM_CLIPBOARDUPDATE,  // to the frame: the clipboard holds something else
    WM_PASTE,            // text; never made by the layer
    WM_USER = 0x400,     // a window class numbers its own messages from here: UserMessage(n)
};

constexpr MessageId UserMessage(int n) { return static_cast<MessageId>(WM_USER + n); }

// Asks a dialog to open its help topic.
constexpr MessageId WM_DIALOGHELP = UserMessage(2);

// What a control tells its parent through WM_COMMAND.
enum class Notice {
    kChosen,       // a button was clicked; also a menu item, an accelerator, or a command sent by the program
    kChange,       // an edit's or combo box's text changed, whoever changed it; the user stepped a spin
    kSelChange,    // the user chose a row of a list or combo box; a combo box's text is already the row's
    kDoubleClick,  // on a list's row
    kSetFocus,     // edits, lists and combo boxes
    kKillFocus,
    kReorder,  // the user dragged row `value` of a list; it has moved, and is the selected row
    kHover,    // the mouse came over a tool button, greyed or not
};

enum ScrollCode { SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION, SB_THUMBTRACK };

enum FramePart { HTCAPTION, HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, HTBORDER };

class Surface;
struct NativeKey;

// A row of an owner-drawn list or the face of an owner-drawn button. Its background has been drawn.
struct DrawItem {
    Surface& surface;
    Rect rect;
    int index;
    int64_t data;
    bool selected;  // for a button: pressed
    bool disabled;
};

struct Message {
    MessageId id = WM_NULL;
    int command = 0;
    Notice notice = Notice::kChosen;
    int64_t value = 0;
    Window other;
    Key key = VK_NONE;
    unsigned modifiers = kNoModifier;
    char character = 0;
    ScrollCode scroll = SB_LINEUP;
    Point point;
    Size size;
    Rect rect;
    std::string text;
    std::vector<Path> files;
    const DrawItem* item = nullptr;

    Window window;                            // whom it is for; set by the layer
    std::shared_ptr<const NativeKey> native;  // the keystroke as the toolkit gave it

    // Whether that button, menu item or key was chosen.
    bool IsCommand(int id_) const { return IsNotice(id_, Notice::kChosen); }
    bool IsNotice(int control, Notice what) const { return id == WM_COMMAND && command == control && notice == what; }
};

using Result = int64_t;
using WindowProc = std::function<Result(Window, const Message&)>;

// Calls the window's procedure now; 0 when there is no such window.
Result SendMessage(Window window, Message message);
Result SendCommand(Window window, int command, int64_t value = 0);

// Queues the message behind those that wait.
void PostMessage(Window window, Message message);
void PostCommand(Window window, int command, int64_t value = 0);
void PostQuitMessage(int exitCode);

// Waits for the next message: posted ones and input in their order, then WM_PAINT, then WM_TIMER. False for WM_QUIT.
bool GetMessage(Message& message);

// The next message if one is ready. WM_QUIT is left for GetMessage.
std::optional<Message> PeekMessage();

// Hands a message to its window. A key-down is followed by the WM_CHAR of what it typed.
void DispatchMessage(const Message& message);

// How often long work lets the windows live, in milliseconds.
constexpr int kPumpInterval = 40;

// Whether long work should now let the windows live: true about every kPumpInterval, and at once when a tool that plays
// the user has a step for the next pump. Cheap enough to ask for every item.
bool IsPumpDue();

// Dispatches all messages that are ready, giving those of `dialog` its keyboard handling.
void PumpMessages(Window dialog = {});

// Posts WM_TIMER every `milliseconds`, in whatever loop is running; ticks that could not be taken count as one. Setting
// a timer again restarts it.
void SetTimer(Window window, int id, int milliseconds);
void KillTimer(Window window, int id);
