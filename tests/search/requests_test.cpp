/*
 * Runs requests against small files and compares the documents found, the lines written or the
 * error shown with what is expected. Most tests are tables of Case rows that ExpectMatches or
 * ExpectResults goes through on the documents of kPeople; tests that need other text open their
 * own file. The random and the export tests leave out the windows and call the engine directly:
 * PrepareRequest, then StartDocumentScan, then NextMatchingDocument until it has no more. Tests of
 * bad requests also compare the stored documents with the originals.
 */
#include <fmt/format.h>

#include <random>

#include "base/charset.h"
#include "base/text.h"
#include "search/engine/output_area.h"
#include "search/engine/parsed_request.h"
#include "search/engine/request.h"
#include "search/engine/scan.h"
#include "search/engine/today.h"
#include "store/lines/line_store.h"
#include "support/searched_file.h"

namespace {

// The expected results below rest on the details here. Bob has two amounts, 30 and 12, Cy has
// none, and Di has two due dates and an empty Note[. The dates are written in several ways. A "|"
// in Bob's text comes back from the store as a line break, which Unchanged allows for.
const Texts kPeople = {
    "Ann Smith\nCity[ Boston ]  State[ MA ]\nAmount[ $1,200.50 ]\nQty[ 2 ]\nDue[ 02-28-2024 ]\nPaid[ 1 March 2024 ]\n"
    "The annual report is late. The budget (draft) was cut! Nobody minds.",
    "Bob Smithson\nCity[ New York ]  State[ NY ]\nAmount[ 30 ]\nQty[ 0 ]\nDue[ Jan 5, 2023 ]\nPaid[ ]\n"
    "His annual|report names a      budget for Boston.|Amount[ 12 ]",
    "Cy O'Neil\nCity[ Boston ]  State[ MA ]\nQty[ 10 ]\nStart[ 10:00 pm ] End[ 1:30 ]\n"
    "An annual\n\nreport; then the annual report of cats, a cat and 3.5 cut-offs.",
    "Di smith\nCity[Albany]  State[NY]\nAmount[7]\nQty[1]\nDue[ 12/25/2023 ]\nDue[ 12/25/2030 ]\nNote[ ]\nbobcat",
};

struct Case {
    std::string_view request, expected;
};

class Requests : public SearchedFile {
  protected:
    void SetUp() override { Open(kPeople); }

    // `expected` holds the first words of the documents in the order they are delivered. An empty
    // one stands for the box that reports no matches, which has to be answered before the next
    // request.
    void ExpectMatches(std::initializer_list<Case> cases) {
        for (const auto& [request, expected] : cases) {
            if (expected.empty()) Search(request, "expect box \"No matches found\"\npress 1");
            else EXPECT_EQ(Matches(request), expected) << request;
        }
    }

    void ExpectResults(std::initializer_list<Case> cases) {
        for (const auto& [request, expected] : cases) EXPECT_EQ(Results(request), expected) << request;
    }

