#pragma once

#include "platform/printer.h"

// The printer and paper that all windows share, turned as the current document asks. Until the user chooses, the
// printer is whichever the system has as its default at the time.
PrinterSettings CurrentPrinterSettings();

// Keeps the printer, paper and file for the rest of the run.
void RememberPrinterSettings(const PrinterSettings& settings);
