#pragma once

#include <QList>
#include <QPageSize>

#include "platform/printer.h"

// The first call of any of these asks the print system, which can be slow: nothing does at start-up.

// The system's printers, then the PDF printer.
std::vector<std::string> PrinterNames();

// The printer that the settings come to. One that has gone gives way to the default.
std::string ChosenPrinter(const PrinterSettings& settings);

QList<QPageSize> PapersOf(const std::string& printer);
QPageSize ChosenPaper(const PrinterSettings& settings);

// How PrinterSettings names a paper.
std::string PaperName(const QPageSize& paper);

// The name that the print system knows the printer by.
QString SystemPrinterName(const std::string& printer);
