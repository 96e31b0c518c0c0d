#pragma once

#include <functional>
#include <vector>

#include "store/lines/working_line.h"

// Runs a started request that writes output to its end, and returns `lines` with all the output behind them; the
// current file's separator follows each document's. Whenever more than 10,000 lines have gathered they are handed to
// `takePart` instead, which returns false to stop the run. No part has more lines than a document can hold.
std::vector<WorkingLine> CollectOutput(std::vector<WorkingLine> lines,
                                       const std::function<bool(std::vector<WorkingLine>)>& takePart);
