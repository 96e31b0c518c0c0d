#pragma once

#include "base/scoped.h"
#include "platform/window.h"

// The program's main window. It owns no document data: it arranges its children and routes commands.

constexpr char kFrameClass[] = "Kavrel";

inline Window hwndFrame;  // null again once the program is closing
inline Window hwndMDIClient;

// A long operation (search, print, import, export, pack) is running and may be pumping messages. Whatever would swap
// or move the current document stands aside meanwhile.
inline bool fLongOperation = false;

// A command is running under the hourglass; the editor ignores mouse moves meanwhile.
inline bool fBusy = false;

// The hourglass and fBusy, for the life of the object.
class BusyScope {
    BusyCursor cursor_;
    ScopedValue<bool> busy_{fBusy, true};
};

// Opens the message's file; posted, so that it happens under the main loop's recovery point.
constexpr MessageId WM_OPENFILE = UserMessage(1);

Result FRAMEWNDPROC(Window frame, const Message& message);

// Shows the bars that the settings ask for and gives the document area the rest.
void LayoutFrameChildren();
