/*
 * Drives the search dialogs by scripts of commands, keys and presses, and compares the request
 * text that each dialog builds with the one expected. Build checks the request and lets it run,
 * after which Found steps through the documents delivered, or Output reads a results window and
 * closes it. Many tests reopen a dialog to see what it has kept from the run before, so the order
 * of the steps within a test matters. The date tests repeat the same steps for three ways of
 * writing a date.
 */
#include <fmt/format.h>

#include "search/dialogs/multiple_request.h"
#include "search/dialogs/sort_dialog.h"
#include "search/engine/retrieve_bar.h"
#include "shell/bars/status_line.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"
#include "support/searched_file.h"
#include "transfer/import/form_fields.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SearchDialogs : public SearchedFile {
  protected:
    void SetUp() override { Open(kPeople); }

    // The script ends with the dialog's OK; the request must be shown as `request`, and is then run.
    static void Build(std::string_view script, std::string_view request) {
        // Switches on the box that shows the request for the length of this call. Scripts that
        // press OK through Drive directly expect no such box.
        const ScopedValue shown(fRequestDialog, true);
        // The request goes into a quoted script string as it stands, so a line break in it must be
        // written as the two characters \n. Whatever follows a quote inside `request` is read as
        // further script steps.
        Drive(fmt::format("{}\nexpect box \"{}\"\npress 1", script, request));
    }

    // The first word of each document that the search under way delivers.
    static std::string Found() {
        Texts names;
        // The text is read before each press, so the match already on show when the search starts
        // is counted too. Without a retrieve bar the loop does not start and the result is empty.
        for (; hwndRetrieveBar && GetStatusPanes()[0] != "End of Search"; Drive("press 200"))
            names.push_back(Shown().substr(0, Shown().find(' ')));
        if (hwndRetrieveBar) Drive("press 2");
        return fmt::format("{}", fmt::join(names, " "));
    }

    // The text has to be read before the window is closed. The 6 is the Yes to the question that
    // closing asks. Some tests call this for the closing alone and ignore the text.
    static std::string Output() {
        const std::string lines = Shown();
        Drive("key Ctrl+F4\npress 6");
        return lines;
    }

    // ann and cy share a State[, which makes them duplicates by that field. The phrase "annual
    // report" is in ann and bob, the word "budget" in bob and cy, and the amounts 10, 1500 and 7
    // sort differently as numbers and as text.
    const Texts kPeople{"ann annual report\nState[ NY ] City[ troy ] Amount[ 10 ] Note[ ]",
                        "bob budget of the annual report\nState[ TX ] City[ Waco ] Amount[ 1500 ]",
                        "cy budget\nState[ NY ] City[ Albany ] Amount[ 7 ]"};
};

