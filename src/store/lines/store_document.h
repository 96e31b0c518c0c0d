#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "store/file/file_state.h"
#include "store/file/record_writer.h"
#include "store/lines/trailer.h"

// The last store was refused for lack of room. Imports stop at it.
inline bool fDiskFull = false;

// Stores the current document if it is changed or its file untitled: as a new document behind the current one while
// doc.fEntryFormShown is set, else over the records at doc.lDocStartAddr. Clears doc.fDocChanged. False when the store
// was refused or a write failed, which the user has been told; the document then stays changed and its records as they
// were. A report's layout is stored with EncodeDocumentLines and StoreDocumentRecords instead.
bool SaveCurrentDocument();

// Runs a store and returns its result; false, in place of an unwind, when one of its writes failed.
bool SurviveFailedWrite(const std::function<bool()>& store);

// The current document's lines in their stored form, once its pictures, objects, links and fonts are in the file.
// Nothing when the store is refused.
std::optional<std::vector<RecordLine>> EncodeDocumentLines();

// When the file's only document is the one blank that keeps it from being empty, makes that the current one. The first
// document added takes its place.
bool GoToPlaceholder();

enum class StoreMode {
    kAdd,      // a new document behind the one that holds the current record
    kRewrite,  // over the document at doc.lDocStartAddr; records that are left over become fillers
};

// Packs the lines of a whole document into records and writes them, all or nothing.
// doc.lDocStartAddr then names the document, and its last record is current. False, with a
// message, when there is no room for all of it. There is at least one line. The header is
// written, but the file is not synced.
bool StoreDocumentRecords(std::span<const RecordLine> lines, Chain chain, StoreMode mode);

// Adds the lines collected so far (doc.wLastLine is the next free slot) as a document to another file, and frees them.
// `output` starts out empty: the first call creates the file at `path` and keeps it open there. False when the store
// was refused.
bool SaveDocumentToOtherFile(const Path& path, DocumentFileState& output);
