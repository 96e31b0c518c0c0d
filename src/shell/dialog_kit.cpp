/*
 * Gives dialogs a common way to warn, to refuse an entry and to finish their procedures. Refusals
 * beep first, if beeps are on, then explain.
 */
#include "shell/dialog_kit.h"

#include "platform/controls.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "shell/settings.h"
#include "shell/strings.h"

void WarningBeep() {
    if (fWarningBeep) MessageBeep();
}

int ShowMessage(std::string_view text, unsigned style) {
    const Window focus = GetFocus();
    // The window with the focus owns the box; the frame steps in when no window of the program has
    // it.
    return MessageBox(focus ? focus : hwndFrame, text, kProductName, style);
}

void RefuseEntry(Window dialog, int control, std::string_view text) {
    WarningBeep();
    MessageBox(dialog, text, kProductName, MB_ICONEXCLAMATION);
    // Comes after the box has closed, so that the user lands in the control to correct.
    SetFocus(dialog, control);
}

std::optional<std::string> TakeTypedText(Window dialog, int control, TextReading reading, size_t characters) {
    std::optional<std::string> text = GetTypedText(dialog, control, reading, characters);
    // An empty box is a valid answer and passes; only a missing value is refused.
    if (text) return text;
    WarningBeep();
    RefuseUnwritableText(dialog, control, kProductName);
    return text;
}

std::string GetNumberText(Window dialog, int control) {
    return GetTypedText(dialog, control, TextReading::kLiteral).value_or("?");
}

bool HandleCancelAndHelp(Window dialog, const Message& message, int helpContext, int helpButton) {
    if (message.IsCommand(IDCANCEL)) {
        EndDialog(dialog, 0);
    } else if (message.id == WM_DIALOGHELP || message.IsCommand(helpButton)) {
        ShowHelp(helpContext);
    } else {
        // Tells the caller that the message is still unhandled.
        return false;
    }
    return true;
}
