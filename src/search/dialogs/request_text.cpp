/*
 * Builds the text of requests from terms and operands, and reads it back. The reading functions
 * share one way of working: each shortens the caller's view from the front, so successive calls
 * walk through the text. The views they return own nothing.
 */
#include "search/dialogs/request_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"

namespace query {
namespace {

constexpr std::string_view kAnd = "{AND} ", kOr = "{OR} ", kNot = "{NOT} ";

// `closing` must be a single character, since TakeUntil takes it as a set and Take as a string. If
// it is absent, the rest of the text is taken.
std::string TakeThrough(std::string_view& text, std::string_view closing) {
    const std::string_view inside = TakeUntil(text, closing);
    Take(text, closing);
    return std::string(inside);
}

}  // namespace

std::string JoinedTerm::Prefix() const {
    std::string prefix;
    if (joint != Joint::kNone) prefix = joint == Joint::kAnd ? kAnd : kOr;
    if (negated) prefix += kNot;
    return prefix;
}

// Reads in the order that Prefix writes: "{AND} {NOT} cat" gives cat, kAnd and negated.
JoinedTerm CopyElementTerm(std::string_view row) {
    const Joint joint = Take(row, kAnd) ? Joint::kAnd : Take(row, kOr) ? Joint::kOr : Joint::kNone;
    const bool negated = Take(row, kNot);
    return {std::string(row), joint, negated};
}

std::string AsPrompt(std::string_view text) { return fmt::format("{}{}\"", kPromptOpening, text); }

std::string AsPhrase(std::string_view text, std::string_view after) {
    return Contains(text, ' ') ? fmt::format("[{}]{}", text, after) : std::string(text);
}

std::string FormatOperand(const Operand& operand) {
    if (operand.text.size() <= 1) return operand.text;
    return operand.prompted ? AsPrompt(operand.text) : AsPhrase(operand.text);
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// With nothing but blanks the search yields npos, which min cuts down to the size.
void TakeBlanks(std::string_view& text) { text.remove_prefix(std::min(text.find_first_not_of(' '), text.size())); }

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

Operand TakeOperand(std::string_view& text, std::string_view stops) {
    if (Take(text, kPromptOpening)) return {TakeThrough(text, "\""), true};
    if (Take(text, "[")) return {TakeThrough(text, "]")};
    return {std::string(TakeUntil(text, stops))};
}

// Signs are compared without their blanks: " <=   5" gives kAtMost and leaves "5".
std::string_view TakeComparison(std::string_view& text) {
    TakeBlanks(text);
    const std::string_view sign = TakeUntil(text, " ");
    TakeBlanks(text);
    const auto found = std::ranges::find(kComparisons, sign, Trim);
    return found == kComparisons.end() ? kComparisons.front() : *found;
}

}  // namespace query
