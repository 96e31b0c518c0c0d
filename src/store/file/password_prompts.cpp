/*
 * Asks the user for the passwords of a file and turns the answers into a permission to open it. A
 * lock password is asked for first and allows one try, while an edit password alone can be tried
 * again or passed over in favour of reading. Typed text is judged by AcceptPassword, and a
 * write-protected file never yields more than reading.
 */
#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/file/passwords.h"
#include "store/file/security.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kPassword = 101 };

Node PasswordPrompt(std::string prompt) {
    return Column{Label{std::move(prompt)}, Edit{kPassword}.Password().MinChars(24),
                  Buttons{Button{IDCANCEL, "Cancel"}}};
}

const DialogTemplate kEnterPassword{"ENTER_PW", "Password", PasswordPrompt("Enter Password")};
const DialogTemplate kEnterLockPassword{"LOCK_PW", "Password", PasswordPrompt("Enter File Lock Password")};

// `typed` carries the result out of the box: it stays empty on Cancel and holds the text after OK.
// Messages other than these two commands are left to the dialog's default handling.
bool GETPWMSGPROC(Window dialog, const Message& message, std::optional<std::string>& typed) {
    if (message.IsCommand(IDOK)) {
        typed = TakeTypedText(dialog, kPassword, TextReading::kLiteral);
        // No text was taken, so the box stays open.
        if (!typed) return true;
    } else if (!message.IsCommand(IDCANCEL)) return false;
    EndDialog(dialog, typed.has_value());
    return true;
}

// Nothing for Cancel.
std::optional<std::string> AskPassword(const DialogTemplate& prompt) {
    std::optional<std::string> typed;
    DialogBox(prompt, hwndFrame,
              [&](Window dialog, const Message& message) { return GETPWMSGPROC(dialog, message, typed); });
    return typed;
}

bool AskToTryAgain(std::string_view passwordName) {
    WarningBeep();
    return MessageBox(hwndFrame, fmt::format(strings::kWrongPassword, passwordName), strings::kWrongPasswordCaption,
                      MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// For a file that anybody may read.
OpenPermission AskEditPassword(const FileHeader& header) {
    // Declining to update skips the password, since reading needs none here.
    if (MessageBox(hwndFrame, strings::kOpenForUpdating, strings::kUpdatePasswordCaption, MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return OpenPermission::kReadOnly;
    // Cancel counts as an empty text, which no password matches, so it leads to the question
    // whether to try again. Declining that one opens the file for reading.
    while (!AcceptPassword(header, Password::kEdit, AskPassword(kEnterPassword).value_or(""))) {
        if (!AskToTryAgain(strings::kFileEdit)) return OpenPermission::kReadOnly;
    }
    return OpenPermission::kReadWrite;
}

// For a file with a lock password: there is one try.
OpenPermission AskEitherPassword(const FileHeader& header) {
    const std::string typed = AskPassword(kEnterPassword).value_or("");
    // The edit password is tried first because it gives the greater right; the lock password is
    // looked at only when it does not match.
    if (AcceptPassword(header, Password::kEdit, typed)) return OpenPermission::kReadWrite;
    if (!AcceptPassword(header, Password::kLock, typed)) {
        if (header.hasEditPassword) WarningBeep();
        return OpenPermission::kRefused;
    }
    // With no edit password set, the lock password is the only barrier, and it opens the file for
    // writing too.
    if (!header.hasEditPassword) return OpenPermission::kReadWrite;
    ShowMessage(strings::kReadingOnly, MB_ICONINFORMATION);
    return OpenPermission::kReadOnly;
}

}  // namespace

// A file with neither password gives kReadWrite unless it is write-protected. With only an edit
// password and write protection nothing is asked, as the answer could not allow writing. A lock
// password is asked for in either case, and a kReadWrite earned by it is lowered to kReadOnly.
OpenPermission AskOpenPasswords(const FileHeader& header, bool writeProtected) {
    OpenPermission answer = OpenPermission::kReadWrite;
    if (header.hasLockPassword) answer = AskEitherPassword(header);
    else if (header.hasEditPassword && !writeProtected) answer = AskEditPassword(header);
    if (writeProtected && answer == OpenPermission::kReadWrite) answer = OpenPermission::kReadOnly;
    return answer;
}

bool AskLockPassword() {
    // Cancel ends the loop and returns false at once, without the question or the message that
    // follow a wrong password.
    while (const std::optional<std::string> typed = AskPassword(kEnterLockPassword)) {
        if (AcceptPassword(doc.header, Password::kLock, *typed)) return true;
        if (AskToTryAgain(strings::kFileLock)) continue;
        ShowMessage(strings::kReadingOnly, MB_ICONINFORMATION);
        break;
    }
    return false;
}
