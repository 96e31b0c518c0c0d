#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "search/engine/lexer.h"
#include "search/engine/numbers.h"

// A request, parsed once into the steps that are taken for each document.
namespace search {

// A comparison is the set of the orders for which it holds.
enum Operator : unsigned {
    kLess = 1,
    kEqual = 2,
    kGreater = 4,
    kAdd = 8,
    kSubtract = 16,
    kMultiply = 32,
    kDivide = 64,
    kDivideInto = 128,  // the right operand by the left
};

constexpr bool IsComparison(Operator op) { return op < kAdd; }

constexpr bool Holds(Operator comparison, std::partial_ordering order) {
    return comparison & (order < 0 ? kLess : order > 0 ? kGreater : kEqual);
}

constexpr size_t kMaxStatistics = 8;

// A term with what is to be done with its value, or a number in its place.
struct Operand {
    enum Kind { kTerm, kNumber, kStoredValue };

    Kind kind = kTerm;
    size_t position = 0;
    Term term;
    double number = 0;
    Aggregate aggregate = Aggregate::kNone;
    bool optional = false;  // when it is missing it counts as 0
    bool any = false;       // one occurrence that satisfies the comparison is enough
    bool outputValue = false, totalValue = false;
    size_t slot = 0;  // of the statistics, for totalValue
};

// word, [a phrase], Field[ and Field[::
struct TermTest {
    Operand operand;
    bool outputsField = false;  // a field on its own stands for its value
};

// word {IN} Field[
struct InFieldTest {
    Term inner, field;
    bool outside = false;  // the word and the field are there, and the word is not in the field
};

// {SHOW :2LA word}, and with `other` in front of it {VIC ...}
struct ContextTest {
    ContextSpec spec;
    Term anchor;
    std::optional<Term> other;
};

// word -> value; without a value the word is removed.
struct Replacement {
    Term target;
    std::optional<std::string> value;
};

// 5 -> ?
struct StoreNumber {
    double value;
};

struct DateOperand {
    std::optional<Term> field;  // else the date is the request's own
    Date date;
    std::vector<DateOffset> offsets;
    bool any = false;
};

// {CAL} Due[ < [], and with `apart` {CAL} Due[ {TO} Paid[ > 30 days
struct DateTest {
    DateOperand left, right;
    Operator comparison = kEqual;
    std::optional<DateOffset> apart;
};

struct Operation {
    Operator op;
    Operand operand;
};

// Price[ * Count[ > 100, taken from left to right. Unless it ends in a comparison, the result goes to the target, or
// else to the output.
struct Calculation {
    struct DaysBetween {
        DateOperand from, to;
    };

    std::variant<Operand, DaysBetween> first;
    std::vector<Operation> operations;
    std::optional<Operand> target;
    bool time = false;

    bool HasResult() const { return operations.empty() ? target.has_value() : !IsComparison(operations.back().op); }
};

// How a condition is joined to the next. AND binds closest, then OR; conditions that merely follow each other must all
// hold.
enum class Link { kNone, kAnd, kOr };

struct Condition {
    using Test = std::variant<TermTest, InFieldTest, ContextTest, Replacement, StoreNumber, DateTest, Calculation>;

    Test test;
    bool negated = false, optional = false;
    Link link = Link::kNone;  // never set on the last

    // The term, if the condition is there for what it writes rather than to select.
    const Term* OutputTerm() const;
};

struct Step {
    size_t position;
    std::variant<Condition, Command> action;
};

struct StatisticsItem {
    std::string text;
    bool countsDocuments = false;
};

struct ParsedRequest {
    enum Scope { kMatching, kAllLive, kAllDeleted };

    std::string text;  // plain
    std::optional<RequestError> error;
    Scope scope = kMatching;
    std::vector<Step> steps;
    bool writesOutput = false;
    bool detail = false;
    std::vector<StatisticsItem> statistics;  // all, though only the first kMaxStatistics are kept up
    size_t groupCommands = 0;                // TALLY, TOTAL and BREAK
    int highestBreak = 0;

    // Of the output that stands between kCheckBreaks and the first BREAK: a document without them starts no group.
    std::vector<Term> groupPrerequisites;
};

struct RequestSyntax {
    char fieldCharacter = '[';
    NumberFormat numbers;
    DateContext dates;
    bool literal = false;
};

// `request` may hold blank codes.
ParsedRequest ParseRequest(std::string_view request, const RequestSyntax& syntax);

}  // namespace search
