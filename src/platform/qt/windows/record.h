#pragma once

#include <QPointer>
#include <QScrollBar>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/qt/bridge.h"
#include "platform/window.h"

struct Control;

enum class Role { kChild, kFrame, kPopup, kTool, kDialog, kMdiClient, kMdiChild, kControl, kPanel };

// All that the layer knows of one window. Whoever calls into the program holds a shared pointer to it meanwhile, since
// the program may destroy the window.
struct WindowRecord {
    Window handle;
    Window parent;                 // or the owner
    std::vector<Window> children;  // and the windows it owns, oldest first
    Role role = Role::kChild;
    int id = 0;
    WindowProc procedure;
    SubclassProc subclass;
    std::any data;
    std::string title;
    bool dying = false;

    QPointer<QWidget> outer;    // the whole window
    QPointer<QWidget> client;   // its client area; often the same widget
    QPointer<QWidget> content;  // the controls of SetLayout
    std::optional<Size> announcedSize;
    Size preferredSize;
    std::array<QPointer<QScrollBar>, 2> scrollBars;

    std::optional<Canvas> canvas;
    QRegion updateRegion;

    std::shared_ptr<Control> control;

    // Top-level windows.
    bool enabled = true;
    int modalBlocks = 0;  // the modal dialogs that keep input from it
    bool activates = true;
    bool independent = false;
    Menu menu;

    // Windows with a layout.
    Window lastFocus;
    int defaultButton = 0;

    // Dialogs.
    std::optional<int> result;
    std::optional<std::string> boxText;  // of a message box

    bool IsTopLevel() const {
        return role == Role::kFrame || role == Role::kPopup || role == Role::kTool || role == Role::kDialog;
    }
    bool TakesInput() const { return enabled && modalBlocks == 0; }
};

using RecordPtr = std::shared_ptr<WindowRecord>;

RecordPtr NewRecord(Role role, Window parent, int id, QWidget* outer, QWidget* client);
void ForgetRecord(const WindowRecord& record);

// Each is null when there is none.
RecordPtr FindRecord(Window window);
RecordPtr RecordOfWidget(const QObject* widget);  // the innermost window that holds it, within its top-level widget
RecordPtr TopLevelOf(Window window);
RecordPtr ChildWithRole(const WindowRecord& parent, Role role);

std::vector<RecordPtr> TopLevelRecords();  // oldest first

// The window that gets a control's notices.
Window HolderOf(const WindowRecord& control);

// ---- What the parts of the window system offer each other

// The client widget for a window of that class.
QWidget* MakeClientWidget(const WindowClass& windowClass, QWidget* parent);

// Gives a new record its class and sends WM_CREATE. False when the window refused, and is gone.
bool StartWindow(const RecordPtr& record, const WindowClass& windowClass);

const WindowClass* FindClass(std::string_view name);

// A child window placed by a layout.
Window CreateChildIn(QWidget* container, const WindowClass& windowClass, Window parent, int id);

// Sends WM_SIZE if the client area's size is not the one last announced.
void AnnounceSize(Window window);

void ShowTopLevel(WindowRecord& record);
void CenterDialog(WindowRecord& record);

// Lets a top-level window follow its layout after controls were shown or hidden.
void FitToLayout(Window window);
// Widens a tool window's content until the window manager has room for the whole title.
void FitCaption(const WindowRecord& record);

QWidget* MakeCanvasWidget(QWidget* parent);
void PaintWindow(Window window);
Window WindowNeedingPaint();

QCursor ToQt(Cursor cursor);
void ApplyProgramCursor();

// The user moves the focus and activates MDI children inside the toolkit. These send the messages afterwards.
void SettleFocus();
void SettleMdiActivation();

// Take the focus, or the activation, from a window that is about to go.
void MoveFocusOutOf(const WindowRecord& record);
void RetireMdiChild(const WindowRecord& child);
void RemoveMdiChild(const WindowRecord& child);
void RetitleMdiChild(const WindowRecord& child);

// Where keys go: the focus, or the modal dialog that stands in its way.
Window KeyboardTarget();

// Activates the child that a window-list command names, if it does.
void ChooseFromWindowList(const WindowRecord& frame, int command);
std::vector<MenuItem> WindowListItems(const WindowRecord& frame);
// Rewrites the window list of the frame's menu, so that it names the children and checks the active one whether the
// menu is open or not.
void RefreshWindowLists(Window frame);

Window TopModalDialog();

// Brings the frames forward whenever a second start of the program asks for it.
void WatchForSecondInstance();
