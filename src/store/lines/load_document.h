#pragma once

#include <cstdint>
#include <vector>

#include "store/lines/line_codec.h"

// Whether the document loaded last was stored with all its line formats.
inline bool fFormatsStored = false;

// Replaces the lines with those of the document at doc.lDocStartAddr, and leaves its last record current. It never
// stores: pass the save-changes gate first. Damage raises the file-error prompt; when the user agrees to pack, the load
// is finished and then unwinds.
//
// In report design the name line and the requests behind the layout are left out. The entry form, loaded while
// doc.fEntryFormShown is set, has its caret codes expanded.
void LoadDocumentIntoView();

// The stored lines of the document whose first record is at the address; its last record becomes current. Damage raises
// the file-error prompt.
std::vector<RecordLine> ReadDocumentLines(uint32_t address);

// For the lines of one document of the current file.
LineDecoder MakeLineDecoder();