    static Texts Unchanged() {
        Texts texts;
        for (const std::string& text : kPeople) texts.push_back(ReplaceAll(text, "|", "\n"));
        return texts;
    }
};

TEST_F(Requests, FindWordsWildcardsAndPhrases) {
    // "3" does not find the 3.5 in Cy's text, as a number with a point is one word. A phrase may
    // run over a line break, as Bob's "annual report" does, or over several blanks, as his "a
    // budget" does, but not over an empty line: Cy's "An annual" and "report" are parted by one,
    // so "[an annual report]" finds nothing.
    ExpectMatches({{"smith", "Ann Di"},
                   {"{CASE} Smith", "Ann"},
                   {"smith*", "Ann Bob Di"},
                   {"*cat", "Cy Di"},
                   {"*obc*", "Di"},
                   {"c?t", "Ann Cy"},
                   {"??b", "Bob"},
                   {"draft", "Ann"},
                   {"Albany", "Di"},
                   {"3.5", "Cy"},
                   {"3", ""},
                   {"*", "Ann Bob Cy Di"},
                   {"[annual report]", "Ann Bob Cy"},
                   {"[an annual report]", ""},
                   {"[a budget]", "Bob"},
                   {"[ann* rep?rt is]", "Ann"},
                   {"[bobcat]", "Di"}});
}

TEST_F(Requests, CombineTerms) {
    // {AND} binds more tightly than {OR}: "late {OR} cats {AND} NY {OR} Bob" finds Ann by "late"
    // alone, though she is not in NY. Distances count words: after "annual report" the budget is
    // Bob's third word (names, a, budget) and Ann's fourth (is, late, The, budget), so :3WA finds
    // Bob and :4WA both.
    ExpectMatches({{"Boston budget", "Ann Bob"},
                   {"Albany {OR} late", "Ann Di"},
                   {"Boston {AND} {NOT} budget", "Cy"},
                   {"{NOT} Boston", "Di"},
                   {"late {AND} Boston {OR} bobcat {AND} NY", "Ann Di"},
                   {"NY late {OR} bobcat", "Di"},
                   {"late {OR} cats {AND} NY {OR} Bob", "Ann Bob"},
                   {"{OPT} nowhere late", "Ann"},
                   {"Boston {IN} City[", "Ann Cy"},
                   {"{NOT} Boston {IN} City[", "Bob Di"},
                   {"[New York] {VIC City[}", "Bob"},
                   {"budget {VIC :3WA [annual report]}", "Bob"},
                   {"budget {VIC :4WA [annual report]}", "Ann Bob"},
                   {"late {VIC :2WB budget}", "Ann"},
                   {"late {VIC :0SE budget} {OR} bobcat", "Di"},
                   {"Smith* {VIC :FL}", "Ann Bob Di"}});
}

// NOT in front of the word, or behind IN, turns the test round, so that a document without the field passes as with
// VIC. NOT in front of IN asks for the word in the document but not in the field.
TEST_F(SearchedFile, NegateWordInField) {
    // One document for each situation: the word in the field, the word elsewhere beside the field,
    // the field without the word, the word without the field, and neither. Di has Boston but no
    // City[, so the forms with {NOT} in front of {IN} leave her out.
    Open({"Ann\nCity[ Boston ]", "Bob\nCity[ Albany ] Boston", "Cy\nCity[ Albany ]", "Di\nBoston", "Ed\nnothing"});
    for (const auto& [request, expected] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"Boston {IN} City[", "Ann"},
             {"{NOT} Boston {IN} City[", "Bob Cy Di Ed"},
             {"{NOT} Boston {VIC City[}", "Bob Cy Di Ed"},
             {"Boston {IN NOT} City[", "Bob Cy Di Ed"},
             {"{NOT} Boston {NOT IN} City[", "Bob Cy Di Ed"},
             {"Boston {NOT IN} City[", "Bob"},
             {"Boston {NOT} {IN} City[", "Bob"}})
        EXPECT_EQ(Matches(request), expected) << request;
}

// Text pasted from a word processor keeps words such as these together with a no-break space, written "_" here, which
// parts the words of a phrase as a blank does.
TEST_F(SearchedFile, NoBreakSpacesPartTheWordsOfAPhrase) {
    // Cy has two no-break spaces in a row, Ed one before a line break and Fay one before an empty
    // line. Fay is never found, because a phrase does not run over an empty line.
    Texts documents{"Ann New_York",  "Bob in_New_York_City", "Cy Newark__York", "Di New York",
                    "Ed New_\nYork", "Fay New_\n\nYork",     "Gus New_Yorker"};
    // A0 is the no-break space in the single-byte character set of the file.
    for (std::string& text : documents) std::ranges::replace(text, '_', '\xA0');
    Open(documents);
    const Case cases[] = {{"[new york]", "Ann Bob Di Ed"},
                          {"[york city]", "Bob"},
                          {"[in new york city]", "Bob"},
                          {"[new* york]", "Ann Bob Cy Di Ed"},
                          {"[new york*]", "Ann Bob Di Ed Gus"}};
    for (const auto& [request, expected] : cases) EXPECT_EQ(Matches(request), expected) << request;
}

