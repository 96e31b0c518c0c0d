#pragma once

#include "platform/message.h"
#include "search/engine/request.h"

// What the rows are for, which decides what the dialog's check box does.
enum class RequestPurpose {
    kSearch,           // the box adds a row that counts the documents
    kMultipleFiles,    // no box
    kDeleteSelection,  // unless the box asks to view the documents, kDeletingRow is added
    kExportSelection,  // the box adds a sort row
    kSelectDocuments,  // for a report, a mail merge, printing or replacing: no box, and a sort row is kept
};

constexpr char kDeletingRow[] = "{DELETE} {NOP}";

// The Multiple Search Request dialog, which edits doc.rgRequestRows. True after OK, when doc.fReportRequestChanged
// tells whether the user changed them. The edits outlast Cancel too.
bool RunMultipleRequestDialog(Window owner, RequestPurpose purpose);

// The same for the rows of a report or a mail merge, which may prompt for values. Cancel leaves them as they were.
bool RunReportSelectionDialog(Window owner, RequestRows& rows);
