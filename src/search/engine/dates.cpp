/*
 * Reads dates out of free text, compares them, shifts them by days, months or years, and writes
 * them in several forms. ParseDate hands the text to a DateReader, which starts from the context's
 * date and overwrites the parts it finds, so whatever the text omits keeps the context's value. A
 * text that names just a weekday gives a date with weekday set, and OrderDates and DayOfWeek then
 * go by that. A day its month lacks, such as 31 February, passes the reader; the arithmetic works
 * on day counts from ToDays, where such a day runs on into the next month.
 */
#include "search/engine/dates.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <span>
#include <tuple>

#include "base/text.h"
#include "platform/system.h"
#include "search/engine/plain_text.h"
#include "store/file/file_header.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

struct Name {
    std::string_view text;
    size_t significant;  // letters that tell it from the others
};

// FindName compares just the significant letters, so "Mar" and "March" both give 3, while "Ma"
// fits neither March nor May. The position gives the number, and FormatDate indexes the table by
// month - 1.
constexpr std::array<Name, 12> kMonths{{{"January", 2},
                                        {"February", 2},
                                        {"March", 3},
                                        {"April", 2},
                                        {"May", 3},
                                        {"June", 3},
                                        {"July", 3},
                                        {"August", 2},
                                        {"September", 2},
                                        {"October", 1},
                                        {"November", 1},
                                        {"December", 1}}};
constexpr std::array<Name, 7> kWeekdays{
    {{"Sunday", 2}, {"Monday", 2}, {"Tuesday", 2}, {"Wednesday", 1}, {"Thursday", 2}, {"Friday", 2}, {"Saturday", 2}}};

constexpr int kMonthsPerYear = 12;
constexpr int kLongestMonth = 31;
constexpr int kLastYear = 9999;
constexpr size_t kFieldDigits = 2, kYearDigits = 4, kShortDateDigits = 6;
constexpr std::string_view kSeparators = " -/.,";

// From 1; 0 when the text begins with none of them.
int FindName(std::span<const Name> names, std::string_view text) {
    for (size_t i = 0; i < names.size(); ++i)
        if (StartsWithIgnoringCase(text, names[i].text.substr(0, names[i].significant))) return i + 1;
    return 0;
}

// A cursor over the text: at_ moves past each part as it is read, and parts_ counts the parts
// taken. Looking ahead is done on a copy of the reader or on a local offset, so that a failed try
// leaves at_ alone.
class DateReader {
  public:
    DateReader(std::string_view text, const DateContext& context)
        : text_(text), order_(context.order), date_(context.today) {}

    std::optional<ParsedDate> Read() {
        while (at_ < text_.size() && !IsDigit(text_[at_]) && !IsLetter(text_[at_])) ++at_;
        if (at_ == text_.size()) return std::nullopt;
        if (const int weekday = FindName(kWeekdays, text_.substr(at_))) {
            at_ = SkipLetters(at_);
            // In "Monday, 6 March 1995" it is the date that counts.
            if (const auto rest = DateReader(*this).ReadBehindWeekday()) return rest;
            // Year, month and day stay those of the context; it is the weekday that tells
            // OrderDates how to compare.
            date_.weekday = weekday;
            return ParsedDate{date_, at_};
        }
        return ReadDate();
    }

  private:
    // Runs on a copy, so a failed try leaves Read at the end of the weekday. One part is not
    // enough: "Monday 6" stays a weekday, while "Monday, 6 March" has two and becomes a date.
    std::optional<ParsedDate> ReadBehindWeekday() {
        at_ = SkipSeparators(at_);
        const auto parsed = ReadDate();
        return parts_ > 1 ? parsed : std::nullopt;
    }

    std::optional<ParsedDate> ReadDate() {
        if (IsDigit(CharAt(text_, at_))) ReadFromNumber();
        else if (ReadMonthName()) ReadBehindMonthName();
        else return std::nullopt;
        // Day 31 passes in any month and the year is not checked here; a day 45 or a month 13
        // gives no date at all.
        const bool possible =
            date_.month >= 1 && date_.month <= kMonthsPerYear && date_.day >= 1 && date_.day <= kLongestMonth;
        return possible ? std::optional(ParsedDate{date_, at_}) : std::nullopt;
    }

