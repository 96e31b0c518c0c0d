#pragma once

#include "store/file/records.h"
#include "store/lines/document_state.h"

// Runs `work`, which walks another chain of the current file, and returns its result with the shown document current
// again. Going back reads the file and may unwind, which is why this is no guard object.
template <class Work>
auto KeepingPosition(Work work) {
    const FileAddress record = doc.lCurRecAddr, start = doc.lDocStartAddr;
    const bool isNew = doc.fEntryFormShown;
    auto result = work();
    doc.lCurRecAddr = record;
    if (record != 0) FetchRecordDirect();
    doc.lDocStartAddr = start;
    doc.fEntryFormShown = isNew;
    return result;
}
