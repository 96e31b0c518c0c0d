#pragma once

#include <cstdint>
#include <string_view>

// Runs pRequestText over the documents of the current file:
//
//     if (PrepareRequest() && StartDocumentScan())
//         while (NextMatchingDocument() != ScanAnswer::kEnd) ...
//     CloseWorkFiles();
//
// One request runs at a time. Setting fUserCancel ends it at the next document.

enum class ScanAnswer {
    kEnd,
    kDocument,  // the first record of a matching document is current, and doc.lDocNumber is its number
    kOutput,    // a document's output, a group's footer or the statistics have been written, whole (see output_area.h)
};

// Ends any earlier run. False when the request is malformed, which has been reported; the scan then delivers nothing.
bool PrepareRequest();

// Whether the prepared request writes output, in place of delivering documents.
bool IsOutputRequest();

// False when the file holds no documents.
bool StartDocumentScan();

// A failure on the way is reported, and ends the run. At the end, the document delivered last (or else the one that was
// current at the start) is current again.
ScanAnswer NextMatchingDocument();

// For the Retrieve bar: makes the document delivered before the last one current again, as far as 40 back, after which
// NextMatchingDocument delivers the later ones once more. False when there is none.
bool StepHistoryBack();

// Fills doc.rgHitHighlights for the document delivered last, once it has been loaded.
void ApplyPendingHits();

// Deletes (-1) or undeletes (+1) the current document, as ToggleDocumentDeleted does; the numbers that an open run has
// given out, and those that it is still to give, move with it. doc.lDocNumber is the document's number.
bool ToggleDeletedInRun(int delta);

// Whether the run has deleted documents; whether its sort ran out of room, which has been reported.
bool HasDeletedDocuments();
bool HasSortFailed();

// Ends the run and removes the files of its sort.
void CloseWorkFiles();

// Applies the settings keywords of a text such as "{CAS NAM FIR SKI 1 FIE [" to the current file, with no document.
// False when it is malformed, which has been reported.
bool RunBraceCommands(std::string_view commands);

// A sort delivers only documents that share their key with another. Cleared when the Retrieve bar closes.
inline bool fDupDelivery = false;
