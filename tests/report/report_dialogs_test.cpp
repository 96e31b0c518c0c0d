/*
 * Drives the report and mail merge dialogs by script, then checks the controls, the stored reports
 * and the document shown. Each test opens a file of three documents with one report, "Sales", and
 * one letter, "Offer". The design tools hand over their result through shared state: a tool leaves
 * its code in szReportCode, doc.wReportCodeReady tells that it waits, and Ctrl+Enter places it in
 * the layout. The state of hwndReportTools follows that waiting code and the window in front.
 */
#include <fmt/format.h>

#include "editor/input/keyboard.h"
#include "report/design/design_tools.h"
#include "report/design/report_document.h"
#include "report/design/report_windows.h"
#include "shell/command_states.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "store/lines/document_state.h"
#include "support/searched_file.h"

namespace {

using testing::ElementsAre;

class ReportDialogs : public SearchedFile {
  protected:
    void SetUp() override {
        Open({"Name[ Cy]\nCity[ Rome]", "Name[ Al]\nCity[ Oslo]", "Name[ Bo]\nCity[ Rome]"});
        fShowWillDeleteFile = false;
        SaveReportLayout({"Sales", {{"Name["}}, "{CAP VAL ALL SKI 0 FIE [", {"Rome"}}, 0);
        // The prefix "~m" marks a letter. It is stored with the name but not shown, so the dialogs
        // list this one as "Offer" and leave it out among the reports.
        SaveReportLayout({"~mOffer", {{"Dear Name["}}, "{CAP VAL ALL SKI 0 FIE [", {"Rome"}}, 0);
        // The reports were saved without a dialog, so the commands that depend on them are brought
        // up to date here.
        UpdateCommandStates();
    }

