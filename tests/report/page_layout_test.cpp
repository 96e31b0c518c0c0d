/*
 * Header and footer text is laid out, stored and read back here, and the document's lines are
 * divided into pages and prepared for paper. The tests share the global doc: SetLines replaces its
 * lines, the functions under test change the lines or their flags, and Lines and ComputedBreaks
 * read the result.
 */
#include "report/print/page_layout.h"

#include <gmock/gmock.h>

#include "editor/view/line_layout.h"
#include "editor/view/selection.h"
#include "report/print/header_text.h"
#include "report/print/layout_areas.h"
#include "report/print/pagination.h"
#include "shell/font_table.h"
#include "store/lines/line_store.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

Texts TextsOf(const std::vector<WorkingLine>& lines) {
    Texts texts;
    for (const WorkingLine& line : lines) texts.push_back(line.text);
    return texts;
}

class PageLayoutTest : public testing::Test {
  protected:
    // The file name entered here is what ^f turns into in HeaderCodesBecomeText.
    void SetUp() override { StartProgram({}, "command 1100\nset 1152 pages.kav\npress 1"); }

    static void SetLines(const Texts& texts) {
        FreeAllLines();
        // wLastLine is an index, not a count: -1 means no lines, and the loops below include it.
        doc.wLastLine = -1;
        for (const std::string& text : texts) {
            ++doc.wLastLine;
            AppendLine(WorkingLine{.text = text, .format = NewLineFormat()});
        }
    }

    static Texts Lines() {
        Texts texts;
        for (int index = 0; index <= doc.wLastLine; ++index) texts.emplace_back(ViewLine(index).text);
        return texts;
    }

    static std::vector<int> ComputedBreaks() {
        std::vector<int> lines;
        for (int index = 0; index <= doc.wLastLine; ++index)
            if (GetLineFlags(index) & kComputedPageBreak) lines.push_back(index);
        return lines;
    }
};

