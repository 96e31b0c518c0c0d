#pragma once

#include <limits>
#include <span>

#include "base/scoped.h"
#include "platform/printer.h"
#include "shell/frame.h"
#include "store/lines/caret_codes.h"

struct PageRange {
    int from = 1, to = std::numeric_limits<int>::max();
};

// One print job, with the box that lets the user abort it. Meanwhile the frame takes no input, document windows do not
// paint and timers wait. Nothing reaches the printer or the file before Finish.
class PrintRun {
  public:
    explicit PrintRun(const PrinterSettings& settings);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // Lets the windows live, if that is due. False once the user has aborted or the job has failed.
    bool ABORTPROC();

    // Prints the lines from a new page, numbered from 1, by the current document's page settings and with its pictures.
    // Returns the number of pages that they fill, printed or not.
    int PrintPass(std::span<const WorkingLine> lines, PageRange range = {});

    enum class Outcome { kPrinted, kNothingToPrint, kAborted, kFailed };
    Outcome Finish();

  private:
    bool ABORTMSGPROC(Window box, const Message& message);
    void PrintPage(std::span<const WorkingLine> lines, bool continued, const Rect& body, PageNumbers numbers);

    ScopedValue<bool> longOperation_{fLongOperation, true};
    PageMetrics page_;
    PrintJob job_;
    bool fPrintAbort_ = false;
    bool hasPages_ = false;
    Window box_;
};