// State[ descending puts TX before NY, and City[ then settles the tie in NY: Albany before troy,
// hence bob, cy, ann.
TEST_F(SearchDialogs, SortBuildsRunsAndReopens) {
    Build(R"(command 3300
expect usable 1 false
set 344 State[
press 347
press 354
set 344 City[
press 348
expect usable 352 false
press 354
press 1)",
          "{SORT :D[ State[ :U[ City[}");
    EXPECT_EQ(Found(), "bob cy ann");

    // Moving City[ up leaves State[ second, where it is selected and cleared. The length box drops
    // the letter of "1x", so typing 2 after it gives 12. The finished request names Amount[ alone,
    // so 355 puts the new key in the place of City[ instead of beside it.
    Build(R"(command 3300
expect control 358 ["D[\tState[","U[\tCity["]
expect checked 347 true
reorder 358 1 0
expect control 344 "City["
select 358 1
expect control 354 "Cl&ear"
press 354
expect control 358 ["U[\tCity["]
set 344 Amount[
expect control 354 "&Add"
press 348
press 353
expect control 360 "9"
set 360 1x
type 2
press 355
press 1)",
          "{SORT :R12[ Amount[}");
    // As numbers the amounts run 7, 10, 1500. Compared as text they would run 10, 1500, 7 and give
    // ann, bob, cy.
    EXPECT_EQ(Found(), "cy ann bob");

    // No two documents begin alike, so the first key already settles the order. The request text
    // is what shows that City[ was added behind it.
    Build("command 3300\npress 367\nselect 341 2\npress 347\npress 354\nset 344 City[\npress 354\npress 1",
          "{SORT :DF  :[ City[}");
    EXPECT_EQ(Found(), "cy bob ann");

    // With no key left, OK asks first. Going on with Yes must leave szSortRequest empty, not
    // holding the previous sort.
    Drive("command 3300\npress 367\npress 1\ncontains box Sort not specified\npress 6\npress 1");
    EXPECT_EQ(szSortRequest, "");
}

TEST_F(SearchDialogs, DeleteDuplicatesOffersOnlyDuplicates) {
    // Until there are fields to compare, there is nothing to step through.
    Drive("command 4153\nexpect usable 362 false\npress 368\npress 2\nexpect usable 362 false\npress 2");
    Build("command 4153\npress 368\nset 344 State[\npress 1\nexpect focus 362\nkey Return", "{SORT :[ State[}");
    // bob is the one document from TX, so he has no duplicate and is passed over.
    EXPECT_EQ(Found(), "ann cy");
    // The sort dialog still holds the State[ key from the duplicates dialog. Run from here, it
    // delivers the whole file: the two from NY, then TX.
    Drive("command 3300\npress 1");
    EXPECT_EQ(Found(), "ann cy bob");
}

TEST_F(SearchDialogs, TotalCountAndOutputField) {
    // Each refused name leaves the dialog open, so the script can set the next one without giving
    // the command again.
    Build(R"(command 3240
set 401 Amount
press 1
contains box must terminate with the field character
press 1
set 401 Last Name[
press 1
contains box may not include space
press 1
set 401 Amount[
press 1)",
          "{ALL} Amount[::");
    // 10 + 1500 + 7 is 1517. Looking for "517" passes however the thousands are separated.
    EXPECT_THAT(Output(), HasSubstr("517"));
    // Pressing 414 turns the two colons into one, which lists the values as well as their total.
    Build("command 3240\npress 406\npress 414\npress 1", "{FIR} Amount[:");
    Output();

    Build("command 3250\nset 401 annual report\npress 414\npress 1", "{OCCURS :D [annual report]}");
    // ann and bob contain the phrase, cy does not.
    EXPECT_THAT(Output(), HasSubstr("2"));
    Drive("command 3250\nexpect checked 414 true\nexpect control 401 \"annual report\"\npress 2");

    Build("command 3075\nset 500 City[\npress 1", "City[ ");
    EXPECT_THAT(Output(), HasSubstr("Waco"));
}

TEST_F(SearchDialogs, BooleanSearchByKeyboard) {
    // The operators are set after the second Alt+D, so they land on the row just added, "annual
    // report", and not on "budget".
    Build(R"(command 3050
type budget
key Alt+D
type annual report
key Alt+D
key Alt+A
key Alt+N
expect control 311 ["\tbudget","{AND} {NOT} \tannual report"]
key Alt+O)",
          "budget {AND} {NOT} [annual report] ");
    // bob has the budget but also the phrase, and ann has no budget.
    EXPECT_EQ(Found(), "cy");
    // Moving the second row to the top drops its {AND}, since nothing stands before it, while
    // {NOT} stays. The meaning is the same, and so is the match.
    Build("command 3050\nselect 311 1\npress 314\npress 1", "{NOT} [annual report]  budget");
    EXPECT_EQ(Found(), "cy");

    Build("command 3050\npress 313\nset 301 bud*\npress 1", "bud*");
    // The first press closes the retrieve bar that the search above left open. The reopened dialog
    // then gives the same request without any typing.
    Build("press 2\ncommand 3050\npress 1", "bud*");
}

TEST_F(SearchDialogs, FieldAndNumericSearches) {
    ASSERT_TRUE(StoreFormFields({"State[", "Amount["}));
    // After the refusal of "Sta te" the blank is gone from the box, so End and the missing "[" are
    // enough to make the name State[.
    Build(R"(command 3080
expect rows 452 ["State[","Amount["]
expect usable 459 false
set 451 NY
set 452 Sta te
contains box may not include space
press 1
key End
type [
press 1)",
          "NY {VIC State[}");
    EXPECT_EQ(Found(), "ann cy");
    // Choosing 458 asks for an empty field, so the word NY, though still in its box, stays out of
    // the request.
    Build("command 3080\nexpect control 451 \"NY\"\nset 452 Note[\npress 458\npress 1", "{COU} Note[ = 0");
    Found();
    Drive("command 3080\nexpect checked 458 true\nexpect usable 451 false\npress 2");

    // The number box drops the comma and the letter, and the trailing zero goes too: "1,2x34.50"
    // becomes 1234.5. Of the amounts, only 1500 reaches that.
    Build("command 3090\nselect 480 1\nselect 481 3\nset 482 1,2x34.50\npress 1", "Amount[ >= 1234.5");
    EXPECT_EQ(Found(), "bob");
    Drive("command 3090\nexpect selected 481 3\nexpect control 482 \"1234.5\"\npress 2");
}

TEST_F(SearchDialogs, ShowAndProximity) {
    Build("command 3100\nexpect usable 362 false\nset 363 annual report\npress 365\nset 369 2\npress 1",
          "{ALL} {IMA} {SHOW :2LA [annual report]}");
    // Waco stands on the line below bob's "annual report", within the two lines after the phrase
    // that :2LA asks for.
    EXPECT_THAT(Output(), HasSubstr("Waco"));
    Build("command 3100\nexpect control 369 \"2\"\npress 374\nexpect usable 364 false\npress 1",
          "{ALL} {IMA} {SHOW :0L [annual report]}");
    Output();
    Build("command 3100\npress 30100\nexpect focus 375\npress 362\npress 367\npress 1", "{ALL} {IMA} {SHOW :FP}");
    Output();

    // In "budget of the annual report" the word stands three words before the phrase, so 3 is the
    // smallest distance that finds bob.
    Build("command 3150\nset 385 budget\nset 386 annual report\nset 392 3\npress 394\npress 1",
          "budget {VIC :3WB [annual report]}");
    EXPECT_EQ(Found(), "bob");
    Build(R"(command 3150
expect checked 394 true
expect control 386 "annual report"
press 30100
press 390
expect control 397 "&In the same paragraph"
press 382
expect usable 386 false
press 1)",
          "budget {VIC :FP}");
    // The distance 3 was not used by the last request, yet it is back as soon as 381 is chosen
    // again.
    Drive("press 2\ncommand 3150\nexpect checked 382 true\npress 381\nexpect control 392 \"3\"\npress 2");
}