TEST_F(Requests, CompareNumbers) {
    // A field with several values counts as their sum, so Bob's 30 and 12 equal 42, unless a word
    // such as {FIR}, {ANY} or {MIN} picks among them. Two comparisons in a row must both hold:
    // Qty[ <> 0 < 10 leaves out Bob's 0 and Cy's 10. Ann's 1,200.50 times 2 is exactly 2401, which
    // >= lets through. Cy has no amount and fails any comparison with it, except under {OPT},
    // where his 10 is greater than the missing value. 1e-999 is too small for a double but is
    // accepted.
    ExpectMatches({{"Amount[ > 1,200", "Ann"},
                   {"Amount[ = 42", "Bob"},
                   {"{FIR} Amount[ =< 30", "Bob Di"},
                   {"{ANY} Amount[ = 12", "Bob"},
                   {"12 = {ANY} Amount[", "Bob"},
                   {"{MIN} Amount[ < 13", "Bob Di"},
                   {"Qty[ <> 0 < 10", "Ann Di"},
                   {"Amount[ * Qty[ >= 2401", "Ann"},
                   {"Qty[ > Amount[", ""},
                   {"Qty[ > {OPT} Amount[", "Cy"},
                   {"Amount[ > 1000 {OR} cats", "Ann Cy"},
                   {"{COU} Note[ = 0", "Di"},
                   {"{COU} City[ > 1", "Bob"},
                   {"{TIME} Start[ > 21:59", "Cy"},
                   {"Amount[ > 1e-999", "Ann Bob Di"},
                   {"Amount[ < 99999999999999999999999", "Ann Bob Di"}});
}

TEST_F(Requests, CompareDates) {
    // 28 February 2024 was a Wednesday in a leap year, so two days later it is 1 March, Ann's
    // Paid[ date. Di's second due date, in 2030, counts under {ANY}; without it she is not found
    // from 2024 on, as her first is from 2023. Bob's empty Paid[ matches no comparison.
    ExpectMatches({{"{CAL} Due[ >= 1-1-2024", "Ann"},
                   {"{CAL} {ANY} Due[ > 1 January 2024", "Ann Di"},
                   {"{CAL} Due[ < March 1, 2024 NY", "Bob"},
                   {"{FIR} {CAL} Due[ > 1/1/23 {CAL} Due[ < 12/31/23", "Bob Di"},
                   {"{CAL} Paid[ <= []", "Ann"},
                   {"{CAL} Due[ = Wednesday", "Ann"},
                   {"{CAL} Due[ + 2 days = Paid[", "Ann"},
                   {"{CAL} Due[ {TO} Paid[ = 2 days", "Ann"},
                   {"{CAL} Due[ {TO} 3-1-2024 > 1 years", "Bob"}});
}

TEST_F(Requests, Sort) {
    // Documents with equal keys keep their order in the file, as Ann and Cy do under Boston,
    // unless a further key such as :DF turns them round. The R keys compare numbers, so 10 comes
    // after 2. A :C key leaves out documents without a date in the field: Cy has no Due[, and for
    // Paid[ Ann alone remains.
    ExpectMatches({{"{SORT City[}", "Di Ann Cy Bob"},
                   {"{SORT :D[ State[ :R9 Qty[}", "Bob Di Ann Cy"},
                   {"{SORT :DR9 Qty[}", "Cy Ann Di Bob"},
                   {"{SORT :L City[ :DF }", "Di Cy Ann Bob"},
                   {"{SORT :C Due[}", "Bob Di Ann"},
                   {"{SORT :C Paid[}", "Ann"},
                   {"Boston {SORT :DF} budget", "Bob Ann"},
                   {"{SOMETHING City[}", "Di Ann Cy Bob"}});
    // The numbers follow the sorted order, quantities 0, 1, 2 and 10, and not the order in the
    // file.
    ExpectResults({{"{SORT :R4 Qty[} {NUM} State[", "1 NY\n2 NY\n3 MA\n4 MA\n"}});
}

