/*
 * Takes one document through the parsed steps of a request, running commands and testing
 * conditions joined by AND and OR links. Satisfies sends each condition to its test through
 * Tester, and EvaluateDocument uses the links to decide which steps to pass over. A command can
 * break off the run, and the caller may resume later from the step it is left with.
 */
#include "search/engine/evaluation.h"

#include "search/engine/conditions.h"
#include "search/engine/output.h"

namespace search {
namespace {

struct Tester {
    RunState& run;

    bool operator()(const TermTest& test) const { return MatchTerm(run, test); }
    bool operator()(const InFieldTest& test) const { return MatchInField(run, test); }
    bool operator()(const ContextTest& test) const { return ShowContextCommand(run, test); }
    bool operator()(const Replacement& test) const { return ReplaceTerm(run, test); }
    bool operator()(const DateTest& test) const { return CompareDates(run, test); }
    bool operator()(const Calculation& test) const { return EvaluateArithmetic(run, test); }
    bool operator()(const StoreNumber& test) const {
        StoreValue(run, test.value);
        return true;
    }
};

bool Satisfies(RunState& run, const Condition& condition) {
    // An optional condition holds even when its test fails.
    if (std::visit(Tester{run}, condition.test) != condition.negated) return true;
    // A field that is missing keeps its place in a delimited row.
    if (condition.optional && condition.OutputTerm()) requestOutput.AppendOutputText({});
    return condition.optional;
}

// Passes the next condition, and the commands before it, and returns its link.
Link SkipNextTerm(const std::vector<Step>& steps, size_t& step) {
    // Has no check for the end of the steps: call it only after a link of AND or OR, which
    // promises another condition.
    while (true)
        if (const auto* condition = std::get_if<Condition>(&steps[step++].action)) return condition->link;
}

// A document visited again runs only the commands marked kAtStart, so the others do not take
// effect twice.
bool IsToRun(const RunState& run, const Command& command) {
    return command.traits & (run.revisiting ? KeywordSpec::kAtStart : KeywordSpec::kInRun);
}

}  // namespace

Outcome EvaluateDocument(RunState& run, size_t& step) {
    const std::vector<Step>& steps = run.request.steps;
    const size_t count = steps.size();  // the request is parsed once and for all
    size_t keptHits = 0;                // those of an AND chain count only once all of it holds
    while (step < count) {
        const auto& action = steps[step++].action;
        if (const auto* command = std::get_if<Command>(&action)) {
            const Outcome outcome = IsToRun(run, *command) ? DispatchBraceKeyword(run, *command) : Outcome::kMatches;
            if (outcome != Outcome::kMatches) return outcome;
            continue;
        }

        const Condition& condition = std::get<Condition>(action);
        Link link = condition.link;
        // In "A AND B OR C", a failing A skips B, takes B's OR link and goes on to C. In "A OR B
        // AND C", a matching A skips both others. An error counts as a failure even if the test
        // held.
        if (Satisfies(run, condition) && !run.error) {
            if (link != Link::kAnd) keptHits = run.hits.size();
            if (link != Link::kOr) continue;
            while (link != Link::kNone) link = SkipNextTerm(steps, step);
        } else {
            // Drops the hits of the AND chain that has just failed; the minimum keeps resize from
            // adding any.
            run.hits.resize(std::min(keptHits, run.hits.size()));
            while (link == Link::kAnd) link = SkipNextTerm(steps, step);
            if (link != Link::kOr || run.error) return Outcome::kFails;
        }
    }
    return Outcome::kMatches;
}

}  // namespace search
