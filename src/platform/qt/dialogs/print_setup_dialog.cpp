/*
 * Lets the user choose a printer, its paper and the orientation, and returns the new settings, or
 * nothing on Cancel. A PrintSetup object lives as long as the dialog and holds the working
 * settings together with the papers behind the paper list. Fill writes them to the controls and
 * Read takes them back. As the papers depend on the printer, a change of printer runs Read and
 * then FillPapers.
 */
#include "platform/qt/bridge.h"
#include "platform/qt/printers.h"

namespace {

enum Control { kPortrait = 1056, kLandscape, kPrinter = 1136, kPaper };

const DialogTemplate kPrintSetup{
    "PRINTSETUP", "Print Setup",
    Column{Form{Label{"&Printer:"}, DropList{kPrinter}.MinChars(32), Label{"Paper Si&ze:"}, DropList{kPaper}},
           Group{"Orientation", Row{Radio{kPortrait, "Po&rtrait"}, Radio{kLandscape, "&Landscape"}}}, OkCancel{}}};

class PrintSetup {
  public:
    explicit PrintSetup(const PrinterSettings& initial) : settings_(initial) {}

    const PrinterSettings& settings() const { return settings_; }

    void Fill(Window dialog) {
        AddItems(dialog, kPrinter, PrinterNames());
        SelectItem(dialog, kPrinter, FindItem(dialog, kPrinter, ChosenPrinter(settings_)));
        SetChecked(dialog, settings_.landscape ? kLandscape : kPortrait);
        FillPapers(dialog);
    }

    // Keeps the chosen paper where the printer has it.
    void FillPapers(Window dialog) {
        // A paper's index here is its row in the list, which Read relies on, so the two must be
        // renewed together.
        papers_ = PapersOf(ChosenPrinter(settings_));
        const std::string chosen = PaperName(ChosenPaper(settings_));
        ClearItems(dialog, kPaper);
        for (const QPageSize& paper : papers_) {
            const int row = AddItem(dialog, kPaper, FromQt(paper.name()));
            // Row 0 is selected at first as the fallback, and a later match replaces it: a chosen
            // paper at row 2 selects row 0, then row 2.
            if (row == 0 || PaperName(paper) == chosen) SelectItem(dialog, kPaper, row);
        }
    }

    void Read(Window dialog) {
        settings_.printer = GetSelectedItemText(dialog, kPrinter);
        // For a row outside the list, as with a printer that reports no papers, value gives a
        // default QPageSize instead of failing.
        settings_.paper = PaperName(papers_.value(GetSelectedItem(dialog, kPaper)));
        settings_.landscape = IsChecked(dialog, kLandscape);
    }

  private:
    // Begins as a copy of the initial settings, so what has no control here, such as copies and
    // outputFile, comes back unchanged.
    PrinterSettings settings_;
    QList<QPageSize> papers_;
};

}  // namespace

std::optional<PrinterSettings> PrintSetupDlg(Window owner, const PrinterSettings& initial, DialogProc hook) {
    PrintSetup setup(initial);
    const int result = DialogBox(kPrintSetup, owner, [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) setup.Fill(dialog);
        if (hook && hook(dialog, message)) return true;
        if (message.IsNotice(kPrinter, Notice::kSelChange)) {
            // Must come first: FillPapers needs the new printer and the paper chosen so far.
            setup.Read(dialog);
            setup.FillPapers(dialog);
        } else if (message.IsCommand(IDOK) || message.IsCommand(IDCANCEL)) {
            // Also runs on Cancel, where it has no effect because the settings are then not
            // returned.
            setup.Read(dialog);
            EndDialog(dialog, message.command);
        } else {
            return message.id == WM_INITDIALOG;
        }
        return true;
    });
    return result == IDOK ? std::optional(setup.settings()) : std::nullopt;
}
