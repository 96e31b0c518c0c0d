#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

// Defined at namespace scope, where it enters itself in the list that the dialog gallery shows.
struct DialogTemplate {
    DialogTemplate(std::string name, std::string caption, Node layout);
    ~DialogTemplate();
    DialogTemplate(const DialogTemplate&) = delete;

    std::string name;
    std::string caption;  // empty: a window with no frame
    Node layout;
};

const std::vector<const DialogTemplate*>& AllDialogTemplates();

// Returns true when it has handled the message. Unhandled, WM_CLOSE becomes the command IDCANCEL, and IDCANCEL does
// nothing. The focus starts on the first control unless WM_INITDIALOG sets it. A lambda can carry the dialog's state.
using DialogProc = std::function<bool(Window dialog, const Message&)>;

// Runs the dialog, centred over its owner, until EndDialog and returns that call's value. Meanwhile the program's other
// windows take no input, but they get their posted, paint and timer messages. An Unwind closes it on its way.
int DialogBox(const DialogTemplate& dialog, Window owner, DialogProc procedure);
void EndDialog(Window dialog, int result);

// A modeless dialog, shown at once, which lives until DestroyWindow. Its loop passes messages to IsDialogMessage.
Window CreateDialog(const DialogTemplate& dialog, Window owner, DialogProc procedure);

// When the message is a key pressed in the window or one of its controls, handles it and returns true. Enter sends the
// focused button's id, else the default button's, else IDOK (nothing when that button is greyed); Esc sends IDCANCEL.
bool IsDialogMessage(Window dialog, const Message& message);

// Sees each key-down that IsDialogMessage takes, first.
using MessageFilter = std::function<void(Window dialog, const Message&)>;
void SetMessageFilter(MessageFilter filter);

// One set of buttons, joined by | with at most one icon and a default.
enum MessageBoxStyle : unsigned {
    MB_OK = 0,
    MB_OKCANCEL = 1,
    MB_ABORTRETRYIGNORE = 2,
    MB_YESNOCANCEL = 3,
    MB_YESNO = 4,
    MB_RETRYCANCEL = 5,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
};

// Returns the id of the button chosen. Esc chooses Cancel, else No, else OK.
int MessageBox(Window owner, std::string_view text, std::string_view caption, unsigned style = MB_OK);

// Whether a modal dialog or a message box is open.
bool IsModalDialogOpen();

void MessageBeep();
