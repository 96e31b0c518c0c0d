#pragma once

#include <string>

#include "platform/message.h"
#include "search/engine/request.h"

// The "{SORT ...}" group that the Sort dialog opens on and leaves at OK; empty for no sort.
inline std::string szSortRequest;

bool RunSortDialog(Window owner);

// The reduced dialog of Delete Duplicates, which starts without keys and compares whole fields.
bool RunUniqueFieldsDialog(Window owner);

bool IsSortRow(std::string_view row);

// The dialog on the sort row among a report's rows, which OK replaces, adds or removes.
bool RunReportSortDialog(Window owner, RequestRows& rows);
