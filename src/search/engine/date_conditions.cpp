/*
 * Tests a document by its dates. An operand is either a date from the request or a field whose
 * value is parsed as one, and its offsets are added in both cases. CompareDates holds one
 * right-hand date against the left field's occurrences, while DaysBetweenDates takes the first
 * date of each side.
 */
#include "search/engine/conditions.h"
#include "search/engine/plain_text.h"

namespace search {
namespace {

// The order of the offsets counts: from 28 February 2023, a day and then a month gives 1 April, a
// month and then a day 29 March.
Date WithOffsets(Date date, const DateOperand& operand) {
    for (const DateOffset& offset : operand.offsets) date = ApplyDateOffset(date, offset);
    return date;
}

std::optional<Date> DateAtHit(RunState& run, const DateOperand& operand, Extent hit) {
    const std::string_view text = run.document.text();
    const auto parsed = ParseDate(TermValueStart(text, hit.end, FieldMode::kField).In(text), run.dates);
    if (!parsed) return std::nullopt;
    // Recorded for any value that reads as a date, before it is known whether the comparison
    // holds.
    run.AddSearchHit(*operand.field, hit);
    return WithOffsets(parsed->date, operand);
}

// The request's own date, or that of the field's first occurrence.
std::optional<Date> FirstDate(RunState& run, const DateOperand& operand) {
    if (!operand.field) return WithOffsets(operand.date, operand);
    const std::optional<Extent> hit = run.Find(*operand.field);
    return hit ? DateAtHit(run, operand, *hit) : std::nullopt;
}

bool Satisfies(const DateTest& test, Date left, Date right) {
    if (!test.apart) return Holds(test.comparison, OrderDates(left, right));
    // The later date goes left, so the distance is the same either way round: 1 and 10 March are
    // less than 14 days apart, as 10 March lies before 15 March.
    if (OrderDates(left, right) < 0) std::swap(left, right);
    return Holds(test.comparison, OrderDates(left, ApplyDateOffset(right, *test.apart)));
}

}  // namespace

bool CompareDates(RunState& run, const DateTest& test) {
    const std::optional<Date> right = FirstDate(run, test.right);
    if (!right) return false;
    const DateOperand& left = test.left;
    // Safe to dereference: without a field FirstDate always gives a date.
    if (!left.field) return Satisfies(test, *FirstDate(run, left), *right);

    // With ANY one occurrence must hold. Otherwise the first must, and under ALL every later one that is a date.
    bool held = false;
    for (auto hit = run.Find(*left.field); hit; hit = run.document.Finder().FindNext(*left.field, *hit)) {
        const std::optional<Date> date = DateAtHit(run, left, *hit);
        // Only under ALL does the loop go on after a success, so this passes over later values
        // that are no dates.
        if (!date && held) continue;
        held = date && Satisfies(test, *date, *right);
        if (left.any ? held : !held || !doc.header.fAllOccurrences) break;
    }
    return held;
}

std::optional<int> DaysBetweenDates(RunState& run, const Calculation::DaysBetween& dates) {
    const std::optional<Date> from = FirstDate(run, dates.from), to = FirstDate(run, dates.to);
    if (!from || !to) return std::nullopt;
    return std::abs(DateDifference(*to, *from));
}

}  // namespace search
