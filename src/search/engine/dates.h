#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// Dates written as free text, and calculating with them.
namespace search {

struct Date {
    int year = 0, month = 0, day = 0;
    int weekday = 0;  // not 0 when the text named only a day of the week: 1 is Sunday

    bool operator==(const Date&) const = default;
};

struct DateContext {
    int order;   // a header::DateOrder
    Date today;  // supplies the parts that a text leaves out, and the century of a two-digit year
};

struct ParsedDate {
    Date date;
    size_t length;  // of the text up to the date's end
};

// The date that begins at the text's first digit or letter; nothing when there is none.
std::optional<ParsedDate> ParseDate(std::string_view text, const DateContext& context);

// When either is a weekday, the days of the week are compared.
std::strong_ordering OrderDates(const Date& a, const Date& b);

int DayOfWeek(const Date& date);
int DateDifference(const Date& later, const Date& earlier);  // in days

struct DateOffset {
    enum Unit { kDays, kMonths, kYears };
    int amount = 0;  // negative goes back
    Unit unit = kDays;
};

// A day that its month lacks is carried into the next when going forward, and stays when going back.
Date ApplyDateOffset(Date date, DateOffset offset);

// In the form that a code letter names (see today.h); empty for any other letter. A separator of 0 is none.
std::string FormatDate(const Date& date, char code, int order, char separator);
bool IsDateCode(char code);

Date Today();

}  // namespace search