// A word or a field name with characters that a file cannot hold would come in with "?" in their place, which matches
// any character. Each box that takes one refuses it and stays open for correcting, so that nothing is searched.
TEST_F(SearchDialogs, RefuseCharactersThatAFileCannotHold) {
    // Up to the "]" the row holds the question to ask, and behind it the default answer, troy.
    doc.rgRequestRows = {R"(""Which city]troy")"};
    // Each pair holds the steps that enter the bad text and the caption of the dialog that must
    // still be open after the refusal.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"command 3080\nset 451 中文\nset 452 City[", "Search in Field "},
        {"command 3080\nset 451 troy\nset 452 中[", "Search in Field "},
        {"command 3090\nset 480 中[\nset 482 7", "Numeric Search"},
        {"command 3075\nset 500 中[", "Output Field"},
        {"command 3150\nset 385 中文\nset 386 budget", "Proximity Search"},
        {"command 3150\nset 385 budget\nset 386 😀", "Proximity Search"},
        // The prompt of a request row, answered when the request runs; Cancel takes the default.
        {"command 3325\npress 1\nset 101 中文", kProductName},
    };
    for (const auto& [steps, caption] : cases) {
        SCOPED_TRACE(steps);
        Drive(fmt::format("{}\npress 1\ncontains box a Kavrel file cannot keep\npress 1\nexpect dialog \"{}\"\npress 2",
                          steps, caption));
    }
    // This is the search of the last case, run with the default: troy is the city of ann.
    EXPECT_EQ(Found(), "ann");

    // A prompt's default is what is searched when the answer is left as it stands.
    const ScriptedUser user(
        "press 442\nset 461 Which city\nset 462 中文\npress 1\ncontains box a Kavrel file cannot keep\npress 1\n"
        "expect dialog \"Prompt\"\npress 2\npress 2");
    RequestRows rows;
    // The last two presses cancel the prompt and then the selection dialog itself, which therefore
    // returns false.
    EXPECT_FALSE(RunReportSelectionDialog(hwndFrame, rows));
}

