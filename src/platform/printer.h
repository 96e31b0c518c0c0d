#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/surface.h"

// The printer that is always there.
constexpr char kPdfPrinter[] = "PDF file";

struct PrinterSettings {
    std::string printer;  // empty: the system's default, else the PDF printer. Looked up only when it is needed
    std::string paper;    // "A4", "Letter"; empty: the printer's or the locale's
    bool landscape = false;
    int copies = 1;
    Path outputFile;  // when set, a PDF goes there in place of the printer
};

// In the printer's pixels. Drawing starts at the corner of the printable area, 3/16 inch inside the paper's.
struct PageMetrics {
    int dpi = 0;
    Size paper;
    Size printable;
    Point offset;
};

PageMetrics GetPageMetrics(const PrinterSettings& settings);

// One job. Unless Finish is called, it is abandoned and leaves no file behind or changed.
class PrintJob {
  public:
    PrintJob(const PrinterSettings& settings, std::string_view title);
    ~PrintJob();

    // False once anything has failed.
    bool Ok() const;

    // The page being drawn. After EndPage the next one is begun only when this is asked for again.
    Surface& Page();
    bool EndPage();

    // Sends the pages, as many times as there are copies.
    [[nodiscard]] bool Finish();

  private:
    struct Body;
    std::unique_ptr<Body> body_;
};

// The controls that the Print dialog looks after, where its template has them.
enum PrintDialogControl {
    kPrintDialogSetup = 1024,
    kPrintDialogHelp = 1038,
    kPrintDialogToFile = 1040,
    kPrintDialogCollate = 1041,
    kPrintDialogAll = 1056,
    kPrintDialogSelection = 1057,
    kPrintDialogPages = 1058,
    kPrintDialogPrinter = 1088,
    kPrintDialogQuality = 1136,
    kPrintDialogFrom = 1152,
    kPrintDialogTo = 1153,
    kPrintDialogCopies = 1154,
};

struct PrintChoice {
    enum Range { kAll, kSelection, kPages };
    PrinterSettings settings;
    Range range = kAll;
    int fromPage = 1, toPage = 1;
};

// Runs the Print dialog from the caller's template. The hook sees every message first and returns true to keep it from
// the dialog; Help sends it WM_DIALOGHELP. For the PDF printer or Print to File, OK asks for the file. Nothing when
// the user cancelled.
std::optional<PrintChoice> PrintDlg(Window owner, const DialogTemplate& dialog, const PrintChoice& initial,
                                    DialogProc hook = {});

// Printer, paper and orientation.
std::optional<PrinterSettings> PrintSetupDlg(Window owner, const PrinterSettings& initial, DialogProc hook = {});
