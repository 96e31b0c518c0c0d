/*
 * Shows the Print dialog and turns its answer into a PrintOrder. The answer comes by two ways:
 * printer, copies and page range in the PrintChoice that PrintDlg returns, the source through a
 * reference that the hook fills on OK. For a report the hook presses OK itself.
 */
#include "report/print/print_dialog.h"

#include "report/print/pagination.h"
#include "report/print/printer_setup.h"
#include "shell/commands.h"
#include "shell/help.h"
#include "store/lines/document_state.h"

namespace {

enum Control { kReport = 1059, kAllDocuments = 1060, kPrinterLabel = 1092 };

// The standard selection button stands for the selected documents here. All documents and Report
// have ids of their own, which ChosenSource reads.
const DialogTemplate kPrintDialog{
    "1133", "Print",
    Column{
        Row{Label{kPrinterLabel, "Printer:"}, Label{kPrintDialogPrinter, "System Default"}.Literal().Grow(),
            Button{kPrintDialogSetup, "&Setup..."}},
        Group{"Print Range", Column{Radio{kPrintDialogAll, "&Current document"}, Radio{kAllDocuments, "&All documents"},
                                    Radio{kPrintDialogSelection, "S&elected documents"}, Radio{kReport, "&Report"},
                                    Row{Radio{kPrintDialogPages, "&Pages"}, Gap{}, Label{"&From:"},
                                        Edit{kPrintDialogFrom}.Chars(6).Digits(), Label{"&To:"},
                                        Edit{kPrintDialogTo}.Chars(6).Digits(), Stretch{}}}},
        Row{Label{"Print &Quality:"}, DropList{kPrintDialogQuality}, Label{"&Copies:"},
            Edit{kPrintDialogCopies}.Chars(4).Digits()},
        Row{CheckBox{kPrintDialogToFile, "Print to Fi&le"},
            CheckBox{kPrintDialogCollate, "Collate Cop&ies"}.Disabled().Hidden()},
        OkCancelHelp{kPrintDialogHelp}}};

// Pages counts as the current document, like the first button; its range travels separately in the
// PrintChoice.
PrintSource ChosenSource(Window dialog) {
    if (IsChecked(dialog, kAllDocuments)) return PrintSource::kAllDocuments;
    if (IsChecked(dialog, kPrintDialogSelection)) return PrintSource::kSelectedDocuments;
    return IsChecked(dialog, kReport) ? PrintSource::kReport : PrintSource::kCurrentDocument;
}

// OK is posted, not carried out at once, so initialization finishes first. When it arrives, Report
// is already checked and ChosenSource finds it.
void Start(Window dialog, bool forReport) {
    SetFocus(dialog, IDOK);
    if (!forReport) return;
    SetChecked(dialog, kReport);
    PostCommand(dialog, IDOK);
}

// It only watches: the dialog goes on to handle every message.
bool PRINTHOOKPROC(bool forReport, PrintSource& source, Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Start(dialog, forReport);
    else if (message.IsCommand(kPrintDialogPages)) SetFocus(dialog, kPrintDialogFrom);
    else if (message.IsCommand(IDOK)) source = ChosenSource(dialog);
    else if (message.id == WM_DIALOGHELP) ShowHelp(cmd::kPrint);
    return false;
}

int CountDocumentPages() {
    const BusyScope busy;
    return MarkPageBreaks();
}

}  // namespace

std::optional<PrintOrder> RunPrintDialog(bool forReport) {
    PrintChoice initial{CurrentPrinterSettings()};
    // Counted for the settings in force before the dialog opens; a printer chosen in it does not
    // change this number. Counting also rewraps the document and renews its page break flags.
    initial.toPage = CountDocumentPages();

    // Must outlive the PrintDlg call, since the hook writes into its source.
    PrintOrder order;
    const std::optional<PrintChoice> choice =
        PrintDlg(hwndFrame, kPrintDialog, initial, std::bind_front(PRINTHOOKPROC, forReport, std::ref(order.source)));
    if (!choice) return {};
    RememberPrinterSettings(choice->settings);
    doc.fLandscape = choice->settings.landscape;  // as Print Setup's own dialog leaves it
    order.settings = choice->settings;
    // With another choice the default range stays, from 1 to the largest int, which PrintPass cuts
    // to the real page count.
    if (choice->range == PrintChoice::kPages) order.pages = {choice->fromPage, choice->toPage};
    return order;
}