// A key that is upper-cased sorts as it always has, though a search that ignores case pairs more letters.
TEST_F(SearchedFile, UpperCasedSortKeysKeepTheirOrder) {
    Open({FromUtf8("ÿa"), FromUtf8("ña"), "pa", FromUtf8("œa"), FromUtf8("Œb")});
    // Were œ upper-cased to Œ, "œa" would come before "Œb". It comes after, so the sort keeps the
    // two letters apart.
    EXPECT_EQ(ToUtf8(Matches("{SORT :UF }")), "pa Œb œa ña ÿa");
}

TEST_F(Requests, WriteFieldsAndArithmetic) {
    ExpectResults({{"City[ Qty[", "Boston 2\nNew York 0\nBoston 10\nAlbany 1\n"},
                   {"{NAM} Bob Amount[", "Amount[ 30 ]\nAmount[ 12 ]\n"},
                   {"{SKI 1} MA Qty[", "2\n\n10\n\n"},
                   {"{AVG} Amount[", "$1,200.50\n21.00\n7\n"},
                   {"Amount[ * Qty[ + 1", "2,402.00\n1.00\n8.00\n"},
                   {"4 \\ 10", "2.50\n"},
                   {"2e13 + 0", "2.000000e+13\n"},
                   {"{TIME} End[ - Start[", "3.50\n"},
                   {"{CAL} Due[ {TO} Paid[ * 24", "48.00\n"},
                   {"Ann {'Dear ' SHOW :FW SPA 0 \",\" ROW+2 COL 8 SHOW City[}", "Dear Ann,\n\n\tBoston\n"},
                   {"{SHOW :FW COL 20 NEXT SHOW :FW}", "Ann \tBob\nCy \tDi\n"},
                   {"{FIE :} {SHOW :[ 10:}", "00 pm\n"}});
    // The result changes with the day of the run, so it is compared with the program's own
    // formatting of today.
    EXPECT_EQ(Results("{DATE :L}"), FormatTodayDate('L') + "\n");
    EXPECT_EQ(Results("{LIN =} Di Qty["), "1\n" + std::string(72, '=') + "\n");
    // Without a character of its own the rule is drawn with C4, at the same width of 72.
    EXPECT_EQ(Results("{LINE} Di Qty["), "1\n" + std::string(72, '\xC4') + "\n");
}

TEST_F(Requests, CountAndTotal) {
    // "annual" is once in Ann, once in Bob and twice in Cy: 4 times in 3 documents. The phrase
    // comes to 3, because an empty line splits one of Cy's. The amounts are four values, 1,249.50
    // / 4 being 312.375, shown as 312.38. A grand total is rounded from the full sum: 1249.5 gives
    // 1250, where the rounded parts 7, 1200 and 42 would add up to 1249.
    ExpectResults({{"{OCCURS annual}", "\"annual\" occurs 4 times\n"},
                   {"{OCCURS :D annual} {OCCURS [annual report]}",
                    "\"annual\" occurs in 3 documents\n\"annual report\" occurs 3 times\n"},
                   {"{OCCURS nowhere}", "\"nowhere\" occurs 0 times\n"},
                   {"Amount[::", "\"Amount[\" 1,249.50 / 4 -> 312.38\n"},
                   {"Qty[:", "2\n0\n10\n\"Qty[\" 12.00 / 3 -> 4.00\n"},
                   {"{TALLY}", "4\n"},
                   {"Qty[ > 1 {TALLY}", "2\n"},
                   {"Boston {TOTAL :D Amount[}", "$1,242.50\n"},
                   {"{TOTAL :0 Qty[ TALLY}", "13 4\n"},
                   {"{SORT State[} {BREAK State[ TOTAL :0 Qty[ TALLY}", "MA 12 2\nNY 1 2\n13 4\n"},
                   {"{SORT State[} {TALLY BREAK :S State[}", "2 MA\n\n2 NY\n4\n"},
                   {"{SORT City[} {TOTAL :0 Amount[ BREAK :F}", "7 Di\n1200 Ann\n42 Bob\n1250\n"},
                   {"{SORT State[ City[} {BREAK 2 State[ BREAK City[ FOOT 2 'all' TALLY}",
                    "MA Boston 2\nMA all 2\nNY Albany 1\nNY New York 1\nNY all 2\n4\n"},
                   {"{SORT State[} {BREAK State[ SHOW :FW JUS 30 TOTAL :0 Qty[ COL 4 FOOT 'sum' DET}",
                    "MA Ann \t2\nCy \t10\n\tsum \t12\nNY Bob \t0\nDi \t1\n\tsum \t1\n\t13\n"}});
}

