/*
 * Runs a print dialog on a layout that the caller supplies, and returns the edited choice if it
 * ends with OK. All work is done on a local copy. Setup changes the printer settings in that copy
 * at once, while the page range, the copies and the output file are read on OK by Accept. The
 * first of these readers to fail leaves the dialog open. A hook, if there is one, sees messages
 * before the dialog acts on them and can keep them for itself by returning true.
 */
#include <fmt/format.h>

#include "platform/file_dialog.h"
#include "platform/qt/controls/raw_text.h"
#include "platform/qt/dialogs/refusal.h"
#include "platform/qt/dialogs/strings.h"
#include "platform/qt/printers.h"

namespace {

constexpr int kMaxCopies = 999;
constexpr int kMaxPage = 65533;

// The table is indexed by the enum's value, so its order must follow PrintChoice::Range.
int ButtonOf(PrintChoice::Range range) {
    constexpr int kButtons[] = {kPrintDialogAll, kPrintDialogSelection, kPrintDialogPages};
    return kButtons[range];
}

void ShowPrinter(Window dialog, const PrinterSettings& settings) {
    SetText(dialog, kPrintDialogPrinter, ChosenPrinter(settings));
}

void Fill(Window dialog, const PrintChoice& choice) {
    ShowPrinter(dialog, choice.settings);
    AddItem(dialog, kPrintDialogQuality, fmt::format("{} dpi", GetPageMetrics(choice.settings).dpi));
    SelectItem(dialog, kPrintDialogQuality, 0);
    SetChecked(dialog, ButtonOf(choice.range));
    SetInt(dialog, kPrintDialogFrom, choice.fromPage);
    SetInt(dialog, kPrintDialogTo, choice.toPage);
    SetInt(dialog, kPrintDialogCopies, choice.settings.copies);
}

// Typing a page number chooses Pages, as a click would, without disturbing the typing.
void ChoosePages(Window dialog, int edit) {
    // Without the focus, a change did not come from typing: Fill setting the page numbers must not
    // switch the range to Pages.
    if (!HasFocus(dialog, edit) || IsChecked(dialog, kPrintDialogPages)) return;
    // Remembered because choosing the button may move the focus or the selection. Without putting
    // it back, the next keystroke could land in the wrong place.
    const TextRange caret = GetTextSelection(dialog, edit);
    SetChecked(dialog, kPrintDialogPages);
    // Passes the change on as a command, so that the hook can learn of it as well.
    SendCommand(dialog, kPrintDialogPages);
    SetFocus(dialog, edit);
    SelectText(dialog, edit, caret);
}

void RunSetup(Window dialog, PrinterSettings& settings) {
    // A cancelled setup returns nothing and leaves the settings as they were.
    settings = PrintSetupDlg(dialog, settings).value_or(settings);
    ShowPrinter(dialog, settings);
}

bool ReadRange(Window dialog, PrintChoice& choice) {
    choice.range = IsChecked(dialog, kPrintDialogSelection) ? PrintChoice::kSelection : PrintChoice::kAll;
    if (!IsChecked(dialog, kPrintDialogPages)) return true;
    choice.range = PrintChoice::kPages;
    choice.fromPage = GetInt(dialog, kPrintDialogFrom);
    // An empty end means "to the last page": from 5 with nothing after it becomes 5 to 65533.
    choice.toPage = GetText(dialog, kPrintDialogTo).empty() ? kMaxPage : GetInt(dialog, kPrintDialogTo);
    const auto check = [&](int edit, int page, int least) {
        return (page >= least && page <= kMaxPage) ||
               RefuseControl(dialog, edit, fmt::format(strings::kPageOutOfRange, least, kMaxPage));
    };
    // The start is checked first because it is the lower limit for the end. From 5 to 3 is refused
    // with "between 5 and 65533", and from 5 to 5 is a single page.
    return check(kPrintDialogFrom, choice.fromPage, 1) && check(kPrintDialogTo, choice.toPage, choice.fromPage);
}

bool ReadCopies(Window dialog, PrinterSettings& settings) {
    // The caller's layout may have no field for copies. The number from the initial settings then
    // stands unchecked.
    if (!GetDlgItem(dialog, kPrintDialogCopies)) return true;
    settings.copies = GetInt(dialog, kPrintDialogCopies);
    return (settings.copies >= 1 && settings.copies <= kMaxCopies) ||
           RefuseControl(dialog, kPrintDialogCopies, fmt::format(strings::kCopiesOutOfRange, kMaxCopies));
}

// The file of the last time is only a proposal.
bool ReadOutputFile(Window dialog, PrinterSettings& settings) {
    // A file is needed when the box is ticked or the printer is the PDF one. Otherwise an old path
    // is dropped, so that it does not travel on with the settings.
    if (!IsChecked(dialog, kPrintDialogToFile) && ChosenPrinter(settings) != kPdfPrinter) {
        settings.outputFile.clear();
        return true;
    }
    const auto chosen = GetSaveFileName({.owner = dialog,
                                         .title = strings::kPrintToFile,
                                         .name = settings.outputFile,
                                         .filters = {{strings::kPdfFiles, "*.pdf"}},
                                         .defaultExtension = ".pdf",
                                         .overwritePrompt = true,
                                         .showHelp = false});
    if (chosen) settings.outputFile = chosen->path;
    // Cancelling the file dialog returns to the print dialog and keeps the earlier path.
    return chosen.has_value();
}

void Accept(Window dialog, PrintChoice& choice) {
    // The file comes last, so the user is not asked for a name while another field still has to be
    // corrected.
    if (ReadRange(dialog, choice) && ReadCopies(dialog, choice.settings) && ReadOutputFile(dialog, choice.settings)) {
        EndDialog(dialog, IDOK);
    }
}

}  // namespace

std::optional<PrintChoice> PrintDlg(Window owner, const DialogTemplate& layout, const PrintChoice& initial,
                                    DialogProc hook) {
    PrintChoice choice = initial;
    const int result = DialogBox(layout, owner, [&](Window dialog, const Message& message) {
        // Filled before the hook runs, so the hook can still change what the controls show.
        if (message.id == WM_INITDIALOG) Fill(dialog, choice);
        if (hook && hook(dialog, message)) return true;
        if (message.IsCommand(IDOK)) Accept(dialog, choice);
        else if (message.IsCommand(IDCANCEL)) EndDialog(dialog, IDCANCEL);
        else if (message.IsCommand(kPrintDialogSetup)) RunSetup(dialog, choice.settings);
        else if (message.IsCommand(kPrintDialogHelp)) SendMessage(dialog, {.id = WM_DIALOGHELP});
        else if (message.IsNotice(kPrintDialogFrom, Notice::kChange)) ChoosePages(dialog, kPrintDialogFrom);
        else if (message.IsNotice(kPrintDialogTo, Notice::kChange)) ChoosePages(dialog, kPrintDialogTo);
        else return message.id == WM_INITDIALOG;
        return true;
    });
    return result == IDOK ? std::optional(choice) : std::nullopt;
}
