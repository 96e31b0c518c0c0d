#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search/dialogs/request_text.h"
#include "search/engine/dates.h"

// The date conditions of the dialogs, between their text and what the dialogs show:
//
//     {CAL} Due[ <= Paid[
//     {CAL} Due[ >= 01-01-25 {CAL} Due[ <  []
//     {CAL} Due[ {TO} Paid[ >= 30 days
namespace query {

constexpr std::string_view kDateOpening = "{CAL} ";
constexpr std::string_view kTodayMark = "[] ";

// How a file writes its dates.
struct DateStyle {
    search::DateContext context;
    char code, separator;
    char fieldCharacter;
};

struct DateValue {
    enum Kind { kToday, kGiven, kField, kPrompt };
    Kind kind = kToday;
    search::Date date;  // of kGiven
    std::string text;   // of kField and kPrompt
};

struct DateBound {
    std::string_view comparison;
    DateValue value;
};

// How far apart two dates are.
struct DateSpan {
    std::string quantity = "1";
    search::DateOffset::Unit unit = search::DateOffset::kDays;
};

struct DateElement {
    std::string field;
    DateBound first;
    std::optional<DateBound> second;  // closes a range
    std::optional<DateSpan> span;     // the comparison is between this and the time from the field to the value
};

// A year below 100 is one of this century, as the search takes it. Any other century is written out.
std::string FormatFirstDialogDate(search::Date date, const DateStyle& style);

std::string FormatDateElement(const DateElement& element, const DateStyle& style);

// Reads the dates as the search will. The name of a weekday gives the next such day.
DateElement ParseDateElement(std::string_view text, const DateStyle& style);

}  // namespace query
