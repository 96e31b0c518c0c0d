/*
 * Takes the selected text of the current line, lets the user pick one of the open document windows
 * by its caption, activates that window and starts a search there for the text. The dialog answers
 * with a row number and not with a window, so its rows and the caller's window list have to be in
 * the same order.
 */
#include "editor/links/hypertext.h"
#include "editor/links/jump.h"
#include "editor/window/gates.h"
#include "platform/mdi.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/hyper_search.h"
#include "shell/frame.h"

namespace {

enum Control { kFiles = 101, kPrompt = 102 };

const DialogTemplate kHyperFile{
    "HYPERFILE", "Hyper On File",
    Column{Label{kPrompt, "Current open files:"}, List{kFiles}.MinChars(50).Lines(8), OkCancel{}}};

std::string lastTitle;

// Ends with the chosen window's place in the window list, plus one.
bool HYPERFILEMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        for (const Window window : GetMdiChildren(hwndMDIClient)) AddItem(dialog, kFiles, GetCaption(window));
        if (!lastTitle.empty()) SelectItem(dialog, kFiles, FindItemByPrefix(dialog, kFiles, lastTitle));
    } else if (message.IsCommand(IDOK) || message.IsNotice(kFiles, Notice::kDoubleClick)) {
        const int chosen = GetSelectedItem(dialog, kFiles);
        if (chosen != kNoItem) lastTitle = GetItemText(dialog, kFiles, chosen);
        // Row 0 ends the dialog with 1, and the caller takes the one off again, so a result of 0
        // or less means that no window was chosen.
        EndDialog(dialog, chosen + 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kHyperOnFile);
    }
    return true;
}

}  // namespace

void RunHyperOnFileDialog() {
    // Copied before anything else, since entering the chosen window makes another document the
    // current one.
    const std::string text = SelectedTextInLine();
    if (text.empty()) return;
    const std::vector<Window> windows = GetMdiChildren(hwndMDIClient);
    const int chosen = DialogBox(kHyperFile, hwndFrame, HYPERFILEMSGPROC);
    if (chosen > 0 && EnterDocumentWindow(windows.at(chosen - 1)) && ConfirmSaveChanges()) HyperOnText(text);
}
