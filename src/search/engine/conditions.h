#pragma once

#include "search/engine/run_state.h"

// Whether each kind of condition holds for the document at hand. They also record hits, write, and assign.
namespace search {

bool MatchTerm(RunState& run, const TermTest& test);
bool MatchInField(RunState& run, const InFieldTest& test);
bool ShowContextCommand(RunState& run, const ContextTest& test);
bool ReplaceTerm(RunState& run, const Replacement& replacement);
bool CompareDates(RunState& run, const DateTest& test);

// Division by zero sets the run's error.
bool EvaluateArithmetic(RunState& run, const Calculation& calculation);

// How many days lie between the two dates, whichever comes first.
std::optional<int> DaysBetweenDates(RunState& run, const Calculation::DaysBetween& dates);

// Gives the file's "?" a new value.
void StoreValue(const RunState& run, double value);

}  // namespace search
