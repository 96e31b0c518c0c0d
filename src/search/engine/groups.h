#pragma once

#include "search/engine/run_state.h"

// TALLY, TOTAL and BREAK. Each level of groups has its own sums; writing a level's footer carries them into the next.
namespace search {

// Sets run.wBreakLevel when the document belongs to another group than the last. False when it lacks a value that its
// group needs.
bool CheckBreaks(RunState& run);

// Once the footers have been written: the groups up to run.wBreakLevel are now the document's.
void OpenNewGroups(RunState& run);

// For a document. False when it lacks the field to be totalled.
bool RunGroupCommand(RunState& run, const Command& command);

// Runs the commands of the request that act in the footer of a level.
void WriteFooter(RunState& run, int level);

}  // namespace search
