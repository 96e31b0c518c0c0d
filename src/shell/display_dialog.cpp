/*
 * Runs the dialog with the check boxes for the bars and the ruler. Fill copies the settings into
 * the boxes, and Accept copies them back on OK and then lays out the frame and refreshes the
 * document windows. Until OK no setting changes, so Cancel has nothing to restore.
 */
#include "shell/display_dialog.h"

#include "editor/window/document_window.h"
#include "platform/controls.h"
#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"

namespace {

enum Control { kToolBar = 101, kFormatBar, kCommandLine, kStatusBar, kRuler, kHelp };

const DialogTemplate kDisplayDialog{"VIEW", "Display",
                                    Column{CheckBox{kToolBar, "&Tool Bar"}, CheckBox{kFormatBar, "&Format Bar"},
                                           CheckBox{kCommandLine, "&Command Line"}, CheckBox{kRuler, "&Ruler"},
                                           CheckBox{kStatusBar, "&Status Bar"}, OkCancelHelp{kHelp}}};

// Ties a check box to the address of its flag, so that Fill and Accept run over the same table; a
// further bar needs a row here and a box in the template. The ruler stays out because its setting
// is a height, not a flag.
constexpr std::pair<Control, bool*> kBarSwitches[] = {{kToolBar, &fShowToolBar},
                                                      {kFormatBar, &fShowFormatBar},
                                                      {kCommandLine, &fShowCommandLine},
                                                      {kStatusBar, &fShowStatusBar}};

void Fill(Window dialog) {
    for (const auto& [control, shown] : kBarSwitches) SetChecked(dialog, control, *shown);
    SetChecked(dialog, kRuler, nRulerHeight != 0);
}

void Accept(Window dialog) {
    for (const auto& [control, shown] : kBarSwitches) *shown = IsChecked(dialog, control);
    nRulerHeight = IsChecked(dialog, kRuler) ? kRulerHeight : 0;
    // Stores 1 or 0, not the height itself.
    WriteProfileInt(szIniPath, kProductSection, kRulerKey, nRulerHeight != 0);
    // Layout and refresh come after the assignments, so that they work with the new settings.
    LayoutFrameChildren();
    RefreshDocumentWindows();
    EndDialog(dialog, 1);
}

bool DisplayDlgProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Fill(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kDisplay, kHelp);
    return true;
}

}  // namespace

void RunDisplayDialog(Window owner) { DialogBox(kDisplayDialog, owner, DisplayDlgProc); }
