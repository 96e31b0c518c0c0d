#pragma once

#include <string>

#include "platform/dialog.h"

struct FindRequest {
    enum Action { kFindNext, kReplace, kReplaceAll, kClosed, kHelp };
    Action action = kFindNext;
    std::string findText, replaceText;
    bool matchCase = false;
};

// The Find What and Replace With edits, which the handler may address while the dialog is open.
constexpr int kFindWhatId = 1152, kReplaceWithId = 1153;

using FindHandler = std::function<void(const FindRequest&)>;

// The modeless Find and Replace dialogs, filled from `initial`. Each button calls the handler; with kClosed the dialog
// is already gone. IDCANCEL closes them.
Window FindText(Window owner, const FindRequest& initial, FindHandler handler);
Window ReplaceText(Window owner, const FindRequest& initial, FindHandler handler);