// Each document starts afresh: a later one gets nothing of what an earlier one wrote, chose or counted, whether that
// one matched or not.
TEST_F(Requests, KeepNothingFromOneDocumentToTheNext) {
    // Bob is the one to watch, with amounts of 30 and 12: his largest passes > 20, his smallest
    // does not, and his count is 2. Cy has no amount and must not pass on the value of the
    // document before him.
    ExpectMatches({{"{MAX} Amount[ > 20", "Ann Bob"},
                   {"{MIN} Amount[ > 20 {OR} Albany", "Ann Di"},
                   {"{COU} Amount[ = 1", "Ann Di"},
                   {"Amount[ > 40 {OR} Boston", "Ann Bob Cy"},
                   {"Amount[ > 20 {NOT} Albany", "Ann Bob"},
                   {"late {OR} cats {AND} Amount[ > 5", "Ann"}});
    // A request is worked through from left to right, so the place of a condition matters.
    // "Amount[ > 100 City[" writes Ann's city alone, but "City[ Amount[ > 100" has written every
    // city before the condition fails. In the same way a {BREAK} with a tally behind the condition
    // counts 2 documents, and one in front of it counts all 4.
    ExpectResults({{"Amount[ > 100 City[", "Boston\n"},
                   {"City[ Amount[ > 100", "Boston\nNew York\nBoston\nAlbany\n"},
                   {"Amount[: > 20 Qty[", "$1,200.50 2\n42.00 / 2 -> 21.00 0\n\"Amount[\" 1,242.50 / 3 -> 414.17\n"},
                   {"Amount[ < 100 Qty[ {TALLY}", "0\n1\n2\n"},
                   {"Amount[ < 100 {SHOW :1WA annual}", "report\n"},
                   {"{MAX} Amount[ > 20 {TOTAL :0 Qty[}", "2\n"},
                   {"City[ {AVG} Amount[ > 10 {OR} Albany", "Boston\nNew York\nBoston\nAlbany\n"},
                   {"{SORT State[} Amount[ > 20 {BREAK State[ TALLY}", "MA 1\nNY 1\n2\n"},
                   {"{SORT State[} {BREAK State[ TALLY} Amount[ > 20", "MA 2\nNY 2\n4\n"}});
}

TEST_F(Requests, ShowContext) {
    ExpectResults({{"{SHOW :0SE budget} Ann",
                    "The budget (draft) was cut!\n"
                    "Bob Smithson City[ New York ]  State[ NY ] Amount[ 30 ] Qty[ 0 ] Due[\n"
                    "Jan 5, 2023 ] Paid[ ] His annual report names a      budget for Boston.\n"},
                   {"{SHOW :1WA annual}", "report\nreport\nreport;\nreport\n"},
                   {"Cy {FIR SHOW :1WB annual}", "An\n"},
                   {"{IMA} {SHOW :1LA names}", "a      budget for Boston.\nAmount[ 12 ]\n"},
                   {"Cy {SHOW :0PE then}", "report; then the annual report of cats, a cat and 3.5 cut-offs.\n"},
                   {"Di {IMA SHOW :R3-4}", "Amount[7]\nQty[1]\n"},
                   {"Di {SHOW :6R2C6}", "Albany\n"},
                   {"{SHOW :T! draft}", ") was cut\n"},
                   {"cut {VIC :1WEO was}", "(draft) was cut!\n"},
                   {"late {SHOW City[} {OR} bobcat", "Boston\n"}});
}

