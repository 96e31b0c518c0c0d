#pragma once

#include <vector>

#include "store/lines/trailer.h"

namespace rebuild {

// Drops the empty lines at a document's end, up to one that holds a bookmark or an item.
void CutTrailingEmptyLines(std::vector<RecordLine>& lines);

// Brings lines within the limits that the loader insists on, or it would ask for a Pack after every Pack. No text is
// lost: a line that is too long goes on in the next. False when there was something to repair.
bool FitLinesToLimits(std::vector<RecordLine>& lines);

}  // namespace rebuild
