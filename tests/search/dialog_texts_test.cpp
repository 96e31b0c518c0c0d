/*
 * Checks the texts that the search dialogs read and write. A stored query row is parsed into an
 * element and formatted again, which must give the same row, and it is also shown as a readable
 * line. Dates, sort requests and prompts are tested in both directions, numbers and field names in
 * one. Date texts depend on a DateStyle, so the same style has to be used for writing and for
 * reading.
 */
#include <gmock/gmock.h>

#include "search/dialogs/date_element.h"
#include "search/dialogs/element_line.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/sort_keys.h"
#include "shell/settings.h"
#include "store/file/file_header.h"

using namespace query;
using search::Date;
using testing::ElementsAre;

namespace {

// A fixed day keeps short years and weekday names from depending on the clock.
constexpr Date kToday{2025, 6, 11};

// A separator of 0 writes the digits with nothing between them, as in "250105".
DateStyle Style(int order, char code, char separator = '-') { return {{order, kToday}, code, separator, '['}; }

// Sends a row through the parser and formatter of its kind. Both field kinds share one pair, and a
// row of any other kind is returned as it is.
std::string Rebuilt(const std::string& row) {
    const DateStyle style = Style(header::kMonthDayYear, 'N');
    switch (ClassifyElement(row)) {
        case ElementKind::kField:
        case ElementKind::kFieldPresence: return FormatFieldElement(ParseFieldElement(row));
        case ElementKind::kProximity: return FormatProximityElement(ParseProximityElement(row));
        case ElementKind::kNumeric: return FormatNumericElement(ParseNumericElement(row));
        case ElementKind::kDate: return FormatDateElement(ParseDateElement(row, style), style);
        default: return row;
    }
}

TEST(DialogTexts, ElementsAreShownReadablyAndRebuiltUnchanged) {
    // Each pair holds the stored row and the line shown for it. An empty "[]" in a date row is
    // shown as Today, and a count "= 0" as Nothing. Blanks at the end are part of the expected
    // text.
    const std::pair<std::string, std::string> cases[] = {
        {"Name[*", R"(Search: "Name[")"},
        {"{OR} {NOT} [annual report] ", R"({OR} {NOT} Search: "annual report")"},
        {R"(""Who?]me")", R"(Prompt: "Who?]me")"},
        {"smith {VIC Name[}", R"("smith" in Name[)"},
        {"[a b] {VIC :T] Notes[}", R"("a b" in long Notes[)"},
        {R"(""Who?][a b]" {VIC ""Which field"})", "Prompt:  in Prompt: "},
        {"{COU} Name[ = 0", "Nothing in Name[ "},
        {"{COU} Name[ > 0", "Something in Name[ "},
        {"a {VIC :5WB [b c]}", R"("a" in 5 words before "b c")"},
        {"a {VIC :1SEO b}", R"("a" in 1 sentence on either side of "b" output)"},
        {"a {VIC :0L b}", R"("a" in  line containing "b")"},
        {"a {VIC :FPO}", R"("a" in First paragraph )"},
        {"Amount[ >= 12.5", "Numeric: Amount[ >= 12.5"},
        {R"(Amount[ <  ""At most]5")", "Numeric: Amount[ <  Prompt: "},
        {"{CAL} Due[ <= Paid[", "Date: Due[ <= Paid["},
        {"{CAL} Due[ >= 01-02-25 {CAL} Due[ <  [] ", "Date: Due[ >= 01-02-25  {AND} Due[ <  Today "},
        {"{CAL} Due[ >  []  {CAL} Due[ <= \"\"To when]1 May\"", "Date: Due[ >  Today   {AND} Due[ <= Prompt: "},
        {"{CAL} Due[ {TO} []  >= 30 days", "Date: Due[ {TO} Today  >= 30 days"},
        {"{CAL} Due[ {TO} \"\"Up to\" <> 2 years", "Date: Due[ {TO} Prompt:  <> 2 years"},
    };
    for (const auto& [row, line] : cases) {
        EXPECT_EQ(FormatElementLine(row, '['), line);
        EXPECT_EQ(Rebuilt(row), row);
        // A stored row may have been cut anywhere.
        for (size_t length = 0; length < row.size(); ++length) FormatElementLine(Rebuilt(row.substr(0, length)), '[');
    }
}

TEST(DialogTexts, DatesKeepTheirCenturyAndOrder) {
    // A year of this century is cut to two digits, while 1999 and 2101 are written in full, so
    // that reading them back cannot change the century. Month names bring their own order,
    // whatever the style says. The weekday works because kToday is a Wednesday and the Monday
    // after it is 16 June.
    const struct {
        DateStyle style;
        Date date;
        std::string text;
    } cases[] = {
        {Style(header::kMonthDayYear, 'N'), {2025, 1, 5}, "01-05-25"},
        {Style(header::kDayMonthYear, 'N'), {2025, 1, 5}, "05-01-25"},
        {Style(header::kYearMonthDay, 'N', 0), {2025, 1, 5}, "250105"},
        {Style(header::kDayMonthYear, 'N', 0), {1999, 1, 5}, "05011999"},
        {Style(header::kYearMonthDay, 'N', 0), {1999, 1, 5}, "19990105"},
        {Style(header::kYearMonthDay, 'N', '/'), {1999, 1, 5}, "1999/01/05"},
        {Style(header::kMonthDayYear, '?'), {2101, 1, 5}, "01-05-2101"},
        {Style(header::kYearMonthDay, 'M'), {1999, 1, 5}, "05 JAN 1999"},
        {Style(header::kDayMonthYear, 'L'), {1995, 1, 5}, "January 5, 1995"},
        {Style(header::kMonthDayYear, 'D'), {2025, 6, 16}, "Monday"},
    };
    for (const auto& [style, date, text] : cases) {
        EXPECT_EQ(FormatFirstDialogDate(date, style), text);
        EXPECT_EQ(ParseDateElement("{CAL} Due[ =  " + text, style).first.value.date, date) << text;
    }
    // Stands outside the table because the year 7 is written as 2007 and would not be read back as
    // 7.
    EXPECT_EQ(FormatFirstDialogDate({7, 1, 5}, Style(header::kMonthDayYear, 'L')), "January 5, 2007");
}

TEST(DialogTexts, NumbersAreNormalized) {
    const NumberFormat point, comma{.decimalSeparator = ',', .thousandsSeparator = '.'};
    EXPECT_EQ(NormalizeNumber("1,234.50", point), "1234.5");
    EXPECT_EQ(NormalizeNumber("+1000", point), "1000");
    EXPECT_EQ(NormalizeNumber("0.0000001", point), "0.0000001");
    // The result is rounded to 14 significant digits.
    EXPECT_EQ(NormalizeNumber("1.23456789012345678", point), "1.2345678901235");
    EXPECT_EQ(NormalizeNumber("-1.234,50", comma), "-1234,5");
    // The point is the thousands separator in this format, so it is dropped and "-05" becomes
    // "-5", not a half.
    EXPECT_EQ(NormalizeNumber("-0.5", comma), "-5");
}

TEST(DialogTexts, SortKeysReloadAndStopAtTheLimit) {
    // A key is a pair of options and field name, and either may be empty. "Last Name[" contains a
    // blank, so it is wrapped in brackets in the request.
    const std::vector<SortKey> keys{{"DF", ""}, {"[", "Last Name["}, {"AR12", "Zip["}, {"", "City["}};
    const std::string text = FormatSortRequest(keys).text;
    EXPECT_EQ(text, "{SORT :DF  :[ [Last Name[]  :AR12 Zip[ City[}");
    EXPECT_EQ(ParseSortRequest(text), keys);

    // Ten keys of 30 letters are too long for one request. The result is marked incomplete, and
    // what was written still parses as five keys.
    const SortRequest cut = FormatSortRequest(std::vector(10, SortKey{"[", std::string(30, 'x')}));
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(ParseSortRequest(cut.text).size(), 5u);
}

TEST(DialogTexts, PromptDefaultsAndFieldNames) {
    // The last argument decides how the default is written: false puts it in brackets, true leaves
    // it open to the end of the text.
    EXPECT_EQ(FormatPromptText({"City", "New York"}, false), "City][New York]");
    EXPECT_EQ(FormatPromptText({"From", "1 May"}, true), "From]1 May");
    EXPECT_EQ(ParsePromptText("City][New York]").defaultValue, "New York");
    // The bracket standing alone after "]" has no name before it and is passed over, while
    // "City[Zip[" gives two names without a blank between them.
    EXPECT_THAT(FindFieldNames("Name[ x ] [ City[Zip[\nA[", '['), ElementsAre("Name[", "City[", "Zip[", "A["));
}

}  // namespace
