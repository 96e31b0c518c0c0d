/*
 * Runs a script from inside the program's own hooks. A line is read and planned into a queue of
 * actions, which is worked off one action per call; questions and restarts are dealt with at once,
 * without the queue. No line is read while actions remain, since line_ must still name the step
 * that they belong to. Once failure_ is set, Advance returns kFailed from then on.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <iostream>

#include "drive/json.h"
#include "drive/queries.h"

namespace {

constexpr std::string_view kDuring = "during ";

}  // namespace

Driver::Driver(std::istream& script, int linesDone) : script_(script) {
    while (lineNumber_ < linesDone && std::getline(script_, line_)) ++lineNumber_;
}

Driver::State Driver::Advance(bool waiting) {
    if (!failure_.empty()) return kFailed;
    if (!actions_.empty()) return waiting || line_.starts_with(kDuring) ? DoAction() : kHeld;
    if (!waiting) return NextStepRunsDuringWork() ? BeginStep(false) : kHeld;
    // The step before ends here, when the program waits and no action is left, so its time covers
    // the work that its last action set off. Questions set no start, so several in a row read the
    // same figures.
    if (stepStart_) {
        elapsed_ = std::chrono::duration<double, std::milli>(Clock::now() - *stepStart_).count();
        unanswered_ = automation::TakeLongestToolkitWait();
    }
    stepStart_.reset();
    return ReadStep() ? BeginStep(true) : kFinished;
}

Driver::State Driver::Conclude() {
    // Actions still queued need the program that has ended. A step begun below must be done within
    // BeginStep, as nothing here runs a second action.
    actions_.clear();
    State state = failure_.empty() ? kActed : kFailed;
    while (state == kActed && ReadStep()) {
        const bool needsNoProgram = line_.starts_with("shell ") || line_.starts_with("restart");
        state = needsNoProgram ? BeginStep(true) : Fail("the program never waited for this step");
    }
    return state == kActed ? kFinished : state;
}

bool Driver::ReadStep() {
    for (std::string line; !lineWaits_ && std::getline(script_, line);) {
        ++lineNumber_;
        line.erase(0, line.find_first_not_of(' '));
        lineWaits_ = !line.empty() && !line.starts_with('#');
        if (lineWaits_) line_ = line;
    }
    return lineWaits_;
}

// Reads a line ahead, from standard input as from a file: a writer that waits for the program has written the step
// that it waits on, so the line is there.
bool Driver::NextStepRunsDuringWork() { return ReadStep() && line_.starts_with(kDuring); }

bool Driver::WantsPump() {
    if (!failure_.empty()) return false;
    return actions_.empty() ? NextStepRunsDuringWork() : line_.starts_with(kDuring);
}

Driver::State Driver::BeginStep(bool waiting) {
    lineWaits_ = false;
    Arguments arguments(line_);
    std::string step = arguments.Word();
    if (step == "during") step = arguments.Word();
    if (step == "print" || step == "expect" || step == "contains" || step == "lacks" || step == "await")
        return Look(step, arguments, waiting);
    if (step == "restart") {
        restartFile_ = arguments.Rest();
        return kRestart;
    }
    std::optional<Actions> actions = PlanStep(step, arguments);
    if (!actions) return Fail("no such step");
    actions_ = std::move(*actions);
    stepStart_ = Clock::now();
    // The value is dropped: taking it now keeps waits from before this step out of unanswered_.
    automation::TakeLongestToolkitWait();
    return actions_.empty() ? kActed : DoAction();
}

Driver::State Driver::DoAction() {
    const Action action = std::move(actions_.front());
    // Off the queue before it runs, so that an action that leads back into Advance does not meet
    // itself again.
    actions_.pop_front();
    const automation::Problem problem = action();
    return problem ? Fail(*problem) : kActed;
}

Driver::State Driver::Look(const std::string& step, Arguments arguments, bool waiting) {
    // These two names must be the whole rest of the line, so no expected value can follow them.
    // Query takes off only what it understands and leaves the expected value.
    const std::optional<std::string> value = arguments.Rest() == "elapsed"      ? fmt::format("{:.3f}", elapsed_)
                                             : arguments.Rest() == "unanswered" ? fmt::format("{:.3f}", unanswered_)
                                                                                : Query(arguments);
    if (!value) return Fail("there is no such thing to look at");
    if (step == "print") {
        std::cout << *value << std::endl;
        return kActed;
    }
    // For lacks, a text that is not found gives false == false, which holds. Only whole values are
    // normalized; contains and lacks need their text spelled as the value is.
    const bool holds = step == "expect" || step == "await" ? *value == NormalizeJson(arguments.Rest())
                                                           : Contains(*value, arguments.Rest()) == (step == "contains");
    if (holds) return kActed;
    // At work, the next pump looks again; once the program waits for input, nothing more will change.
    if (step == "await" && !waiting) {
        // The line counts as not begun again, so the next call starts the same step anew.
        lineWaits_ = true;
        return kHeld;
    }
    return Fail("it is " + *value);
}

Driver::State Driver::Fail(const std::string& why) {
    actions_.clear();
    failure_ = fmt::format("line {}: {}\n  {}\nOn screen:\n{}", lineNumber_, line_, why, automation::DescribeScreen());
    return kFailed;
}