TEST_F(SearchDialogs, BuilderEditsItsRows) {
    // With no rows there is nothing for 431 and 442 to work on. 433 and 439 put {AND} and {NOT} on
    // the row added last. The expected request is a raw string, so its \n reaches the script as
    // two characters.
    Build(R"(command 3325
expect usable 431 false
expect usable 442 false
press 432
set 301 budget
press 1
press 438
set 480 Amount[
select 481 0
set 482 100
press 1
press 433
press 439
press 431
expect control 451 ["Search: \"budget\"","{AND} {NOT} Numeric: Amount[ <  100"]
press 1)",
          R"(budget\n{AND} {NOT} Amount[ <  100\n)");
    // cy's amount of 7 is below 100, so {NOT} keeps him out; bob's 1500 is not.
    EXPECT_EQ(Found(), "bob");

    Drive("command 3325\nreorder 451 1 0\npress 454\npress 1");
    Output();
    // The row moved to the top loses its {AND}, and the choice of 454 is kept as a last row of its
    // own.
    EXPECT_THAT(doc.rgRequestRows, ElementsAre("{NOT} Amount[ <  100", "budget", "{TALLY}"));
    Drive("command 3325\nexpect checked 454 true\nopen 451 0\nexpect control 482 \"100\"\nset 482 8\npress 1\npress 2");
    // The edited row comes back without {NOT}. Leaving with Cancel still keeps the edit, but not
    // the {TALLY} row.
    EXPECT_THAT(doc.rgRequestRows, ElementsAre("Amount[ <  8", "budget"));
}

TEST_F(SearchDialogs, AFullListIsEditedInPlaceAndTakesItsOptionRow) {
    // A full list takes no new rows, so 432 is unusable, but the last row can still be opened from
    // the keyboard and changed.
    doc.rgRequestRows.assign(kMaxRequestRows, "budget");
    Drive(
        "command 3325\nexpect usable 432 false\nkey Alt+S\nkey End\nkey Space\nset 301 bob\npress 1\npress 454\npress "
        "1");
    Output();
    // The option row does not count towards the limit, so the list ends up one longer than
    // kMaxRequestRows.
    ASSERT_EQ(doc.rgRequestRows.size(), kMaxRequestRows + 1);
    EXPECT_EQ(doc.rgRequestRows[kMaxRequestRows - 1], "bob");
}

TEST_F(SearchDialogs, EveryDialogOpensAtItsFirstControlAndEscapeLeavesIt) {
    for (const int command :
         {3050, 3075, 3080, 3090, 3100, 3150, 3200, 3205, 3210, 3240, 3250, 3300, 3325, 3326, 3350, 4153}) {
        SCOPED_TRACE(command);
        // Two steps back from the first control wrap round to the end of the tab order and land on
        // Cancel, 2. A dialog that opened at another control would end up elsewhere.
        Drive(fmt::format("command {}\nkey Shift+Tab\nkey Shift+Tab\nexpect focus 2\nkey Esc\nexpect dialog null",
                          command));
    }
}