TEST_F(Requests, ReplaceAndDelete) {
    // From here on each step works on what the one before has stored, so their order cannot be
    // changed.
    Search("{NOP} Boston -> [Cape Cod]", "expect box \"Done\"\npress 1");
    EXPECT_THAT(Shown(), testing::HasSubstr("City[ Cape Cod ]"));
    EXPECT_EQ(Matches("[Cape Cod]"), "Ann Bob Cy");

    Search("Qty[ + 5 -> Qty[", "expect box \"Done\"\npress 1");
    // 5 was added to 2, 0, 10 and 1. The field now holds the results with two decimals.
    EXPECT_EQ(Results("Qty["), "7.00\n5.00\n15.00\n6.00\n");

    Search("{NOP} [annual report] ->", "expect box \"Done\"\npress 1");
    EXPECT_THAT(Stored()[0], testing::Not(testing::HasSubstr("annual")));

    // The value put in ? outlasts its request: the next one doubles it to 10.
    Search("5 -> ?", "press 1");
    EXPECT_EQ(Results("? * 2"), "10.00\n");

    // On its own {DELETE} selects nothing, so it cannot empty the file.
    Search("{DELETE}", "expect box \"No matches found\"\npress 1");
    // Ann and Cy are in MA. The second {DELETE} makes no difference to the result.
    Search("MA {DELETE} {DELETE} {NOP}", "expect box \"Done\"\npress 1");
    EXPECT_THAT(Shown(), testing::StartsWith("Bob"));
    EXPECT_EQ(doc.header.liveDocuments, 2u);
    EXPECT_EQ(Matches("*"), "Bob Di");
    // Deleted documents no longer match "*", but the request "." still brings them up.
    EXPECT_EQ(Matches("."), "Ann Cy");
}

TEST_F(Requests, MalformedOnesChangeNothing) {
    // Several of these would delete or replace if the part before or after the mistake were
    // carried out. The message quotes the request from the place of the error on, without the
    // opening brace. 4294967296 is 2 to the 32nd and would become 0 if it were cut to 32 bits, so
    // it has to be refused as a number. Bob's division fails only when his quantity of 0 is
    // reached, which is after the scan has begun.
    for (const auto& [request, error] :
         std::initializer_list<Case>{{"* {DELETE} {XYZ} a", "Command error at: XYZ} a"},
                                     {"a -> b {SKIP 100}", "Command error at: SKIP 100}"},
                                     {"{MAR 10 10}", "Command error at: MAR 10 10}"},
                                     {"{EXTRA} a", "Command error at: EXTRA} a"},
                                     {"{FX}", "Command error at: FX}"},
                                     {"{MO}", "Command error at: MO}"},
                                     {"Ann {TOP} x", "Command error at: TOP} x"},
                                     {"Due[ {TO} Paid[", "Command error at: TO} Paid["},
                                     {"Amount[ > {DELETE}", "Command error at: > {DELETE}"},
                                     {"{SORT :Q City[}", "Command error at: SORT :Q City[}"},
                                     {"{BREAK City[ BREAK 2 State[}", "Command error at: BREAK 2 State[}"},
                                     {"{SHOW :2L}", "Command error at: SHOW :2L}"},
                                     {"{FOOT x}", "Command error at: FOOT x}"},
                                     {"{DATE :Z}", "Command error at: DATE :Z}"},
                                     {"{CAL} Due[ > xyz {DELETE}", "Bad date: xyz {DELETE}"},
                                     {"{CAL} Due[ > 1e999", "Bad date: 1e999"},
                                     {"Ann -> {NOP}", "Invalid assignment: Ann -> {NOP}"},
                                     {"Bob Amount[ / Qty[", "Divide by zero: Qty["},
                                     {"Amount[ / 0 {TOTAL Amount[}", "Divide by zero: 0 {TOTAL Amount[}"},
                                     {"Amount[ > 1e999 {TALLY}", "Command error at: 1e999 {TALLY}"},
                                     {"Amount[ < -1e999", "Command error at: -1e999"},
                                     {"{TOTAL :4294967296 Amount[}", "Command error at: TOTAL :4294967296 Amount[}"},
                                     {"{TOTAL :12 Amount[}", "Command error at: TOTAL :12 Amount[}"},
                                     {"{CAL} Due[ + 1e999 D > 1-1-2024", "Command error at: 1e999 D > 1-1-2024"},
                                     {"{CAL} Due[ {TO} Paid[ > 1e999", "Command error at: 1e999"},
                                     {"{SORT :R100 Qty[}", "Command error at: SORT :R100 Qty[}"},
                                     {"{SHOW :4294967296WA annual}", "Command error at: SHOW :4294967296WA annual}"}})
        Search(request, fmt::format("expect box \"{}\"\npress 1\npress 1", error));
    EXPECT_EQ(Stored(), Unchanged());
}