    void ReadBehindMonthName() {
        if (!MoreDigits()) return;
        // In "March 1995" the four digits are the year and the day stays the context's; in "March
        // 6, 1995" the day comes first.
        if (CountDigits() == kYearDigits) return ReadYear();
        date_.day = ReadField();
        if (MoreDigits()) ReadYear();
    }

    void ReadFromNumber() {
        if (YearComesFirst()) return ReadYearFirst();
        date_.day = ReadField();
        if (!ReadMonthName()) {
            // A lone number is a day of the context's month and year, and it must not reach the
            // swap below.
            if (!MoreDigits()) return;
            date_.month = ReadField();
            // The first number was taken as the day: with the month first, "3/6/95" has day 3 and
            // month 6 until the swap makes it 6 March.
            if (order_ != header::kDayMonthYear) std::swap(date_.month, date_.day);
        }
        if (MoreDigits()) ReadYear();
    }

    // Four digits can only be a year, and a small number before a month's name only a day.
    bool YearComesFirst() const {
        if (CountDigits() == kYearDigits && Contains(kSeparators, CharAt(text_, at_ + kYearDigits))) return true;
        if (order_ != header::kYearMonthDay) return false;
        // Tried on a copy, for the caller still has to read these digits. With the year first, "6
        // March" is a day and a month, but "95 March 6" begins with a year, 95 being more than 31.
        DateReader trial = *this;
        return trial.ReadField() > kLongestMonth || !trial.ReadMonthName();
    }

    void ReadYearFirst() {
        // Six digits in a row hold a two-digit year: "950306" gives 95, then 03 and 06. Taking
        // four would make 9503 the year.
        ReadYear(CountDigits() == kShortDateDigits ? kFieldDigits : kYearDigits);
        if (!ReadMonthName()) {
            if (!MoreDigits()) return;
            date_.month = ReadField();
        }
        if (MoreDigits()) date_.day = ReadField();
    }

    int ReadField() {
        ++parts_;
        return ReadDigits(text_, at_, kFieldDigits);
    }

    // The digits replace the last ones of this year.
    void ReadYear(size_t maxDigits = kYearDigits) {
        int scale = 1;
        for (size_t i = std::min(CountDigits(), maxDigits); i > 0; --i) scale *= 10;
        // With 1995 as the context's year, "03" makes scale 100 and gives 1900 + 3 = 1903; "7"
        // gives 1997, and four digits replace the whole year. The digits are counted before
        // ReadDigits moves at_.
        date_.year = date_.year / scale * scale + ReadDigits(text_, at_, maxDigits);
        ++parts_;
    }

    bool ReadMonthName() {
        // at_ is set only once a name is found, so that the caller can go on to try a number from
        // the same place. The ending of "6th March" is passed only behind a part already read.
        size_t at = at_;
        for (const std::string_view ordinal : {"st", "nd", "rd", "th"})
            if (parts_ > 0 && StartsWithIgnoringCase(text_.substr(at_), ordinal)) at += ordinal.size();
        at = SkipSeparators(at);
        const int month = FindName(kMonths, text_.substr(at));
        if (month == 0) return false;
        date_.month = month;
        at_ = SkipLetters(at);
        ++parts_;
        return true;
    }

    // Moves on to the next digit, unless a word that does not begin with one comes first.
    bool MoreDigits() {
        // From behind the 6 in "6, 1995" this passes the comma and the blank and stops on the 1.
        // In "6 apples 3" it meets the word, and at_ stays put, so the date's length ends at the
        // 6.
        size_t at = at_;
        while (at < text_.size() && !IsDigit(text_[at]) && !IsSpace(text_[at])) ++at;
        at = SkipBlanksInLine(text_, at);
        if (!IsDigit(CharAt(text_, at))) return false;
        at_ = at;
        return true;
    }

    size_t CountDigits() const {
        size_t end = at_;
        while (IsDigit(CharAt(text_, end))) ++end;
        return end - at_;
    }

    size_t SkipLetters(size_t at) const {
        while (IsLetter(CharAt(text_, at))) ++at;
        return at;
    }

    // When nothing but separators is left, npos becomes the text's size, which substr still
    // accepts.
    size_t SkipSeparators(size_t at) const { return std::min(text_.find_first_not_of(kSeparators, at), text_.size()); }

    std::string_view text_;
    int order_;
    Date date_;
    size_t at_ = 0;
    int parts_ = 0;
};

