/*
 * Runs the Security dialog and the two small dialogs that set or remove a password. Those change
 * doc.header in memory; the file's header gets the passwords only when AcceptSecurity calls
 * StorePasswords. Scrambling is changed there too, just before, and a failure in it keeps the
 * dialog open. Both kinds of password share one set of handlers, which get the password concerned
 * as a parameter or as a row of kRows.
 */
#include <fmt/format.h>

#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/passwords.h"
#include "store/file/security.h"
#include "store/file/strings.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"

namespace {

constexpr int kPasswordChars = 16;

Node PasswordEdit(int id) { return Edit{id}.Password().Limit(kMaxPasswordLength).MinChars(kPasswordChars); }

// The field is emptied and focused after the message box has closed, so the user can type again at
// once.
void RefusePassword(Window dialog, int edit, std::string_view text) {
    WarningBeep();
    MessageBox(dialog, text, GetCaption(dialog), MB_ICONHAND);
    SetText(dialog, edit, "");
    SetFocus(dialog, edit);
}

// Only a wrong password brings the message "The Old Password you have entered is Incorrect."; when
// no text could be taken, the check fails without a word from here.
bool CheckOldPassword(Window dialog, int edit, Password target) {
    const std::optional<std::string> typed = TakeTypedText(dialog, edit, TextReading::kLiteral);
    if (!typed) return false;
    if (ComparePassword(doc.header, target, *typed)) return true;
    RefusePassword(dialog, edit, fmt::format(strings::kWrongPassword, strings::kOld));
    return false;
}

// ---- Set Password: Enter leads from each field to the next

enum SetPasswordControl { kOld = 101, kNew, kRetype, kAccept, kRetypeLabel = 106, kNewLabel, kOldLabel };

// The template starts with only the old password's field open; StepTo opens the others in turn.
// The OK button has an id of its own, so IDOK can mean Enter.
const DialogTemplate kSetPassword{
    "SETPW", "Set Password",
    Column{Form{Label{kOldLabel, "Old &Password"}, PasswordEdit(kOld),                        //
                Label{kNewLabel, "&New Password"}.Disabled(), PasswordEdit(kNew).Disabled(),  //
                Label{kRetypeLabel, "&Retype Password"}.Disabled(), PasswordEdit(kRetype).Disabled()},
           Buttons{Button{kAccept, "&OK"}.Disabled(), Button{IDCANCEL, "&Cancel"}}}};

void StepTo(Window dialog, int label, int edit) {
    Enable(dialog, label);
    Enable(dialog, edit);
    SetFocus(dialog, edit);
}

// Without a stored password there is nothing to compare, so the dialog starts at the new one.
void InitSetPassword(Window dialog, Password target) {
    if (HasPassword(doc.header, target)) return;
    // The focus moves on before the old field is disabled, since a disabled control that has the
    // focus would swallow the keys.
    StepTo(dialog, kNewLabel, kNew);
    Enable(dialog, kOldLabel, false);
    Enable(dialog, kOld, false);
}

bool CheckRetypedPassword(Window dialog) {
    const std::optional<std::string> typed = TakeTypedText(dialog, kNew, TextReading::kLiteral);
    if (!typed) return false;
    // Both sides are optionals and `typed` holds a value here, so a missing retyped text counts as
    // a difference.
    if (GetTypedText(dialog, kRetype, TextReading::kLiteral) == typed) return true;
    RefusePassword(dialog, kRetype, strings::kPasswordsDiffer);
    return false;
}

void AcceptNewPassword(Window dialog, Password target) {
    // Either field may have been changed since they were compared, and a slip here would lock the user out.
    if (!IsEnabled(dialog, kAccept) || !CheckRetypedPassword(dialog)) return;
    // This changes the header in memory only. Ending with 1 tells OnSetPassword that a password
    // was set.
    SetPassword(doc.header, target, *GetTypedText(dialog, kNew, TextReading::kLiteral));
    EndDialog(dialog, 1);
}

// Enter in the new password's field compares nothing yet; the comparison waits for the retyped
// one. With the focus on none of the three fields, Enter accepts.
void OnSetPasswordEnter(Window dialog, Password target) {
    if (HasFocus(dialog, kOld)) {
        if (CheckOldPassword(dialog, kOld, target)) StepTo(dialog, kNewLabel, kNew);
    } else if (HasFocus(dialog, kNew)) {
        StepTo(dialog, kRetypeLabel, kRetype);
    } else if (!HasFocus(dialog, kRetype)) {
        AcceptNewPassword(dialog, target);
    } else if (CheckRetypedPassword(dialog)) {
        Enable(dialog, kAccept);
        SetFocus(dialog, kAccept);
    }
}

bool SETPWMSGPROC(Window dialog, const Message& message, Password target) {
    if (message.id == WM_INITDIALOG) InitSetPassword(dialog, target);
    else if (message.IsCommand(IDOK)) OnSetPasswordEnter(dialog, target);
    else if (message.IsCommand(kAccept)) AcceptNewPassword(dialog, target);
    else return HandleCancelAndHelp(dialog, message, cmd::kPassword);
    return true;
}

// ---- Remove Password

enum RemovePasswordControl { kRemoved = 102, kRemovedLabel };

const DialogTemplate kRemovePassword{
    "REMOVEPW", "Remove Password",
    Column{Form{Label{kRemovedLabel, "&Old Password"}, PasswordEdit(kRemoved)}, Buttons{Button{IDCANCEL, "&Cancel"}}}};

bool REMOVEPWMSGPROC(Window dialog, const Message& message, Password target) {
    // There is no OK button here: Enter in the field arrives as IDOK and starts the check.
    if (!message.IsCommand(IDOK)) return HandleCancelAndHelp(dialog, message, cmd::kPassword);
    if (CheckOldPassword(dialog, kRemoved, target)) {
        // The empty password stands for none, so HasPassword is what the other dialog's rows can
        // go by afterwards.
        SetPassword(doc.header, target, "");
        EndDialog(dialog, 1);
    }
    return true;
}

// ---- Security

enum SecurityControl { kLockBox = 110, kEditBox = 120, kEncrypt = 130, kSetLock = 140, kSetEdit = 150, kHelp = 160 };

const DialogTemplate kSecurity{
    "SECURITY", "Security",
    Column{Grid{2,
                {CheckBox{kLockBox, "File &Lock Password"}, Button{kSetLock, "Set Password"}.Disabled(),
                 CheckBox{kEditBox, "File &Edit Password"}, Button{kSetEdit, "Set Password"}.Disabled()}},
           CheckBox{kEncrypt, "Encr&ypt File"}, OkCancelHelp{kHelp}}};

// Ties a password to its controls and to the message for a checked box without a password. The
// handlers loop over the rows, but StorePasswords names the header fields one by one, so a new row
// needs an addition there.
struct PasswordRow {
    Password password;
    int checkBox, button;
    const char* notSet;
};

constexpr PasswordRow kRows[] = {{Password::kLock, kLockBox, kSetLock, strings::kMustSetLockPassword},
                                 {Password::kEdit, kEditBox, kSetEdit, strings::kMustSetEditPassword}};

// Box and button change together. OnPasswordBox relies on this when it reads the former state of
// the box from the button.
void ShowRow(Window dialog, const PasswordRow& row, bool checked) {
    SetChecked(dialog, row.checkBox, checked);
    Enable(dialog, row.button, checked);
}

bool RunPasswordDialog(const DialogTemplate& layout, Window owner, bool procedure(Window, const Message&, Password),
                       Password target) {
    // The captures by reference hold because DialogBox returns only when the dialog has ended.
    return DialogBox(layout, owner,
                     [&](Window dialog, const Message& message) { return procedure(dialog, message, target); });
}

void OnSetPassword(Window dialog, const PasswordRow& row) {
    // After a cancel the row goes back to what the header says: still checked if an older password
    // stands, cleared if there is none.
    if (!RunPasswordDialog(kSetPassword, dialog, SETPWMSGPROC, row.password))
        ShowRow(dialog, row, HasPassword(doc.header, row.password));
}

// Checking the box asks for a new password at once. Clearing it asks for the old password first if
// one is set, and a cancel there leaves the row checked.
void OnPasswordBox(Window dialog, const PasswordRow& row) {
    // The click may already have changed the box, so its earlier state is taken from the button.
    const bool wasChecked = IsEnabled(dialog, row.button);
    ShowRow(dialog, row, true);
    if (!wasChecked) OnSetPassword(dialog, row);
    else if (!HasPassword(doc.header, row.password) ||
             RunPasswordDialog(kRemovePassword, dialog, REMOVEPWMSGPROC, row.password))
        ShowRow(dialog, row, false);
}

void StorePasswords() {
    // A copy, so that the chosen values do not depend on what happens to doc.header during the
    // change. Only the four password fields are carried over; the rest of the header stays as
    // ChangeFileHeader hands it in.
    const FileHeader chosen = doc.header;
    ChangeFileHeader([&](FileHeader& header) {
        header.hasLockPassword = chosen.hasLockPassword;
        header.hasEditPassword = chosen.hasEditPassword;
        header.lockPassword = chosen.lockPassword;
        header.editPassword = chosen.editPassword;
    });
    ReopenAfterSync();
}

// Checks come first, then scrambling, then the passwords. Each early return leaves the dialog open
// for another try.
void AcceptSecurity(Window dialog) {
    for (const PasswordRow& row : kRows) {
        if (!IsChecked(dialog, row.checkBox) || HasPassword(doc.header, row.password)) continue;
        WarningBeep();
        MessageBox(dialog, row.notSet, strings::kSetPasswordCaption, MB_ICONHAND);
        return SetFocus(dialog, row.checkBox);
    }
    // Scrambling is toggled only when the box differs from the file. After a failure the box shows
    // the file's real state again, and no passwords have been stored.
    if (IsChecked(dialog, kEncrypt) != doc.header.scrambled && !ToggleFileScrambling())
        return SetChecked(dialog, kEncrypt, doc.header.scrambled);
    StorePasswords();
    // An index built before holds the file's words in the clear.
    if (doc.header.scrambled || doc.header.hasLockPassword) DeleteWordIndex();
    EndDialog(dialog, 1);
}

void InitSecurity(Window dialog) {
    for (const PasswordRow& row : kRows) ShowRow(dialog, row, HasPassword(doc.header, row.password));
    SetChecked(dialog, kEncrypt, doc.header.scrambled);
}

bool HandlePasswordRows(Window dialog, const Message& message) {
    for (const PasswordRow& row : kRows) {
        if (message.IsCommand(row.checkBox)) OnPasswordBox(dialog, row);
        else if (message.IsCommand(row.button)) OnSetPassword(dialog, row);
        else continue;
        return true;
    }
    // Neither row was meant, so the caller tries Cancel and Help next.
    return false;
}

bool PASSWORDMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) InitSecurity(dialog);
    else if (message.IsCommand(IDOK)) AcceptSecurity(dialog);
    else return HandlePasswordRows(dialog, message) || HandleCancelAndHelp(dialog, message, cmd::kPassword, kHelp);
    return true;
}

}  // namespace

bool RunSecurityDialog(Window owner) { return DialogBox(kSecurity, owner, PASSWORDMSGPROC); }
