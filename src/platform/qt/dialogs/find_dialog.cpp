/*
 * Shows the Find and Replace dialogs, which share one message procedure and differ in their
 * template. The procedure turns button presses into actions, and Report sends each to the handler
 * together with the current contents of the controls. The dialog searches nothing itself and stays
 * open until it is closed.
 */
#include "platform/find_dialog.h"
#include "platform/qt/controls/raw_text.h"

namespace {

enum Control { kReplace = 1024, kReplaceAll = 1025, kHelp = 1038, kMatchCase = 1041, kReplaceWith = kReplaceWithId };
constexpr int kFindWhat = kFindWhatId;

constexpr int kMaxText = 255;

Node TextEdit(int id) { return Edit{id}.Limit(kMaxText).MinChars(32); }

const DialogTemplate kFindDialog{
    "FIND", "Find",
    Column{Form{Label{"Fi&nd What:"}, TextEdit(kFindWhat)}, CheckBox{kMatchCase, "Match &Case"},
           Buttons{Button{IDOK, "&Find Next"}.Default(), Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}}}};

const DialogTemplate kReplaceDialog{
    "REPLACE", "Replace",
    Column{Form{Label{"Fi&nd What:"}, TextEdit(kFindWhat), Label{"Re&place With:"}, TextEdit(kReplaceWith)},
           CheckBox{kMatchCase, "Match &Case"},
           Buttons{Button{IDOK, "&Find Next"}.Default(), Button{kReplace, "&Replace"},
                   Button{kReplaceAll, "Replace &All"}, Button{IDCANCEL, "Close"}, Button{kHelp, "&Help"}}}};

// An empty search text leaves nothing to find or replace, so the action buttons are off until
// something is typed.
void EnableActions(Window dialog) {
    for (int button : {int{IDOK}, int{kReplace}, int{kReplaceAll}}) {
        Enable(dialog, button, !GetText(dialog, kFindWhat).empty());
    }
}

void Fill(Window dialog, const FindRequest& initial) {
    SetText(dialog, kFindWhat, initial.findText);
    SetText(dialog, kReplaceWith, initial.replaceText);
    SetChecked(dialog, kMatchCase, initial.matchCase);
    // Called here too, so that the buttons fit the initial text before the first change.
    EnableActions(dialog);
    SetFocus(dialog, kFindWhat);
}

// Empty for messages that are no action, which the procedure then reports as not handled. Help may
// come from its button or as WM_DIALOGHELP.
std::optional<FindRequest::Action> ActionOf(const Message& message) {
    if (message.IsCommand(IDOK)) return FindRequest::kFindNext;
    if (message.IsCommand(kReplace)) return FindRequest::kReplace;
    if (message.IsCommand(kReplaceAll)) return FindRequest::kReplaceAll;
    if (message.IsCommand(IDCANCEL)) return FindRequest::kClosed;
    if (message.IsCommand(kHelp) || message.id == WM_DIALOGHELP) return FindRequest::kHelp;
    return {};
}

// Takes copies, since closing destroys the procedure that holds them.
void Report(Window dialog, FindRequest::Action action, FindRequest request, FindHandler handler) {
    // The request starts out as the initial one, so whatever the controls do not cover goes back
    // to the handler unchanged.
    request.action = action;
    request.findText = GetText(dialog, kFindWhat);
    // The Find dialog lacks this edit, and its requests keep the initial replacement text.
    if (GetDlgItem(dialog, kReplaceWith)) request.replaceText = GetText(dialog, kReplaceWith);
    request.matchCase = IsChecked(dialog, kMatchCase);
    // The controls must be read before this. The handler runs after it, so on kClosed it finds the
    // window already destroyed.
    if (action == FindRequest::kClosed) DestroyWindow(dialog);
    handler(request);
}

Window OpenFindDialog(const DialogTemplate& layout, Window owner, const FindRequest& initial, FindHandler handler) {
    // Both are captured by value because the dialog outlives this call, and with it the caller's
    // arguments.
    return CreateDialog(layout, owner, [initial, handler = std::move(handler)](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) Fill(dialog, initial);
        else if (message.IsNotice(kFindWhat, Notice::kChange)) EnableActions(dialog);
        else if (const auto action = ActionOf(message)) Report(dialog, *action, initial, handler);
        else return false;
        return true;
    });
}

}  // namespace

Window FindText(Window owner, const FindRequest& initial, FindHandler handler) {
    return OpenFindDialog(kFindDialog, owner, initial, std::move(handler));
}

Window ReplaceText(Window owner, const FindRequest& initial, FindHandler handler) {
    return OpenFindDialog(kReplaceDialog, owner, initial, std::move(handler));
}
