/*
 * Covers the storing of reports in the file and the output their layouts give. Write saves a
 * layout, and Output runs the file's first report, copies the text shown and closes it again.
 * Reports hang in a chain of file addresses that starts at doc.header.reportChain, and
 * doc.fMailMerge decides whether reports or letters are written and listed. A rewritten report may
 * move, so a caller that saves it again must pass the address last returned.
 */
#include "report/design/report_document.h"

#include <span>
#include <utility>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/text.h"
#include "report/design/run_report.h"
#include "shell/command_states.h"
#include "shell/settings.h"
#include "store/file/block_io.h"
#include "store/file/file_errors.h"
#include "store/lines/document_state.h"
#include "store/lines/record_text.h"
#include "support/searched_file.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;

class Reports : public SearchedFile {
  protected:
    void SetUp() override {
        Open({"Name[ Cy]\nCity[ Rome]\nSum[ 5]", "Name[ Al]\nCity[ Oslo]\nSum[ 1200.5]",
              "Name[ Bo]\nCity[ Rome]\nSum[ 7]\nNote[ first\nsecond]\nTag: red"});
        fShowWillDeleteFile = false;
    }

    // Address 0 adds a new report, and an earlier result rewrites that one. The layout is split at
    // line ends, so "Head\nTag:" becomes two layout lines.
    static FileAddress Write(std::string name, std::string_view layout, RequestRows requests = {},
                             std::string settings = "{CAP VAL ALL SKI 0 FIE [", FileAddress address = 0) {
        ReportDocument report{std::move(name), {}, std::move(settings), std::move(requests)};
        for (const std::string& line : Split(layout, '\n')) report.layout.push_back({TextToRecordText(line)});
        address = SaveReportLayout(report, address);
        UpdateCommandStates();
        return address;
    }

    // Of the file's first report.
    static std::string Output(std::string_view answers = {}) {
        // The dialog is confirmed without choosing a name, which runs the first report. The
        // answers follow for reports that ask something before they show their output.
        Drive(fmt::format("command 7100\npress 446\n{}", answers));
        const std::string output = Shown();
        Drive("command 1300");
        return output;
    }

    // Saves each layout in turn as the file's one report "R", runs it, and compares what it shows.
    using LayoutCase = std::pair<std::string_view, std::string_view>;
    static void ExpectOutputs(std::span<const LayoutCase> cases) {
        FileAddress address = 0;
        for (const auto& [layout, output] : cases) {
            // Passing the address back keeps "R" the only report in the file, so Output cannot run
            // an earlier layout.
            address = Write("R", layout, {}, "{CAP VAL ALL SKI 0 FIE [", address);
            EXPECT_EQ(Output(), output) << layout;
        }
    }
};

TEST_F(Reports, AreWrittenFoundRewrittenAndDeletedWithoutMovingTheDocument) {
    const FileAddress shown = doc.lDocStartAddr;
    // 90 letters, 28 blanks and a last letter make 119 characters. The run of blanks must come
    // back unshortened.
    const RequestRows requests(kMaxRequestRows, std::string(90, 'a') + std::string(28, ' ') + "b");
    const FileAddress first = Write("Two  blanks", "A[");
    // Differs from the first name only in its capital, and is still stored as a report of its own.
    Write("two  blanks", "B[");
    const FileAddress grown = Write("Two  blanks", std::string(250, 'x') + "\n\nA[", requests, "{CAS", first);
    // The longer layout no longer fits the old place, so the report moves and must be found at its
    // new address.
    EXPECT_NE(grown, first);
    EXPECT_EQ(FindReportAddress("Two  blanks"), grown);
    const ReportDocument read = LoadReportRequests(grown);
    // The empty line in the middle counts as a layout line.
    EXPECT_EQ(read.layout.size(), 3u);
    EXPECT_EQ(read.settings, "{CAS");
    EXPECT_EQ(read.requests, requests);

    doc.fMailMerge = true;
    const FileAddress letter = Write("Am", "A[");
    // While the flag is set, only the letter is listed; the two reports appear once it is cleared.
    EXPECT_THAT(ListReportNames(), ElementsAre("Am"));
    EXPECT_TRUE(DeleteReport(letter));
    doc.fMailMerge = false;
    EXPECT_THAT(ListReportNames(), ElementsAre("Two  blanks", "two  blanks"));

    EXPECT_TRUE(DeleteReport(grown));
    EXPECT_TRUE(DeleteReport(FindReportAddress("two  blanks")));
    EXPECT_EQ(doc.header.reportChain, 0u);
    EXPECT_EQ(doc.lDocStartAddr, shown);
    // Reports are not counted as documents, so the number is still that of the three opened.
    EXPECT_EQ(doc.header.liveDocuments, 3u);
}

TEST_F(Reports, AChainThatLinksToItselfIsCut) {
    const FileAddress address = Write("Loop", "A[");
    std::string link;
    AppendU32(link, address);
    // The report now names itself as its successor, and following the links without a check would
    // never end.
    WriteBlockAt(address + kNextLinkOffset, link);
    EXPECT_THAT(ListReportNames(), ElementsAre("Loop"));
    EXPECT_EQ(LoadReportRequests(address).name, "Loop");
}

