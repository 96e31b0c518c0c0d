/*
 * Switches help mode, keeping the flag, the command's check mark and the cursor in step.
 */
#include "shell/help_mode.h"

#include "platform/window.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/help.h"

void SetHelpMode(bool on) {
    fHelpMode = on;
    SetCommandChecked(cmd::kHelpMode, on);
    SetProgramCursor(on ? std::optional(Cursor::kHelp) : std::nullopt);
}

bool TakeHelpMode(int context) {
    if (!fHelpMode) return false;
    // Ended first, so that the help window opens with the mode already off.
    SetHelpMode(false);
    ShowHelp(context);
    return true;
}
