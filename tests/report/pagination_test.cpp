/*
 * Checks that the page breaks marked on a document's lines fall where the pages of the printed PDF
 * end. A test fills the document with numbered lines, prints it through the scripted Print dialog,
 * and turns the PDF back into text with pdftotext. Marks and pages are both reduced to the number
 * of the last line on each page, so that two lists of integers can be compared. Paper, margins and
 * line flags live in the global doc and in the remembered printer settings, so they have to be set
 * before the lines are paginated.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "report/print/pagination.h"
#include "report/print/printer_setup.h"
#include "store/lines/line_store.h"
#include "support/user.h"

namespace {

using testing::HasSubstr;

// The lines are numbered from 1, so that the paper tells where each page ends.
class PaginationTest : public testing::Test {
  protected:
    void SetUp() override { StartProgram({}, "command 1100\nset 1152 pages.kav\npress 1"); }

    static void SetNumberedLines(int count, LineSpacing spacing) {
        FreeAllLines();
        // wLastLine is the index of the last line, so -1 stands for none. It is raised before each
        // append, and 140 lines leave it at 139.
        doc.wLastLine = -1;
        for (int number = 1; number <= count; ++number) {
            ++doc.wLastLine;
            ParagraphFormat format = NewLineFormat();
            format.spacing = spacing;
            AppendLine(WorkingLine{.text = fmt::format("Line {}", number), .format = format});
        }
    }

    static int LastLineNumber(std::string_view text) {
        static const std::regex kNumbered("Line ([0-9]+)");
        int last = 0;
        for (std::cregex_iterator it(text.begin(), text.end(), kNumbered), end; it != end; ++it)
            last = std::stoi((*it)[1]);
        return last;
    }

    // The number of the last line of each page but the last.
    static std::vector<int> MarkedPageEnds() {
        std::vector<int> ends;
        // The line at wLastLine is left out, since a break after it would end no further page. The
        // pages therefore number one more than the entries returned.
        for (int index = 0; index < doc.wLastLine; ++index)
            if (GetLineFlags(index) & (kComputedPageBreak | kHardPageBreak))
                ends.push_back(LastLineNumber(ViewLine(index).text));
        return ends;
    }

    static std::vector<std::string> PrintedPages(std::string_view name) {
        EXPECT_EQ(std::system(fmt::format("pdftotext -layout {0}.pdf {0}.txt", name).c_str()), 0);
        std::ifstream file(fmt::format("{}.txt", name));
        std::vector<std::string> pages;
        // pdftotext closes each page with a form feed, so reading up to '\f' yields one string per
        // page and no empty one after the last.
        for (std::string page; std::getline(file, page, '\f');) pages.push_back(page);
        return pages;
    }
};

// The name also serves as the PDF's file name and goes unquoted into the pdftotext command, so it
// must hold no blanks.
struct PageCase {
    const char* name;
    std::string paper;
    bool landscape = false;
    PageMargins margins;
    LineSpacing spacing = LineSpacing::kSingle;
    std::string header, footer;
    bool fileSettings = false;
    // 0 means no hard break. Lines count from 1 and indexes from 0, so 58 puts the flag on index
    // 57.
    int hardBreakAfter = 0;    // a line number
    std::string reportHeader;  // of the output shown, whose copy stands at its top
};

TEST_F(PaginationTest, MarksFallWhereThePrintedPagesEnd) {
    const PageCase cases[] = {
        {"default", ""},
        {"a4", "A4"},
        {"letter", "Letter", false, {}, LineSpacing::kSingle, "", "", false, 58},
        {"landscape", "A4", true},
        {"legal_landscape", "Legal", true, {40, 8, 20, 20}},
        {"thin_top", "Letter", false, {3, 40, 20, 20}},
        {"no_bottom", "A4", false, {24, 0, 2, 2}},
        {"double", "Letter", false, {16, 16, 20, 20}, LineSpacing::kDouble, "", "", false, 20},
        {"half", "A4", true, {16, 16, 20, 20}, LineSpacing::kOneAndAHalf},
        {"header", "A4", false, {16, 16, 20, 20}, LineSpacing::kSingle, "^S20Page ^P of ^N\r\nsecond", "Foot"},
        {"file", "Letter", false, {32, 32, 20, 20}, LineSpacing::kSingle, "Sheet ^P of ^N", "^S24^B\r\nend", true},
        {"report", "A4", false, {16, 16, 20, 20}, LineSpacing::kSingle, "", "", false, 0, "Report ^P of ^N"},
    };
    for (const PageCase& page : cases) {
        SCOPED_TRACE(page.name);
        RememberPrinterSettings({.paper = page.paper});
        doc.fLandscape = page.landscape;
        // This flag tells whether the file's or the document's own margins, header and footer
        // apply. Only that set is filled below; the other may still hold an earlier case's values.
        doc.header.useFilePageSettings = page.fileSettings;
        (page.fileSettings ? doc.header.pageMargins : doc.rgbDocMargins) = page.margins;
        (page.fileSettings ? doc.hHeaderTextFile : doc.hHeaderTextDoc) = page.header;
        (page.fileSettings ? doc.hFooterTextFile : doc.hFooterTextDoc) = page.footer;
        SetNumberedLines(140, page.spacing);
        if (page.hardBreakAfter) SetLineFlag(page.hardBreakAfter - 1, kHardPageBreak);
        if (!page.reportHeader.empty()) {
            doc.headerLines->Fill(0, WorkingLine{.text = page.reportHeader});
            ++doc.wLastLine;
            ASSERT_TRUE(InsertLine(0));
            LockLine(0)->text = "Report 1 of 1";
        }

        const int count = Repaginate();
        const std::vector<int> marked = MarkedPageEnds();
        ASSERT_EQ(marked.size() + 1, static_cast<size_t>(count)) << testing::PrintToString(marked);
        // The dialog must show the same page count that Repaginate returned before the printing
        // goes ahead.
        Drive(fmt::format("command 1700\nexpect control 1153 \"{}\"\npress 1\nset 1152 {}\npress 1", count, page.name));

        const std::vector<std::string> pages = PrintedPages(page.name);
        std::vector<int> printed;
        for (const std::string& text : pages) printed.push_back(LastLineNumber(text));
        // Ending on 140 shows that no line was lost, and a list that is not empty makes the
        // pop_back below valid.
        ASSERT_TRUE(!printed.empty() && printed.back() == 140) << testing::PrintToString(printed);
        // The last page ends with the document and has no mark.
        printed.pop_back();
        EXPECT_EQ(marked, printed);
        if ((page.header + page.reportHeader).find("^N") == std::string::npos) continue;
        for (size_t number = 1; number <= pages.size(); ++number) {
            std::string text = pages[number - 1];
            std::erase(text, ' ');  // the PDF's text may come apart at any letter
            // With the blanks gone, "Page 2 of 3" reads "Page2of3", so "2of3" is looked for.
            EXPECT_THAT(text, HasSubstr(fmt::format("{}of{}", number, count)));
        }
    }
}

// The page turned in the Print dialog's Setup is the document's from then on, as Print Setup makes it.
TEST_F(PaginationTest, OrientationChosenForPrintingStaysWithTheDocument) {
    RememberPrinterSettings({.paper = "A4"});
    SetNumberedLines(100, LineSpacing::kSingle);
    Drive("command 1700\npress 1024\npress 1057\npress 1\npress 1\nset 1152 turned\npress 1");
    EXPECT_TRUE(doc.fLandscape);
    std::vector<int> printed;
    for (const std::string& text : PrintedPages("turned")) printed.push_back(LastLineNumber(text));
    printed.pop_back();
    // Repaginate is not called here: the marks are those in place after printing, and they must
    // already fit the turned page.
    EXPECT_EQ(MarkedPageEnds(), printed);
}

}  // namespace
