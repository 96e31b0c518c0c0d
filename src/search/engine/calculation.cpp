/*
 * Evaluates the arithmetic and comparisons of a request for one document. EvaluateArithmetic gets
 * the first value, RunOperations works through the operations from left to right, and
 * WithOperandValue fetches each operand and hands it to a callback. The result goes to the target
 * or the output only when every step has held. False means that the condition fails or that
 * run.error is set.
 */
#include "search/engine/conditions.h"
#include "search/engine/field_values.h"
#include "search/engine/output.h"
#include "search/engine/strings.h"
#include "store/file/assignments.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"

namespace search {
namespace {

// Calls `use` with the operand's value; with ANY, with that of one occurrence after the other until it returns true.
template <class Use>
bool WithOperandValue(RunState& run, const Operand& operand, bool time, bool mayRetry, Use use) {
    if (operand.kind == Operand::kNumber) return use(operand.number);
    if (operand.kind == Operand::kStoredValue) return use(doc.header.storedValue);

    std::optional<Extent> hit = FindOperand(run, operand);
    // A missing operand fails the calculation unless it is optional, when it counts as 0.
    if (!hit) return operand.optional && use(0);
    while (!use(FetchOperandValue(run, operand, *hit, true, time))) {
        // For ANY with the values 5, 12 and 20 against "> 10", 5 fails, 12 holds and 20 is not
        // fetched. An error ends the search even if another occurrence is there.
        hit = operand.any && mayRetry ? run.document.Finder().FindNext(operand.term, *hit) : std::nullopt;
        if (!hit || run.error) return false;
    }
    return true;
}

// False on division by zero.
bool Apply(Operator op, double& accValue, double operand, bool time) {
    // kDivideInto divides by the running value, so there it is that value which must not be 0:
    // with 4 so far, an operand of 20 gives 5.
    if ((op == kDivide && operand == 0) || (op == kDivideInto && accValue == 0)) return false;
    switch (op) {
        case kAdd: accValue += operand; break;
        case kSubtract:
            accValue -= operand;
            // From 1 o'clock back to 23 o'clock is -22, which becomes 2 hours.
            if (time && accValue < 0) accValue += kHoursPerDay;  // across midnight
            break;
        case kMultiply: accValue *= operand; break;
        case kDivide: accValue /= operand; break;
        default: accValue = operand / accValue;
    }
    return true;
}

void AssignResult(RunState& run, const Operand& target, double value) {
    if (target.kind == Operand::kStoredValue) return StoreValue(run, value);
    // Set even on a revisit, as an assignment counts as a search for commands such as DELETE; the
    // change itself is made only on the first visit.
    run.evaluation.searched = true;
    if (run.revisiting) return;
    run.document.MakeCurrent();
    if (ReplaceAtMatch(target.term, FormatResult(value))) run.ReloadChangedDocument();
    if (!target.outputValue && !target.totalValue) return;
    // The target is looked up again because the replacement may have moved it. The value returned
    // is not used here; the fetch is made for the target's output or total.
    if (const auto hit = FindOperand(run, target)) FetchOperandValue(run, target, *hit, false);
}

// The running value is a copy, so a retry with another first operand starts afresh. There is no
// precedence: 2 + 3 * 4 gives 20. A comparison leaves the running value as it was for the next
// operation.
bool RunOperations(RunState& run, const Calculation& calculation, double accValue) {
    for (const Operation& operation : calculation.operations) {
        const bool comparison = IsComparison(operation.op);
        const auto use = [&](double value) {
            if (comparison) return Holds(operation.op, accValue <=> value);
            if (Apply(operation.op, accValue, value, calculation.time)) return true;
            run.error = RequestError{strings::kDivideByZero, operation.operand.position};
            return false;
        };
        // Only comparisons may try further occurrences; arithmetic takes the first, and can fail
        // here only on a missing operand or a division by zero.
        if (!WithOperandValue(run, operation.operand, calculation.time, comparison, use)) return false;
    }
    if (calculation.target) AssignResult(run, *calculation.target, accValue);
    else if (calculation.HasResult()) requestOutput.AppendOutputText(FormatResult(accValue));
    return true;
}

}  // namespace

// With ANY as the first operand, the whole chain runs again for each occurrence until one passes.
// The result is written as the chain's last step, so failed tries leave none behind.
bool EvaluateArithmetic(RunState& run, const Calculation& calculation) {
    const auto use = [&](double first) { return RunOperations(run, calculation, first); };
    if (const auto* first = std::get_if<Operand>(&calculation.first))
        return WithOperandValue(run, *first, calculation.time, true, use);
    const std::optional<int> days = DaysBetweenDates(run, std::get<Calculation::DaysBetween>(calculation.first));
    return days && use(*days);
}

void StoreValue(const RunState& run, double value) {
    if (run.revisiting) return;
    // A station that holds the file read-only keeps the number to itself, as it keeps its other settings there.
    if (IsHeldReadOnly(doc)) {
        ChangeFileHeader([value](FileHeader& header) { header.storedValue = value; });
        return;
    }
    FileUpdate update;
    // If the update cannot begin, the old value stays, in memory too.
    if (!update) return;
    doc.header.storedValue = value;
    update.Commit();
}

}  // namespace search
