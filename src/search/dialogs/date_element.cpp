/*
 * Translates a date condition between its request text and a DateElement. Parsing works on a view
 * that the helpers shorten from the front, so the calls must follow the order in which the pieces
 * stand in the text. Formatting writes the pieces back in that same order. Nothing is kept between
 * calls: today's date, the part order and the separator come in with the DateStyle.
 */
#include "search/dialogs/date_element.h"

#include <fmt/format.h>

#include "base/text.h"
#include "store/file/file_header.h"

namespace query {
namespace {

using search::Date;
using search::DateOffset;

constexpr std::string_view kSpanMark = " {TO} ";
constexpr std::string_view kUnitNames[] = {"days", "months", "years"};
constexpr int kCentury = 100;
constexpr int kDaysPerWeek = 7;
constexpr size_t kShortYearDigits = 2;
constexpr char kFiguresCode = 'N', kShortYearCode = 'M';

std::string FormatValue(const DateValue& value, const DateStyle& style) {
    switch (value.kind) {
        case DateValue::kGiven: return FormatFirstDialogDate(value.date, style);
        case DateValue::kField: return value.text;
        case DateValue::kPrompt: return AsPrompt(value.text);
        default: return std::string(kTodayMark);
    }
}

// No blanks are added around the comparison, so its text has to bring its own.
std::string FormatBound(std::string_view field, const DateBound& bound, const DateStyle& style) {
    return fmt::format("{}{}{}{}", kDateOpening, field, bound.comparison, FormatValue(bound.value, style));
}

Date NextWeekday(const Date& today, int weekday) {
    // Adding 7 keeps the remainder from going negative: from day 5 to day 2 is (2 - 5 + 7) % 7 = 4
    // days ahead. When today is that weekday the offset is 0, which gives today.
    return search::ApplyDateOffset(today, {(weekday - search::DayOfWeek(today) + kDaysPerWeek) % kDaysPerWeek});
}

DateValue TakeValue(std::string_view& text, std::string_view stops, const DateStyle& style) {
    const Operand operand = TakeOperand(text, stops);
    const std::string written(Trim(operand.text));
    if (operand.prompted) return {DateValue::kPrompt, {}, operand.text};
    if (written.empty()) return {};

    const auto parsed = search::ParseDate(written, style.context);
    // The field character at the end wins over a successful parse, so a field whose name reads as
    // a date stays a field. Text that is no date is taken as a field too.
    if (!parsed || written.ends_with(style.fieldCharacter)) return {DateValue::kField, {}, written};
    const Date& date = parsed->date;
    return {DateValue::kGiven, date.weekday ? NextWeekday(style.context.today, date.weekday) : date};
}

DateBound TakeBound(std::string_view& text, const DateStyle& style) {
    // Braced initializers run from left to right, so the comparison is taken off before the value.
    // The value stops at "{" to leave a second condition in the text.
    return {TakeComparison(text), TakeValue(text, "{", style)};
}

DateSpan ParseSpan(std::string_view text) {
    DateSpan span{std::string(TakeUntil(text, " "))};
    TakeBlanks(text);
    for (const DateOffset::Unit unit : {DateOffset::kMonths, DateOffset::kYears})
        if (StartsWithIgnoringCase(text, kUnitNames[unit].substr(0, 1))) span.unit = unit;
    return span;
}

}  // namespace

std::string FormatFirstDialogDate(Date date, const DateStyle& style) {
    const int thisCentury = style.context.today.year / kCentury;
    if (date.year < kCentury) date.year += thisCentury * kCentury;

    const char code = search::IsDateCode(style.code) ? ToUpper(style.code) : kFiguresCode;
    std::string text = search::FormatDate(date, code, style.context.order, style.separator);
    if (date.year / kCentury == thisCentury || (code != kFiguresCode && code != kShortYearCode)) return text;

    const bool yearLeads = code == kFiguresCode && style.context.order == header::kYearMonthDay;
    // The century goes directly before the two year digits, which stand first or last: a text
    // ending in 98 for 1998 gets 19 inserted two characters from its end.
    return text.insert(yearLeads ? 0 : text.size() - kShortYearDigits, fmt::format("{:02}", date.year / kCentury));
}

std::string FormatDateElement(const DateElement& element, const DateStyle& style) {
    if (element.span) {
        return fmt::format("{}{}{}{}{}{} {}", kDateOpening, element.field, kSpanMark,
                           FormatValue(element.first.value, style), element.first.comparison, element.span->quantity,
                           kUnitNames[element.span->unit]);
    }
    const std::string first = FormatBound(element.field, element.first, style);
    return element.second ? first + ' ' + FormatBound(element.field, *element.second, style) : first;
}

DateElement ParseDateElement(std::string_view text, const DateStyle& style) {
    DateElement element;
    if (!Take(text, kDateOpening)) return element;
    element.field = TakeUntil(text, " ");
    if (Take(text, kSpanMark)) {
        element.first.value = TakeValue(text, " ", style);
        element.first.comparison = TakeComparison(text);
        element.span = ParseSpan(text);
        return element;
    }
    element.first = TakeBound(text, style);
    TakeBlanks(text);
    if (Take(text, kDateOpening)) {
        // The second field name is dropped, because a range is about one field; FormatDateElement
        // writes the first name again.
        TakeUntil(text, " ");
        element.second = TakeBound(text, style);
    }
    return element;
}

}  // namespace query