TEST_F(Requests, RandomOnesEndAndChangeNothing) {
    const Texts pieces = Split(
        "{|{|}|}| | "
        "|[|]|*|?|:|::|\"|'|\x1C|\x1B|3|255|-1|1e999|12/31/99|May|Monday|[]|annual|c?t|*a*|Amount[|Due[|City[|"
        "<|>=|+|-|days|{AND}|{OR}|{NOT}|{OPT}|{ANY}|{IN}|{CAL}|{TO}|{TIME}|{AVG}|{NAM}|{IMA}|{STR}|{NEXT}|{TALLY}|{DET}"
        "|"
        "{SHOW |{VIC |{SORT |{BREAK |{TOTAL |{OCCURS |{FOOT |{ROW+|{COL |{JUS |{MAR 1 2}|{SPA "
        "0}|{RR}|{TAB}|:F|:2PE|:9SB|"
        ":]|:R2-9|:C9|:T.|:DCU|:LI",
        '|');
    // The seed is fixed and the sequence of this generator is laid down by the standard, so each
    // run tries the same requests and a failure can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 20'000; ++round) {
        pRequestText.clear();
        // Takes 0 to 8 pieces. About one in five is not followed by a blank, so that commands and
        // words also run into each other.
        for (int count = random() % 9; count > 0; --count)
            pRequestText += pieces[random() % pieces.size()] + (random() % 5 ? " " : "");
        // Most random texts may be refused, and those are the concern of the test above. What
        // parses must also prepare and start.
        if (search::ParseRequest(pRequestText, {.dates = {header::kMonthDayYear, search::Today()}}).error) continue;
        bExportMode = ExportMode(random() % 4);
        ASSERT_TRUE(PrepareRequest() && StartDocumentScan()) << pRequestText;
        // The file has four documents, so a hundred answers mean that the scan does not come to an
        // end.
        for (int answers = 0; NextMatchingDocument() != ScanAnswer::kEnd; ++answers)
            ASSERT_LT(answers, 100) << pRequestText;
    }
    EXPECT_EQ(Stored(), Unchanged());
}

TEST_F(SearchedFile, RepeatedFieldsGiveEveryValue) {
    std::string text = "many";
    for (int n = 1; n <= 25; ++n) text += fmt::format("\nTag[ {} ]", n);
    Open({text});
    std::string all;
    for (int n = 1; n <= 25; ++n) all += fmt::format("{}\n", n);
    // {SKI 0} writes the values without empty lines between them, all 25 of them, as no number of
    // values is too many here.
    EXPECT_EQ(Results("{SKI 0} Tag["), all);
    // 1 + 2 + … + 25 is 25 * 26 / 2 = 325.
    EXPECT_EQ(Results("{SKI 0 SUM} Tag["), "325.00\n");
    // With {FIR} the total takes in the first value alone.
    EXPECT_EQ(Results("{SKI 0 FIR} Tag[:"), "1\n\"Tag[\" 1.00\n");
}