TEST_F(PageLayoutTest, HeaderCodesBecomeText) {
    // A code that can't be read loses only its caret, so ^Ox gives Ox. An empty line survives
    // between \r\n pairs but not between bare \n, a final line end adds no line, and text beyond
    // kMaxLineLength is cut, not wrapped.
    const std::pair<std::string, Texts> cases[] = {
        {"^@^S12^A\"Courier New\"^O1^@Page ^p of ^N", {"Page 3 of 7"}},
        {"^S5 ^S9a^S09b^Ox^Zc^", {"S5 abOxZc"}},
        {"^f^.\tx", {"pages.kavx"}},
        {"A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"A\n\nB", {"A", "B"}},
        {"^A\"open", {"A\"open"}},
        {"^MName   Date\r\nName   ", {"Name\tDate", "Name   "}},
        {std::string(300, 'x'), {std::string(kMaxLineLength, 'x')}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(TextsOf(LayOutHeaderText(text, {3, 7})), lines) << text;
}

TEST_F(PageLayoutTest, HeaderAttributesHoldFromTheirLineOn) {
    const auto lines = LayOutHeaderText("one\r\ntwo^B^R^A\"arial\"\r\n^MName   Date", {});
    // The codes stand behind "two" but hold for that whole line and for the next one. The font is
    // found whatever the case of its name.
    EXPECT_FALSE(lines[0].format.bold);
    EXPECT_TRUE(lines[1].format.bold && lines[2].format.bold);
    EXPECT_EQ(lines[2].format.alignment, Alignment::kRight);
    EXPECT_EQ(lines[2].format.font, FindInstalledFont("Arial"));
    EXPECT_THAT(lines[2].tabs, ElementsAre(TabStop{9, TabType::kLeft}));
}

TEST_F(PageLayoutTest, FormatPrefixReadsBack) {
    EXPECT_EQ(BuildHeaderFormat({{.size = 12, .color = 1, .bold = true}}), "^@^B^S12^A\"Courier New\"^O1^@");
    for (const uint8_t size : {5, 9, 127}) {
        const HeaderFormat written{{.font = 2, .size = size, .color = 13, .strikeout = true}, true};
        // The text behind the prefix starts with a digit and contains an @, so reading a number
        // too far or stopping at the wrong mark would show.
        const std::string text = BuildHeaderFormat(written) + "1 a@b";
        HeaderFormat read;
        ParseHeaderFormat(read, text);
        EXPECT_EQ(read.text, written.text);
        EXPECT_TRUE(read.tabColumns);
        EXPECT_EQ(WithoutFormatPrefix(text), "1 a@b");
    }
}

TEST_F(PageLayoutTest, LayoutAreasAreReplacedWithTheirMarkers) {
    SetLines({"old", "^body", "Name["});
    EXPECT_EQ(GetLayoutArea(PageArea::kHeader), "old");
    EXPECT_EQ(GetLayoutArea(PageArea::kFooter), "");
    SetLayoutArea(PageArea::kHeader, "a\r\nb");
    SetLayoutArea(PageArea::kFooter, std::string(256, 'z'));
    // The marker is rewritten as ^Body whatever its case was, and a line takes at most 255
    // characters, so the last z gets its own.
    EXPECT_THAT(Lines(), ElementsAre("a", "b", "^Body", "Name[", "^End", std::string(255, 'z'), "z"));
    SetLayoutArea(PageArea::kHeader, "");
    SetLayoutArea(PageArea::kFooter, "");
    EXPECT_THAT(Lines(), ElementsAre("Name["));

    // With header and marker gone nothing is left, yet the document keeps one empty line.
    SetLines({"only", "^Body"});
    SetLayoutArea(PageArea::kHeader, "");
    EXPECT_THAT(Lines(), ElementsAre(""));
}

// What is typed next must not land in the header.
TEST_F(PageLayoutTest, CaretStaysWithItsTextWhenAnAreaIsReplaced) {
    const auto caretText = [] { return std::string(ViewLine(CaretPosition().line).text); };
    SetLines({"Name["});
    MoveCaretTo({0, 2});
    SetLayoutArea(PageArea::kHeader, "a\r\nb");
    EXPECT_EQ(CaretPosition(), (TextPosition{3, 2}));
    SetLayoutArea(PageArea::kFooter, "end");
    SetLayoutArea(PageArea::kHeader, "c");
    EXPECT_EQ(CaretPosition(), (TextPosition{2, 2}));

    MoveCaretTo({0, 1});
    SetLayoutArea(PageArea::kHeader, "d\r\ne");
    EXPECT_EQ(caretText(), "Name[");
    MoveCaretTo({5, 1});
    SetLayoutArea(PageArea::kFooter, "");
    EXPECT_THAT(Lines(), ElementsAre("d", "e", "^Body", "Name["));
    EXPECT_EQ(caretText(), "Name[");
}

TEST_F(PageLayoutTest, BodyLiesBetweenMarginsAndHeader) {
    const PageMetrics page{.dpi = 300, .printable = {2400, 3000}};
    const PrinterResolution resolution(page);
    doc.rgbDocMargins = {16, 16, 3, 16};
    // Margins are sixteenths of an inch, in the order top, bottom, left, right. At 300 dpi the
    // left 3 gives 56 dots and the right 16 gives 300, so the body ends at 2400 - 300 = 2100.
    EXPECT_EQ(GetPageBody(page), (Rect{56, 243, 2100, 2757}));

    doc.header.useFilePageSettings = true;
    doc.header.pageMargins = {16, 0, 20, 20};
    doc.hHeaderTextFile = "one\r\ntwo";
    doc.hFooterTextDoc = "not in force";
    // The file's settings now replace the document's, so the two header lines lower the top by two
    // line heights, while the document's footer takes nothing from the bottom.
    EXPECT_EQ(GetPageBody(page), (Rect{318, 243 + 2 * GetLineHeight(ViewLine(0)), 2082, 3000}));
}

TEST_F(PageLayoutTest, RepaginationFollowsHeightsAndHardBreaks) {
    EXPECT_EQ(Repaginate(), 1);

    SetLines(Texts(100, "line"));
    // A hard break on the very last line must not add an empty page.
    SetLineFlag(99, kHardPageBreak);
    EXPECT_EQ(Repaginate(), 2);
    const int lastOnPage = ComputedBreaks().at(0);
    SetLineFlag(5, kHardPageBreak);
    EXPECT_EQ(Repaginate(), 3);
    EXPECT_THAT(ComputedBreaks(), ElementsAre(lastOnPage + 6));

    SetLines({"a", "b"});
    // This margin leaves no room for text, but each page still takes one line, so pagination comes
    // to an end.
    doc.rgbDocMargins.top = 255;
    EXPECT_EQ(Repaginate(), 2);
    EXPECT_THAT(ComputedBreaks(), ElementsAre(0));
}

TEST_F(PageLayoutTest, LongLineIsWrappedBeforeItsPageBreakAndOnlyOnPaper) {
    SetLines({std::string(50, 'a') + ' ' + std::string(50, 'b'), "next page"});
    SetLineFlag(0, kHardPageBreak);
    const std::vector<WorkingLine> lines = DocumentLinesForPrinting();
    ASSERT_EQ(lines.size(), 3u);
    // The hard break moves to the last piece of the wrapped line; on the first it would split the
    // line across pages.
    EXPECT_EQ(lines[0].format.flags, kSoftWrap);
    EXPECT_EQ(lines[1].format.flags, kHardPageBreak);
    EXPECT_EQ(doc.wLastLine, 1);
}

TEST_F(PageLayoutTest, OnlyACopyOfTheReportHeaderIsLeftOut) {
    // The comparison is with the header as it prints, its codes already replaced, so "Sales, page
    // 1" matches.
    doc.headerLines->Fill(0, WorkingLine{.text = "^CSales, page ^P"});
    SetLines({"Sales, page 1", "Acme"});
    EXPECT_THAT(TextsOf(DocumentLinesForPrinting()), ElementsAre("Acme"));
    SetLines({"Acme", "Bolt"});
    EXPECT_THAT(TextsOf(DocumentLinesForPrinting()), ElementsAre("Acme", "Bolt"));
}

}  // namespace