    // Looks the report up by name each time, since rewriting a report can give it another address.
    static ReportDocument Report(std::string_view name) { return LoadReportRequests(FindReportAddress(name)); }
};

// Answers the Sort dialog, which the script before it must already have opened.
constexpr char kSortByName[] = "contains dialog Sort\nset 344 Name[\npress 354\npress 1\n";

TEST_F(ReportDialogs, TheManagerRenamesCopiesAndDeletes) {
    // A name that is not in the file cannot be run. Sales is then copied as Other with a sort
    // added, Other is designed and saved under the name Renamed, and Sales, by then row 1, is
    // deleted.
    Drive(std::string(R"(command 7200
expect rows 430 ["Sales"]
set 430 Other
press 446
expect box "Report Name not in file"
press 1
press 458
expect control 450 "Sales"
press 453
press 1
)") + kSortByName +
          R"(expect rows 430 ["Other","Sales"]
expect control 2 "&Close"
set 430 Renamed
press 445
press 1
expect document ["Name["]
command 7598
contains box Renamed?
press 6
expect rows 430 ["Renamed","Sales"]
select 430 1
press 447
press 6
expect control 430 "Renamed"
press 2)");
    EXPECT_THAT(ListReportNames(), ElementsAre("Renamed"));
    // The copy took over the request "Rome" from Sales, and the sort was added after it, not put
    // in its place.
    EXPECT_THAT(Report("Renamed").requests, ElementsAre("Rome", testing::StartsWith("{SORT")));

    // The letter is still in the file here, but it does not count as a report.
    Drive(
        "command 7200\npress 447\npress 6\npress 445\ncontains box No reports exist\npress 1\npress 2\n"
        "command 7100\ncontains box No reports exist\npress 1");
}

TEST_F(ReportDialogs, ANewReportKeepsItsSortAndSettingsThroughDesign) {
    // "sales" is refused because of "Sales", so this dialog compares names without regard to case.
    // Once a sort is chosen, the name box is locked.
    Drive(std::string(R"(command 7050
expect control 430 "Untitled Report 2"
set 430 sales
press 102
expect box "Sales exists.\nEnter a new name"
press 1
set 430 Fresh
press 107
)") + kSortByName +
          R"(expect usable 430 false
press 102
type Name[\n^. is no settings line
command 7595
press 101
press 105
press 811
press 1
press 1
command 7100
press 6
expect document ["Al ","","Bo ","","Cy ",""]
command 1300
expect ticked 7050 false)");
    EXPECT_EQ(Report("Fresh").settings, "{CAS VAL ALL SKI 1 FIE [");
    // The typed line beginning with "^." stays an ordinary layout line, next to "Name[".
    EXPECT_EQ(Report("Fresh").layout.size(), 2u);
    // The report's own settings changed to CAS and SKI 1, while those of the file keep their
    // values.
    EXPECT_TRUE(doc.header.fIgnoreCase);
    EXPECT_EQ(doc.header.bSkipLines, 0);
}

TEST_F(ReportDialogs, ALetterKeepsItsSelectionWhenSortedOrEdited) {
    // The sort is saved although the dialog is then left with button 2. The later output proves
    // both requests: Al lives in Oslo and drops out, and Bo comes before Cy, against the order in
    // the file.
    Drive(std::string("command 7294\nexpect control 430 \"Offer\"\npress 107\n") + kSortByName + R"(press 2
command 7292
expect control 430 "Untitled Mail Merge2"
set 430 offer
press 102
expect ticked 7292 true
key End
type !)");
    // Designing a letter creates no tools window.
    EXPECT_FALSE(hwndReportTools);
    Drive(R"(key Ctrl+S
expect box "Save Letter:\nOffer?"
press 6
expect dialog null
command 7294
press 103
expect document ["Dear Bo! ","Dear Cy! "]
command 1300
command 7296
expect dialog "Print Mail Merge"
set 430 None
press 103
contains box None does not exist
press 1
command 7292
select 430 0
press 447
press 6
press 2
command 7294
expect box "Mailmerge Reports do not exist"
press 1)");
    // The flag chooses between letters and reports in the lists, so it must be off again once the
    // letter dialogs are done.
    EXPECT_FALSE(doc.fMailMerge);
}

TEST_F(ReportDialogs, TheToolsMakeTheirCodes) {
    Drive("command 7200\npress 445");
    // Each row's steps run in a newly opened field dialog with "Name[" already in box 344, which
    // the second row replaces with "Name".
    const std::pair<std::string, std::string> fields[] = {
        {"press 100\nset 101 2\nset 101 12\npress 300\npress 348\npress 302\npress 307\nset 306 20", "^2 Name[GUS20"},
        {"set 344 Name\npress 300", "Name,G"},
        {"press 309\npress 310\npress 311\nset 304 05", "Name[TD0"},
        {"press 202\npress 206\nselect 205 1", "Name[ILB"},
        {"press 202\npress 206\npress 200\nselect 204 9", "Name[L]xxx"},
        {"press 100\npress 200\nselect 204 4", "^1 Name["},
        {"press 200\nselect 204 2\npress 1\ncontains box increased to 0.500", "Name[x"},
    };
    for (const auto& [steps, code] : fields) {
        Drive("command 7510\npress 30100\nset 344 Name[\n" + steps + "\npress 1");
        EXPECT_EQ(szReportCode, code);
    }
    // The name is read as the search dialogs' field boxes read it. One that a file cannot hold was placed as "??[",
    // which the report searches as any field of two letters.
    for (const char* name : {"中文[", "Name∗["}) {
        Drive(fmt::format("command 7510\nset 344 {}\npress 1\nexpect box \"{}\"\npress 1\npress 2", name,
                          strings::kUnwritableText));
        // A refused name makes no code, so the one from the table's last row is still there.
        EXPECT_EQ(szReportCode, "Name[x") << name;
    }
    Drive(
        "command 7570\ntype x\nexpect usable 1 false\ntype 3\npress 1\nkey Ctrl+Enter\nexpect document [\"^3Name[\"]");
    fInsertMode = false;
    // In overwrite mode the two characters of "^C" replace "Na" after the "^3", which leaves
    // "^3^Cme[".
    Drive("command 7550\nkey Ctrl+Enter\nexpect document [\"^3^Cme[\"]");

    fInsertMode = true;
    // A code of 300 characters is longer than a line can be, and the line must stop at exactly
    // kMaxLineLength.
    szReportCode.assign(300, 'a');
    InsertReportCode();
    EXPECT_EQ(Shown().size(), size_t{kMaxLineLength});
}

// Another tool must not be chosen over a code that waits for its click.
TEST_F(ReportDialogs, CountAndResetRowHoldTheToolsUntilTheirCodeIsPlaced) {
    Drive("command 7200\npress 445");
    for (const char* tool : {"command 7550", "command 7575"}) {
        Drive(tool);
        EXPECT_FALSE(IsWindowEnabled(hwndReportTools)) << tool;
        Drive("key Ctrl+Enter");
        EXPECT_TRUE(IsWindowEnabled(hwndReportTools)) << tool;
    }
    Drive("command 7560\nset 550 text\npress 1");
    // The text code waits too, but it leaves the tools enabled, unlike the two codes before it.
    EXPECT_TRUE(doc.wReportCodeReady && IsWindowEnabled(hwndReportTools));
    Drive("key Ctrl+Enter\nexpect document [\"^C^RtextName[\"]");

    // Whatever else drops the waiting code gives the tools back.
    Drive("command 7550\nkey Ctrl+N\nset 1152 other\npress 1\ncommand 1300");
    EXPECT_FALSE(doc.wReportCodeReady);
    EXPECT_TRUE(IsWindowEnabled(hwndReportTools));
    Drive("command 7575\ncommand 7598\ncontains box Sales?\npress 2");
    // Button 2 keeps the design open, yet the waiting code is dropped all the same.
    EXPECT_TRUE(doc.fReportDesign && !doc.wReportCodeReady && IsWindowEnabled(hwndReportTools));
}

TEST_F(ReportDialogs, EachWindowHasItsOwnDesign) {
    Drive("command 7200\npress 445\ncommand 7595\npress 102\npress 1");
    const Window first = hwndCurDoc;
    Drive("key Ctrl+N\nset 1152 other\npress 1");
    EXPECT_FALSE(IsWindowVisible(hwndReportTools));
    // 2692 is switched off in the second window only. After that window is closed, the first one
    // has its tick and its tools again.
    Drive("command 7050\npress 102\ncommand 2692\nexpect ticked 2692 false\ncommand 1300\nexpect ticked 2692 true");
    EXPECT_EQ(hwndCurDoc, first);
    EXPECT_TRUE(IsWindowVisible(hwndReportTools));
    Drive("press 7598\npress 6\npress 2");
    // NAM was chosen before the second window opened, so it must have survived the other design.
    EXPECT_EQ(Report("Sales").settings, "{CAP NAM ALL SKI 0 FIE [");
}

}  // namespace
