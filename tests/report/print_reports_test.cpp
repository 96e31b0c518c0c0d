/*
 * Prints reports and selected documents to PDF files and checks what each page says. Every test
 * begins with a new file, saves its own documents, and lets scripted input choose what is printed
 * and under which name. The codes ^P and ^N must count over the right range: over all letters of a
 * mail merge, but from 1 again for each selected document.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "report/design/report_document.h"
#include "report/print/print_commands.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "store/lines/store_document.h"
#include "support/user.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class PrintReportsTest : public testing::Test {
  protected:
    void SetUp() override { StartProgram({}, "command 1100\nset 1152 people.kav\npress 1\nkey Delete"); }

    static void AddPeople(int count) {
        for (int number = 1; number <= count; ++number) {
            // The first person goes into the document that is already open. Later ones need a
            // reset first, so that saving adds a document instead of rewriting the last.
            if (number > 1) ResetDocument();
            LockLine(0)->text = fmt::format("Name[Person{}]", number);
            // The text is written straight into the line, not typed, so the change is flagged by
            // hand before saving.
            doc.fDocChanged = true;
            ASSERT_TRUE(SaveCurrentDocument());
        }
    }

    static void AddReport(const std::string& name, const std::vector<std::string>& layout) {
        ReportDocument report{.name = name, .settings = "{CAP VAL FIR SKI 0 FIE ["};
        for (const std::string& text : layout) report.layout.push_back({.text = text});
        // PrintNamedReport takes no argument, so the name has to be left here for it.
        doc.szReportName = name;
        ASSERT_NE(SaveReportLayout(report, 0), 0u);
    }

    static std::vector<std::string> PagesOf(std::string_view name) {
        EXPECT_EQ(std::system(fmt::format("pdftotext -layout {0}.pdf {0}.txt", name).c_str()), 0);
        std::ifstream file(fmt::format("{}.txt", name));
        std::vector<std::string> pages;
        for (std::string page; std::getline(file, page, '\f');) pages.push_back(page);
        return pages;
    }
};

TEST_F(PrintReportsTest, LongMailMergeGivesEachDocumentItsPage) {
    constexpr int kPeople = 260;
    AddPeople(kPeople);
    std::vector<std::string> letter{"Letter ^P of ^N", "^Body", "Name["};
    letter.insert(letter.end(), 40, "Thanks");
    // Set before AddReport, because this flag decides whether a letter or a report is stored.
    doc.fMailMerge = true;
    AddReport("Thanks", letter);
    {
        // The script must be alive while PrintNamedReport runs, as it answers the dialog from
        // inside that call.
        const ScriptedUser user("set 1152 letters\npress 1");
        PrintNamedReport();
    }
    const std::vector<std::string> pages = PagesOf("letters");
    ASSERT_EQ(pages.size(), kPeople);
    for (int page = 1; page <= kPeople; ++page) {
        ASSERT_THAT(pages[page - 1], HasSubstr(fmt::format("Letter {} of {}\n", page, kPeople)));
        // The line end matters: without it "Person1" would also be found on the page of Person10.
        ASSERT_THAT(pages[page - 1], HasSubstr(fmt::format("Person{}\n", page)));
    }
}

TEST_F(PrintReportsTest, ReportHeaderDoesNotOutliveItsReport) {
    AddPeople(2);
    AddReport("List", {"^CEverybody", "^Body", "Name[", "^End", "Sheet ^P"});
    // The report is printed first and a plain document second, so a heading left over from the
    // report would show up in "note".
    Drive(
        "command 1700\npress 1059\npress 1\nset 1152 list\npress 1\nexpect usable 460 false\npress 446\n"
        "command 1700\npress 1\nset 1152 note\npress 1\nexpect document [\"Name[Person1]\"]");
    EXPECT_THAT(PagesOf("list"), testing::ElementsAre(testing::ContainsRegex("Everybody.*Person1.*Person2.*Sheet 1")));
    EXPECT_THAT(PagesOf("note"), testing::ElementsAre(AllOf(HasSubstr("Name[Person1]"), Not(HasSubstr("Everybody")))));
}

// Each document is numbered from 1, and counts its own pages.
TEST_F(PrintReportsTest, SelectedDocumentsCountTheirOwnPages) {
    LockLine(0)->text = "common short";
    doc.fDocChanged = true;
    ASSERT_TRUE(SaveCurrentDocument());
    ResetDocument();
    LockLine(0)->text = "common long";
    for (int line = 1; line < 150; ++line) {
        ++doc.wLastLine;
        AppendLine(WorkingLine{.text = fmt::format("line {}", line), .format = NewLineFormat()});
    }
    doc.fDocChanged = true;
    ASSERT_TRUE(SaveCurrentDocument());
    doc.header.useFilePageSettings = true;
    doc.hHeaderTextFile = "Sheet ^P of ^N";

    // Both documents contain "common", so the search picks both: one page and three pages make the
    // four expected.
    Drive(
        "command 1700\npress 1057\npress 1\nset 1152 both\npress 1\npress 432\nset 301 common\n"
        "press 1\npress 1");
    const std::vector<std::string> pages = PagesOf("both");
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_THAT(pages[0], AllOf(HasSubstr("Sheet 1 of 1"), HasSubstr("common short")));
    // A count running over the whole printing would say "Sheet 2 of 4" on the second page, where
    // "Sheet 1 of 3" is wanted.
    for (int page = 1; page <= 3; ++page) EXPECT_THAT(pages[page], HasSubstr(fmt::format("Sheet {} of 3", page)));
}

}  // namespace
