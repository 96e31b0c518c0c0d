#pragma once

#include "search/engine/brace_commands.h"

namespace search {

// Takes the steps of the request for the document at hand, from `step` on. When a command interrupts it, `step` is left
// on the one behind that command.
Outcome EvaluateDocument(RunState& run, size_t& step);

}  // namespace search
