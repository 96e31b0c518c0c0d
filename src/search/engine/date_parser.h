#pragma once

#include <optional>

#include "search/engine/token_stream.h"

// The dates of a request, behind {CAL}.
namespace search {

struct DateSyntax {
    std::string_view request;
    DateContext dates;
};

// Whether the next words are a date or a field, with an operator or {TO} behind them.
bool StartsDateCondition(TokenStream& tokens, const DateSyntax& syntax);

// A DateTest, or the beginning of a Calculation with the days between two dates.
std::variant<DateTest, Calculation> ParseDateTerm(TokenStream& tokens, const DateSyntax& syntax, bool any);

}  // namespace search
