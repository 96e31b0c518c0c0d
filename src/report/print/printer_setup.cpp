/*
 * Keeps the printer settings for the whole run, except the orientation, which belongs to the
 * document. Both the Print dialog and Print Setup store their answer in these two places.
 */
#include "report/print/printer_setup.h"

#include "report/print/print_commands.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help.h"
#include "store/lines/document_state.h"

namespace {

PrinterSettings remembered;

bool PRINTSETUPHOOKPROC(Window, const Message& message) {
    if (message.id == WM_DIALOGHELP) ShowHelp(cmd::kPrintSetup);
    return message.id == WM_DIALOGHELP;
}

}  // namespace

// After three landscape copies, a portrait document still gets portrait and one copy here.
PrinterSettings CurrentPrinterSettings() {
    PrinterSettings settings = remembered;
    settings.landscape = doc.fLandscape;
    settings.copies = 1;
    return settings;
}

void RememberPrinterSettings(const PrinterSettings& settings) { remembered = settings; }

void RunPrintSetup() {
    const std::optional<PrinterSettings> chosen =
        PrintSetupDlg(hwndFrame, CurrentPrinterSettings(), PRINTSETUPHOOKPROC);
    if (!chosen) return;
    RememberPrinterSettings(*chosen);
    doc.fLandscape = chosen->landscape;
}
