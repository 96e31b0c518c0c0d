/*
 * Checks how text becomes dates, times and numbers, how such values are written back, and how
 * terms and field values are found in a record. Many tests walk a table of inputs and expected
 * results through one function. Two add random texts from a fixed seed and compare the function
 * with a plainer way to the same answer. Number formats are passed in, except to GroupThousands,
 * which reads the global numberFormat.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <charconv>
#include <random>

#include "base/scoped.h"
#include "search/engine/dates.h"
#include "search/engine/money.h"
#include "search/engine/numbers.h"
#include "search/engine/plain_text.h"
#include "search/engine/term.h"
#include "store/file/file_header.h"

using namespace search;

namespace {

// Prints the fields as they are and does not check that the day exists, so day 31 of February 2023
// shows as "20230231".
std::string Digits(const Date& date) { return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day); }

TEST(Dates, AreReadInTheFilesOrder) {
    using namespace header;
    // The reference date in the loop is 15 June 2026. Text without a year comes out in 2026, and
    // "95" as 2095, while a year in four digits is kept. A month's name alone, or with a year,
    // yields day 15. The order decides among bare numbers: "3/4/95" is March 4 or April 3.
    const struct {
        int order;
        std::string_view text, expected;
    } cases[] = {{kMonthDayYear, "3/4/95", "20950304"},
                 {kDayMonthYear, "3/4/95", "20950403"},
                 {kYearMonthDay, "95.3.4", "20950304"},
                 {kYearMonthDay, "950304", "20950304"},
                 {kYearMonthDay, "19950304", "19950304"},
                 {kDayMonthYear, "040395", "20950304"},
                 {kYearMonthDay, "4 March 1995", "19950304"},
                 {kMonthDayYear, "1995-03-04", "19950304"},
                 {kMonthDayYear, "4th Mar 1995", "19950304"},
                 {kDayMonthYear, "Sat, March 4, 1995", "19950304"},
                 {kMonthDayYear, "Marc", "20260315"},
                 {kMonthDayYear, "May 1995", "19950515"},
                 {kMonthDayYear, "3-4 at 10", "20260304"},
                 {kMonthDayYear, "MA 4", ""},
                 {kMonthDayYear, " - ", ""},
                 {kMonthDayYear, "13/45/99", ""}};
    for (const auto& [order, text, expected] : cases) {
        const auto parsed = ParseDate(text, {order, {2026, 6, 15}});
        // A refused text becomes "", so rows with an empty expectation demand that no date is
        // returned at all: "MA" could begin March or May, and 13/45/99 has no month 13.
        EXPECT_EQ(parsed ? Digits(parsed->date) : "", expected) << text;
    }
}

TEST(Dates, CountLeapDays) {
    // January 31 plus one month is day 31 of February, and the 3 days beyond the 28 of 2023 run on
    // into March.
    EXPECT_EQ(Digits(ApplyDateOffset({2023, 1, 31}, {1, DateOffset::kMonths})), "20230303");
    EXPECT_EQ(Digits(ApplyDateOffset({2024, 1, 31}, {30})), "20240301");
    EXPECT_EQ(Digits(ApplyDateOffset({2024, 3, 31}, {-13, DateOffset::kMonths})), "20230231");
    EXPECT_GT(ApplyDateOffset({2024, 1, 1}, {INT32_MAX, DateOffset::kYears}).year, 9999);
    EXPECT_EQ(DateDifference({2001, 1, 1}, {2000, 1, 1}), 366);
}

TEST(Dates, AreWrittenInEachForm) {
    const std::pair<char, std::string_view> forms[] = {
        {'N', "09.03.95"},  {'D', "Thursday"},     {'C', "THU"},           {'E', "9 March 1995"},
        {'M', "09 MAR 95"}, {'S', "MAR 09, 1995"}, {'L', "March 9, 1995"}, {'X', ""}};
    for (const auto& [code, expected] : forms)
        EXPECT_EQ(FormatDate({1995, 3, 9}, code, header::kDayMonthYear, '.'), expected);
    // A separator of 0 means none, so the two-digit parts stand side by side.
    EXPECT_EQ(FormatDate({2005, 3, 9}, 'N', header::kYearMonthDay, 0), "050309");
}

TEST(Numbers, FollowTheUsersFormat) {
    // "Nancy" and "inf" must give 0, although std::from_chars would take "nan" and "inf" for
    // numbers.
    const std::pair<std::string_view, double> cases[] = {{"$1,234.5", 1234.5}, {"-$5", -5},  {"$-5", -5}, {".5", .5},
                                                         {"2e3x", 2000},       {"Nancy", 0}, {"inf", 0},  {"", 0}};
    for (const auto& [word, expected] : cases) EXPECT_EQ(ParseFieldNumber(word, {}), expected) << word;
    EXPECT_EQ(ParseTime("12:15 am"), 0.25);
    EXPECT_EQ(ParseTime("1:30pm"), 13.5);

    const ScopedValue german(numberFormat, NumberFormat{" DM", false, ',', '.'});
    EXPECT_EQ(ParseFieldNumber("1.234,5", numberFormat), 1234.5);
    EXPECT_EQ(GroupThousands("-1234567.50", true), "-1.234.567,50 DM");
    EXPECT_EQ(GroupThousands("-123", false), "-123");
}

// Amounts of a few digits are read by a short way; it must give the very double that the long way gives.
TEST(Numbers, AreReadToTheNearestDouble) {
    // The lengths lie around 15 digits, up to which a double holds each whole number exactly. The
    // rows with "/" and ":" use the characters just before "0" and just after "9" in ASCII, which
    // a digit test one off at either end would let through.
    std::vector<std::string> words = {"0",     "0.1",   "5.",       "123456789012345",     "1234567890123456",
                                      "0.3e1", "1.2.3", "12E",      "999999999999999.",    "0.000000000000001",
                                      "7,1",   "4-2",   "2408.31x", "00000000000000012.5", "12/5",
                                      "9:30",  ":5",    "0/"};
    const NumberFormat german{" DM", false, ',', '.'};
    std::mt19937 random(1995);
    for (int n = 0; n < 20'000; ++n) {
        std::string word(std::uniform_int_distribution(1, 18)(random), '0');
        for (char& c : word) c = char('0' + random() % 10);
        word.insert(random() % (word.size() + 1), 1, '.');
        words.push_back(word);
    }
    for (const std::string& word : words) {
        std::string plain = word;
        std::erase(plain, ',');
        // Stays 0 where from_chars finds no number, as in ":5", and that is also what
        // ParseFieldNumber must give.
        double expected = 0;
        std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        EXPECT_EQ(ParseFieldNumber(word, {}), expected) << word;
        EXPECT_EQ(ParseFieldNumber("-" + word, {}), 0 - expected) << word;
        std::ranges::replace(plain, '.', ',');
        EXPECT_EQ(ParseFieldNumber(plain, german), expected) << plain;
    }
    // Even a digit may be taken for the currency symbol, or for a separator.
    EXPECT_EQ(ParseFieldNumber("95", NumberFormat{" 9"}), 5);
    // The "," is dropped and the "1" is the decimal point, so "2,15" is 2.5. In the next line "1"
    // is the separator that is dropped.
    EXPECT_EQ(ParseFieldNumber("2,15", NumberFormat{"$", true, '1', ','}), 2.5);
    EXPECT_EQ(ParseFieldNumber("21.5", NumberFormat{"$", true, '.', '1'}), 2.5);
}

TEST(Terms, AreFoundAmongBlankCodes) {
    // The count of 97 blanks looks like an "a".
    const std::string_view record =
        "x\x1B"
        "ab\x03"
        "ab c";
    // 0x1B and the byte behind it stand for a run of blanks, so the "a" at 2 is a count and no
    // letter, and the first "ab" is at 5. The "b" at 3 follows blanks and is a whole word; the one
    // at 6 has an "a" before it and is not found.
    EXPECT_EQ(FindTermInRecord({.text = "ab"}, record, 0), (Extent{5, 7}));
    EXPECT_EQ(FindTermInRecord({.text = "b"}, record, 1), (Extent{3, 4}));
    EXPECT_EQ(FindTermInRecord({.text = "b"}, record, 4), std::nullopt);
}

// A field's value ends at its "]" or its line's end, which are looked for a block of bytes at a time.
TEST(PlainText, ValuesEndAtTheFieldOrTheLine) {
    const std::string line(1, kLineEnd), longValue(40, '7');
    // The offset is that just behind the "[": 7 for "Amount[", 5 for "Name[". In the fourth row an
    // empty field must not borrow the value of the next line.
    const struct {
        std::string text;
        size_t at;
        FieldMode mode;
        std::string expected;
    } cases[] = {
        {"Amount[ 2408.31" + line + "body of the document, long enough for two blocks", 7, FieldMode::kField,
         "2408.31"},
        {"Amount[ 12 ] City[ Boston]", 7, FieldMode::kField, "12"},
        {"Amount[ 5", 7, FieldMode::kField, "5"},
        {"Amount[" + line + "Amount[ 9" + line, 7, FieldMode::kField, ""},
        {"Amount[" + longValue + " rest of a long line]", 7, FieldMode::kField, longValue + " rest of a long line"},
        {"Amount[" + longValue + line + "]", 7, FieldMode::kGlued, longValue},
        {"Name[ Ann Lee ] and a good deal more text behind it", 5, FieldMode::kNextWord, "Ann"},
    };
    for (const auto& [text, at, mode, expected] : cases)
        EXPECT_EQ(TermValueStart(text, at, mode).In(text), expected) << text;

    const std::string alphabet = "a ][" + line;
    std::mt19937 random(1995);
    for (int n = 0; n < 5'000; ++n) {
        std::string text(random() % 80, 'a');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const size_t from = random() % (text.size() + 1);
        // When no end character follows, find_first_of returns npos, and the minimum turns it into
        // the text's length.
        const size_t end = std::min(text.find_first_of("]" + line, from), text.size());
        EXPECT_EQ(FindPhraseEnd(text, from), end) << text << " " << from;
    }
}

// Knowing that the text begins without blank codes, however far, changes nothing in its plain form.
TEST(PlainText, IsTheSameWhateverPartIsKnownToHoldNoCode) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"no codes at all, but more than a block of them", "no codes at all, but more than a block of them"},
        {"two\2blanks and\33\5five", "two  blanks and     five"},
        {"\3lead", "   lead"},
    };
    for (const auto& [record, plain] : cases) {
        const size_t firstCode = std::ranges::find_if(record, [](char c) { return c < kLineEnd; }) - record.begin();
        for (size_t known = 0; known <= firstCode; ++known) {
            std::string text = "kept ";
            ExpandRecordText(text, record, known);
            EXPECT_EQ(text, "kept " + std::string(plain)) << record << " " << known;
        }
    }
}

}  // namespace
