#pragma once

#include <optional>

#include "report/print/print_run.h"

enum class PrintSource { kCurrentDocument, kAllDocuments, kSelectedDocuments, kReport };

struct PrintOrder {
    PrinterSettings settings;
    PrintSource source = PrintSource::kCurrentDocument;
    PageRange pages;  // of the current document
};

// The Print dialog; nothing when it is cancelled. With `forReport` it chooses Report and closes by itself.
std::optional<PrintOrder> RunPrintDialog(bool forReport);
