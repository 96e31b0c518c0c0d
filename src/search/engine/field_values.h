#pragma once

#include <optional>

#include "search/engine/run_state.h"

// The values that terms have in the document at hand.
namespace search {

// Those at one hit, and with `allOccurrences` at all later ones too. A time has only one.
Values ParseFieldValues(const RunState& run, const Term& term, Extent hit, bool allOccurrences, bool time = false);

// Writes the value at the hit, with the field's name if the file's option says so.
void OutputFieldValue(const RunState& run, Extent hit);

// Records the hit, and writes and totals the operand's value as its colons and aggregate ask. While `comparing`, an
// aggregate only chooses the value. Returns that.
double FetchOperandValue(RunState& run, const Operand& operand, Extent hit, bool comparing, bool time = false);

// The first hit of an operand. Found or not, its slot of the statistics comes into use.
std::optional<Extent> FindOperand(RunState& run, const Operand& operand);

}  // namespace search
