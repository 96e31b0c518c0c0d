/*
 * Shows an error text in a message box, with a beep if wanted.
 */
#include "search/engine/error_box.h"

#include "platform/dialog.h"
#include "search/engine/strings.h"
#include "shell/frame.h"

void ShowErrorBox(std::string_view text) {
    // Copied first, since clearing szErrorText would empty an argument that views it.
    const std::string shown(text);
    ClearErrorText();
    MessageBox(hwndFrame, shown, strings::kErrorCaption, MB_OK | MB_ICONHAND);
}

void BeepErrorBox(std::string_view text) {
    MessageBeep();
    ShowErrorBox(text);
}