// The month must be 1 to 12. The day is added to the first of the month, so 31 February 1995
// becomes 1 February + 30 days = 3 March.
std::chrono::sys_days ToDays(const Date& date) {
    return std::chrono::sys_days(std::chrono::year(date.year) / date.month / 1) + std::chrono::days(date.day - 1);
}

// Keeps the result between 1 January 0 and 1 January 10000, however large the offset was. The
// weekday of the result is 0.
Date FromDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day date(std::clamp(days, ToDays({0, 1, 1}), ToDays({kLastYear + 1, 1, 1})));
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

// 6 March 1995 with the day first and '/' gives "06/03/95"; a separator of 0 gives "060395".
std::string FormatInFigures(const Date& date, int order, char separator) {
    const int year = date.year % 100;
    std::array fields{date.month, date.day, year};
    if (order == header::kDayMonthYear) fields = {date.day, date.month, year};
    if (order == header::kYearMonthDay) fields = {year, date.month, date.day};
    return fmt::format("{:02}", fmt::join(fields, std::string_view(&separator, separator ? 1 : 0)));
}

}  // namespace

std::optional<ParsedDate> ParseDate(std::string_view text, const DateContext& context) {
    return DateReader(text, context).Read();
}

std::strong_ordering OrderDates(const Date& a, const Date& b) {
    if (a.weekday || b.weekday) return DayOfWeek(a) <=> DayOfWeek(b);
    // The fields are compared as they stand, without carrying a day that the month lacks.
    return std::tie(a.year, a.month, a.day) <=> std::tie(b.year, b.month, b.day);
}

int DayOfWeek(const Date& date) {
    // c_encoding counts Sunday as 0, so 6 March 1995, a Monday, gives 2.
    return date.weekday ? date.weekday : std::chrono::weekday(ToDays(date)).c_encoding() + 1;
}

// Ignores weekday: a date that names only a weekday counts as the day its other fields hold.
int DateDifference(const Date& later, const Date& earlier) { return (ToDays(later) - ToDays(earlier)).count(); }

Date ApplyDateOffset(Date date, DateOffset offset) {
    if (offset.unit == DateOffset::kDays) return FromDays(ToDays(date) + std::chrono::days(offset.amount));
    // 64 bits, because a large number of years times 12 would overflow an int.
    const int64_t step = offset.unit == DateOffset::kYears ? kMonthsPerYear : 1;
    // Months are counted from 0 so that December stays in its year: 1995 * 12 + 11 divides back
    // into 1995 and month 12.
    const int64_t months = std::clamp<int64_t>(date.year * kMonthsPerYear + date.month - 1 + offset.amount * step, 0,
                                               (kLastYear + 1) * kMonthsPerYear);
    date.year = months / kMonthsPerYear;
    date.month = months % kMonthsPerYear + 1;
    // 31 January 1995 plus a month is first 31 February, which the day count turns into 3 March.
    // 31 March less a month is returned as 31 February.
    return offset.amount > 0 ? FromDays(ToDays(date)) : date;
}

std::string FormatDate(const Date& date, char code, int order, char separator) {
    const auto abbreviated = [](std::string_view name) { return ToUpper(name.substr(0, 3)); };
    // Both names are looked up whatever the code, so the month must be 1 to 12 even for a letter
    // that has no form.
    const std::string_view month = kMonths[date.month - 1].text;
    const std::string_view weekday = kWeekdays[DayOfWeek(date) - 1].text;
    switch (FoldChar(code)) {
        case 'N': return FormatInFigures(date, order, separator);
        case 'D': return std::string(weekday);
        case 'C': return abbreviated(weekday);
        case 'E': return fmt::format("{} {} {}", date.day, month, date.year);
        case 'M': return fmt::format("{:02} {} {:02}", date.day, abbreviated(month), date.year % 100);
        case 'L': return fmt::format("{} {}, {}", month, date.day, date.year);
        case 'S': return fmt::format("{} {:02}, {}", abbreviated(month), date.day, date.year);
        default: return {};
    }
}

// Asks FormatDate itself, so a form added there is recognized here without a second list.
bool IsDateCode(char code) { return !FormatDate(Today(), code, header::kMonthDayYear, 0).empty(); }

Date Today() {
    const DateTime now = LocalTime();
    return {now.year, now.month, now.day};
}

}  // namespace search