TEST_F(SearchDialogs, DeleteSelectionAsksFirst) {
    doc.rgRequestRows = {"budget"};
    // 7 is the No to the question, after which every document must still be there.
    Drive("command 4152\npress 1\npress 7");
    EXPECT_EQ(Stored(), kPeople);
    Drive("command 4152\nexpect control 451 [\"Search: \\\"budget\\\"\"]\npress 1\npress 6\npress 1");
    EXPECT_THAT(Stored(), ElementsAre(kPeople[0]));
}

TEST_F(SearchDialogs, ReportsPromptAndKeepTheirSortRow) {
    RequestRows rows{"{SORT :[ City[}", "budget"};
    const ScriptedUser user(R"(press 436
press 436
set 316 Due[
press 349
set 461 Due on which day, roughly speaking?
set 462 1 May
press 1
press 1
open 451 1
press 436
expect checked 349 true
press 1
press 434
press 459
set 461 Which city
set 462 New York
press 1
set 452 City[
press 1
press 1)");
    ASSERT_TRUE(RunReportSelectionDialog(hwndFrame, rows));
    // The sort row was first and is written back last, behind the rows that select. The default
    // New York is put in brackets to make a phrase of its two words, while the date 1 May is left
    // as typed.
    EXPECT_THAT(rows, ElementsAre("budget", R"({CAL} Due[ =  ""Due on which day, roughly speaking?]1 May")",
                                  R"(""Which city][New York]" {VIC City[})", "{SORT :[ City[}"));
}

TEST_F(SearchDialogs, AnExportSelectionCanBeSorted) {
    doc.rgRequestRows = {"budget"};
    // For an export 454 opens the sort dialog, whereas in the search builder it adds a {TALLY}
    // row.
    const ScriptedUser user("press 454\nset 344 City[\npress 1\npress 1");
    ASSERT_TRUE(RunMultipleRequestDialog(hwndFrame, RequestPurpose::kExportSelection));
    EXPECT_THAT(doc.rgRequestRows, ElementsAre("budget", "{SORT :[ City[}"));
}

TEST_F(SearchDialogs, GlobalReplaceChangesOnlySelectedDocumentsAndKeepsTheirFormatting) {
    Drive("command 2610\nkey Ctrl+Home\nkey Ctrl+Right\nkey Shift+End\ncommand 5252\ncommand 1400");
    // A copy, because the replacement changes the line that the view gives.
    const std::vector<AttributeRun> runs(ViewLine(0).runs.begin(), ViewLine(0).runs.end());
    // Cancelling the selection leaves 428 unchecked; it takes a row to check it. The expected text
    // closes its own quote and goes on with steps for the box "Done", whose closing quote and
    // press come from Build.
    Build(R"(command 3350
set 425 annual report
set 426 yearly survey
press 428
press 2
expect checked 428 false
press 428
press 432
set 301 budget
press 1
press 1
press 427)",
          R"({CAPS} {ALL}\nbudget\n {STR}  {NOP} [annual report] -> [yearly survey] )"
          "\"\npress 1\nexpect box \"Done");
    // ann has the phrase but no budget, and cy a budget but no phrase, so bob alone changes.
    EXPECT_THAT(Stored(), ElementsAre(kPeople[0], testing::StartsWith("bob budget of the yearly survey"), kPeople[2]));
    EXPECT_THAT(Shown(), HasSubstr("yearly survey"));
    // Both phrases are 13 characters long, so the runs must keep their exact positions.
    EXPECT_TRUE(std::ranges::equal(ViewLine(0).runs, runs));
    // Two empty lists would be equal as well, so this makes sure that there was formatting to
    // keep.
    EXPECT_FALSE(runs.empty());

    // The selection of the last replacement is not kept. An empty replacement asks before it
    // deletes the words.
    Build("command 3350\nexpect checked 428 false\nset 425 annual\npress 1\ncontains box will be deleted\npress 1",
          "{CAPS} {ALL} {STR} annual -> ");
    EXPECT_THAT(Stored()[0], testing::Not(HasSubstr("annual")));
}

TEST_F(SearchDialogs, OperatorsOfTheSelectionDoNotReachTheReplacement) {
    doc.rgRequestRows = {"ann", "{OR} {NOT} report"};
    Drive("command 3350\nset 425 Amount[\nset 426 Sum[\npress 428\npress 1\npress 427\npress 1");
    // The rows select ann by name and cy for having no report. bob has a report, so his Amount[
    // stays.
    EXPECT_THAT(Stored(), ElementsAre(HasSubstr("Sum["), kPeople[1], HasSubstr("Sum[")));
}

// The three files hold the same days, each in its own order: 1 February 1999 and 4 March 2010,
// with bounds of 5 January 1999 and 30 April 2001. Read in the wrong order, 02-01-1999 would be 2
// January, before the lower bound, and the search would miss it.
struct DatedFile {
    header::DateOrder order;
    const char *early, *late, *from, *to;
};

class DateDialogs : public SearchDialogs, public testing::WithParamInterface<DatedFile> {
    void SetUp() override {
        const DatedFile& file = GetParam();
        // In the first document the two fields differ by eleven years, in the second they are
        // equal, which tells < from <= and a long span from none.
        Open({fmt::format("early Due[ {} ] Paid[ {} ]", file.early, file.late),
              fmt::format("late Due[ {0} ] Paid[ {0} ]", file.late)});
        doc.header.dateOrder = file.order;
    }
};

TEST_P(DateDialogs, BuildRunAndReopen) {
    const DatedFile& file = GetParam();
    // April has 30 days, so the day 31 becomes 30 once month and year are set. For the second
    // bound the list offers < and <= alone. The year 2001 is written with two digits, 1999 with
    // four.
    Build(R"(command 3200
expect usable 331 false
set 316 Due[
select 317 3
set 323 1999
set 321 1
set 319 5
press 325
expect rows 326 [" <  "," <= "]
set 331 31
set 332 4
set 334 2001
expect control 331 "30"
press 1)",
          fmt::format("{{CAL}} Due[ >= {} {{CAL}} Due[ <  {}", file.from, file.to));
    EXPECT_EQ(Found(), "early");
    Drive(R"(command 3200
expect control 331 "30"
expect control 332 "04"
expect control 334 "2001"
select 317 2
press 325
contains box Previous operator
press 1
expect checked 325 false
press 2)");

    // A day of 0 can be typed but is refused on OK, and two steps up from it give 02. The month
    // box takes the 1 of 13 and not the 3, as 13 is no month.
    Build(R"(command 3210
expect checked 318 true
expect control 319 "05"
expect control 321 "01"
expect control 323 "1999"
set 319 0
press 1
expect box "Date value is incorrect"
press 1
key Up
key Up
expect control 319 "02"
set 321 13
expect control 321 "1"
select 317 0
set 343 Paid[
press 1)",
          "{CAL} Due[ <  Paid[");
    EXPECT_EQ(Found(), "early");

    Build("command 3205\nexpect control 343 \"Paid[\"\nselect 317 3\nset 338 2\npress 342\npress 1",
          "{CAL} Due[ {TO} Paid[ >= 2 years");
    EXPECT_EQ(Found(), "early");
    // late's Due[ is from 2010, more than two years before the date that [] gives, so it now
    // passes along with early.
    Build("command 3205\nexpect checked 342 true\npress 336\npress 1", "{CAL} Due[ {TO} []  >= 2 years");
    EXPECT_EQ(Found(), "early late");
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DateDialogs,
    testing::Values(DatedFile{header::kMonthDayYear, "02-01-1999", "03-04-2010", "01-05-1999", "04-30-01"},
                    DatedFile{header::kDayMonthYear, "01-02-1999", "04-03-2010", "05-01-1999", "30-04-01"},
                    DatedFile{header::kYearMonthDay, "1999-02-01", "2010-03-04", "1999-01-05", "01-04-30"}),
    [](const auto& test) { return std::to_string(test.param.order); });

}  // namespace
