#pragma once

#include "search/engine/run_state.h"

namespace search {

// How the evaluation of a document goes on, or has ended.
enum class Outcome {
    kMatches,    // so far, or to the end
    kFails,      // also when the run's error has been set
    kCollected,  // for a sort: the rest of the request runs when the document's turn comes
    kEndsGroup,  // footers are due before the rest of the request runs
};

// For a command that only sets an option of the file, the output position or the character format; any other is
// passed over.
void ApplySetting(const Command& command);

// For the document at hand.
Outcome DispatchBraceKeyword(RunState& run, const Command& command);

}  // namespace search