// Long documents take the wide ways through their text: a field is found, and its values end, however far in.
TEST_F(SearchedFile, FieldsAreFoundFarIntoLongDocuments) {
    // Five lines of prose make the documents long, and the fields stand before or behind them.
    // Bravo has a value on each side. Charlie's SubAmount[ must not be taken for Amount[, while
    // Delta's small letters must. Echo's field has no number.
    std::string body;
    for (int line = 0; line < 5; ++line) body += "the river runs past the old mill and on to the sea at last\n";
    Open({"Alpha\nAmount[ 6000\n" + body, "Bravo\nAmount[ 100\n" + body + "Amount[ 7000",
          "Charlie\n" + body + "SubAmount[ 9000", "Delta\namount[ 5500\n" + body, "Echo\nAmount[\n" + body,
          "Foxtrot\n" + body + "Amount[ 8000 ]"});
    // Bravo passes by the sum of 100 and 7000. With {FIR} only the 100 counts and he drops out.
    EXPECT_EQ(Matches("Amount[ > 5000"), "Alpha Bravo Delta Foxtrot");
    EXPECT_EQ(Matches("{FIR} Amount[ > 5000"), "Alpha Delta Foxtrot");
    EXPECT_EQ(Matches("{ANY} Amount[ = 7000"), "Bravo");
    EXPECT_EQ(Results("Amount[ > 5000 {TALLY}"), "4\n");
    // 6000 + 7100 + 5500 + 8000 is 26600. Echo is counted though his field adds nothing; Charlie,
    // who has no Amount[, is not.
    EXPECT_EQ(Results("{TOTAL :0 Amount[ TALLY}"), "26600 5\n");
}

TEST_F(Requests, ExportRows) {
    // Runs a request through the engine in the given mode and gathers the rows of every document
    // into one list. A document may give several rows.
    const auto rows = [](ExportMode mode, std::string request) {
        bExportMode = mode;
        pRequestText = request;
        Texts all;
        EXPECT_TRUE(PrepareRequest() && StartDocumentScan());
        while (NextMatchingDocument() == ScanAnswer::kOutput)
            std::ranges::copy(OutputAreaRows(), std::back_inserter(all));
        return all;
    };
    // Quotes within a value are doubled. The {OPT} field that Cy lacks still takes up its place as
    // an empty value, so that the columns stay in line.
    EXPECT_EQ(rows(ExportMode::kComma, "MA {'say \"hi\"'} {OPT} Amount[ Qty["),
              (Texts{R"("say ""hi""","$1,200.50","2")", R"("say ""hi""","","10")"}));
    // In tab mode values go without quotes unless they contain one. Di's empty Note[ leaves an
    // empty first column.
    EXPECT_EQ(rows(ExportMode::kTab, "Di Note[ City[ State["), Texts{"\tAlbany\tNY"});
    EXPECT_EQ(rows(ExportMode::kTab, "MA {'say \"hi\"'} Qty["),
              (Texts{"\"say \"\"hi\"\"\"\t2", "\"say \"\"hi\"\"\"\t10"}));
    // The grid keeps values at their columns. Bob's second amount gets a row of its own, under the
    // first and behind 12 blanks.
    EXPECT_EQ(rows(ExportMode::kGrid, "Bob {IMA} City[ {COL 12} Amount["), (Texts{"New York    30", "            12"}));
    EXPECT_EQ(rows(ExportMode::kGrid, "{STR MAR 2 12} {SHOW :3WA late}"), (Texts{". The budget", "  (draft)"}));
}

// An import spreads a long value over lines that end in a blank or fill all columns, and the rows join them again. A
// field character ends the search for a value's "]".
class ExportRows : public SearchedFile {};

TEST_F(ExportRows, HoldValuesThatRunOverLines) {
    // One character more would pass the limit of a line, so this line counts as full: the "yz" of
    // the next line is joined to it without a blank, whereas a short line gets one.
    const std::string full(kMaxLineLength - 1, 'x');
    Open({"Ann\nName[ Ann\nNote[ one two \nthree\n" + full +
          "\nyz ]\nCity[ Rome\nsome ] text\nTitle[ Report\nas cited in [3] here"});
    bExportMode = ExportMode::kComma;
    pRequestText = "{OPT} Name[ {OPT} Note[ {OPT} City[ {OPT} Title[";
    ASSERT_TRUE(PrepareRequest() && StartDocumentScan());
    ASSERT_EQ(NextMatchingDocument(), ScanAnswer::kOutput);
    // Name[ and Title[ have no "]" of their own. The next field ends the first, and the second
    // stops at the end of its line, because the "[" of "[3]" comes before any "]".
    EXPECT_THAT(OutputAreaRows(),
                testing::ElementsAre(R"("Ann","one two three )" + full + R"(yz","Rome some","Report")"));
}

}  // namespace
