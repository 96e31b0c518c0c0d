#pragma once

#include "platform/dialog.h"
#include "platform/qt/controls/raw_text.h"

// Says under the dialog's own caption what is wrong with a control's content, and puts the focus there. Always false.
inline bool RefuseControl(Window dialog, int control, std::string_view text) {
    MessageBox(dialog, text, GetText(dialog), MB_OK | MB_ICONEXCLAMATION);
    SetFocus(dialog, control);
    return false;
}