// A link from the last report back to the first: each report is listed once, and the damage is said.
TEST_F(Reports, AChainThatLinksBackIsListedOnceAndSaid) {
    const FileAddress first = Write("One", "A[");
    Write("Two", "B[");
    const FileAddress last = Write("Three", "C[");
    std::string link;
    AppendU32(link, first);
    WriteBlockAt(last + kNextLinkOffset, link);
    {
        // The question comes up while the names are being listed, so the script has to be in place
        // before the call.
        const ScriptedUser user("contains box Pack now?\npress 6");
        EXPECT_THAT(ListReportNames(), ElementsAre("One", "Two", "Three"));
    }
    EXPECT_TRUE(fPackPending);
    // The flag is a global and is put back once checked.
    fPackPending = false;
}

TEST_F(Reports, LayoutsGiveTheirOutput) {
    // In the third case Rome adds 5 and 7 to 12.00 over two documents, and the last row totals all
    // three: 1,212.50. In the fourth, Bo's note of two lines is joined into one, and people
    // without a note get no line for it.
    const LayoutCase cases[] = {
        {"Name[SD  City[", "Cy \tRome\nBo \tRome\nAl \tOslo"},
        {"To Name[S of City[.", "To Al of Oslo.\nTo Bo of Rome.\nTo Cy of Rome."},
        {"City[G      Sum[TC2   ^C", "Oslo \t1,200.50\t1\nRome \t12.00\t2\n\t1,212.50\t3"},
        {"Name[S\nNote[L\n--", "Al\n--\nBo\nfirst second\n--\nCy\n--"},
        {"Name[\n^R\n         Name[", "Cy \tAl\nBo"},
    };
    ExpectOutputs(cases);
}

// Two days, each written two ways.
class DateGroups : public Reports {
  protected:
    // Replaces the three people of the base class with documents that hold nothing but a date.
    void SetUp() override {
        Open({"Date[ 3-1-2024]", "Date[ 1-5-2024]", "Date[ 03-01-2024]", "Date[ 1-05-2024]"});
        fShowWillDeleteFile = false;
    }
};

// A date group reads each value as a date, for its heading and for the break; the documents are still sorted by their
// text, so that one day written two ways falls apart around another, unless the layout sorts by the date itself.
TEST_F(DateGroups, KeepADayTogetherWhenSortedByTheDate) {
    // As text, "03-01" comes before both January dates and "3-1" after them, so 1 March appears
    // twice with one document each. Sorted by date, each day forms one group of two.
    const LayoutCase cases[] = {
        {"Date[GC\n^G1 ^C", "20240301 \t1\n20240105 \t2\n20240301 \t1\n\t4"},
        {"Date[SC,GC\n^G1 ^C", "20240105 \t2\n20240301 \t2\n\t4"},
    };
    ExpectOutputs(cases);
}

TEST_F(Reports, StoredRequestsPromptAndTheirSortPrevails) {
    // The answer Rome replaces the default Oslo. The layout asks for ascending names, but the
    // stored sort is descending and wins, so Cy comes before Bo.
    Write("R", "Name[S", {R"(""Which city?]Oslo")", "{SORT :D Name[}"});
    EXPECT_EQ(Output("set 101 Rome\npress 1"), "Cy\nBo");
}

TEST_F(Reports, SettingsHoldForTheRunOnly) {
    // With ':' as the field character, "Tag:" is read as a field, which only Bo's document has.
    Write("R", "Head\nTag:", {}, "{CAS NAM FIR LIN = FIE :");
    EXPECT_THAT(Output(), testing::StartsWith("Head\nTag: red\n====="));
    // The file's own field character, case setting and line skip are back after the run, and no
    // heading lines are left.
    EXPECT_EQ(doc.header.chField, '[');
    EXPECT_TRUE(doc.header.fIgnoreCase);
    EXPECT_EQ(doc.header.bSkipLines, 0);
    EXPECT_EQ(doc.headerLines->Count(), 0);
}

TEST_F(Reports, TheManagerComesBackAfterARun) {
    Write("R", "Name[");
    Write("Nothing", "Missing[");
    // Makes the run stop at the Command String dialog, so that leaving it can be tested as well as
    // a finished run and one without matches. Each of the three must lead back to the manager.
    fRequestDialog = true;
    Drive(R"(command 7200
set 430 r
press 446
expect dialog "Command String"
contains control 100 SHOW Name[
press 2
expect dialog "Report Manager"
press 446
press 1
contains document Cy
command 1300
expect dialog "Report Manager"
set 430 nothing
press 446
press 1
expect box "No matches found"
press 1
expect dialog "Report Manager"
press 2
contains document Rome)");
}

TEST_F(Reports, ALayoutWithoutFieldsIsReported) {
    // No word here ends in the field character, so the layout asks nothing of the documents and
    // the run ends with a message.
    Write("R", "only a title");
    Drive("command 7100\npress 446\nexpect box \"Assure field character correct\"\npress 1\npress 1");
}

}  // namespace
