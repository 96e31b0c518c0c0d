/*
 * Layout text goes in, and the finished request text is compared whole with the expected string.
 * Lines makes working lines in the default format, Request parses and compiles them, and a test
 * that needs runs, wrapping or indents sets them on the lines between these two steps.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "report/design/layout_compiler.h"
#include "report/design/layout_format.h"
#include "store/lines/line_store.h"
#include "support/searched_file.h"

namespace {

// In Courier New of 10 points three characters take four sixteenths of an inch.
class Layout : public SearchedFile {
  protected:
    void SetUp() override {
        Open({"x"});
        ResetReportFormat(true);
    }

    static std::vector<WorkingLine> Lines(std::string_view text) {
        std::vector<WorkingLine> lines;
        for (const std::string& line : Split(text, '\n')) lines.push_back({.text = line, .format = NewLineFormat()});
        return lines;
    }

    // With "|" for the end of a line.
    static std::string Request(const std::vector<WorkingLine>& lines, char fieldCharacter = '[') {
        // The sort request comes first, so a layout with sort fields begins with {SORT and one
        // without begins directly with its output group.
        const auto compiled = layout::CompileLayout(layout::ParseLayout(lines, fieldCharacter), {});
        return ReplaceAll(compiled.sortRequest + compiled.outputGroup, "\x1C", "|");
    }
};

TEST_F(Layout, BecomesRequestText) {
    // A column is the number of characters before the item times 4/3, rounded down: Phone[ has 8
    // before it and gets COL 10. Commands in braces count too, so the 10 characters of {MAR 4 60}
    // put A[ at 13.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Customer List\n^Body\nName[S  Phone[\n^End\nEnd of list", "{SORT Name[}|{SHOW Name[|OPT COL 10 SHOW Phone[|"},
        {"A[ B[", "{SHOW A[|OPT SHOW B[|"},
        {"Dear A[, hi", R"({"Dear"|SHOW A[|SPA 0|", hi"|)"},
        {"A[  ^1 B[  ^0 C[ ^3 D[", "{SHOW A[|OPT SHOW B[|SPA 0|OPT SHOW C[|SPA 3|OPT SHOW D[|"},
        {"\n\nA[\n\nB[", "{ROW3 SHOW A[|ROW+2 OPT SHOW B[|"},
        {"A[\n{NAMES}\nB[", "{SHOW A[|NAMES ROW+1 OPT SHOW B[|"},
        {"A[\n^R\n      A[", "{SHOW A[|NEXT ROW 1 OPT COL 8 SHOW A[|"},
        {"A[L B[ILB C[L. D[LX", "{SHOW :T] A[|OPT SHOW :PAI B[|OPT SHOW :T. C[|OPT SHOW :T] D[|"},
        {"A[xxxx   B[", "{MAR 0 8 SHOW A[|RR OPT COL 12 MAR 0 96 SHOW B[|"},
        {"{MAR 4 60}A[xxxx", "{MAR 4 60 COL 13 MAR 13 21 SHOW A[|MAR 4 60 "},
        {"A[{SHOW :PA}", "{SHOW :PA A[|"},
        {"A[SD,GUS20 B[G C[G", "{SORT :D A[ B[ C[}|{BRE 3 :US20 A[|OPT BRE 2 B[|OPT BRE 1 C[| DET"},
        {"A[ B[TC2", "{SHOW A[|OPT GSTY  N JUS 10 TOT :C2 B[| DET"},
        {"B[T\n^C", "{GSTY  N JUS 4 TOT B[|ROW+1 GSTY  N JUS 2 TAL|"},
        {"A[\nB[\n^G1 Sum  of[", R"({SHOW A[|ROW+1 OPT SHOW B[|ROW 1 GSTY  N COL 5 FOOT 1 "Sum"|)"
                                 R"(GSTY  N COL 12 FOOT 1 "of["|)"},
        {R"(A[ it's "so")", R"({SHOW A[|"it's"|'"so"'|)"},
        {"^Body\n^F: A: B:S", "{SORT :[ B:}|{COL 5 SHOW :[ A:|OPT SHOW :[ B:|"},
        {"A[ ^. B[\nC[", "{SHOW A[|"},
    };
    for (const auto& [text, request] : cases) EXPECT_EQ(Request(Lines(text)), request) << text;
}

TEST_F(Layout, KeepsHeaderAndFooterApartAndLosesNoLineOfALongOpening) {
    const auto lines = Lines("Title\n\n^Body\nA[\n^End\none\ntwo");
    const layout::ParsedLayout parsed = layout::ParseLayout(lines, '[');
    EXPECT_EQ(parsed.header.size(), 2u);
    EXPECT_EQ(parsed.footer.size(), 2u);

    // No ^Body ends this opening. Its first kMaxAreaLines lines stay out of the body, and the next
    // one, "more", must become the body's first row instead of vanishing.
    std::string opening;
    for (int line = 0; line < kMaxAreaLines; ++line) opening += "head\n";
    EXPECT_EQ(Request(Lines(opening + "more\nA[")), R"({"more"|ROW+1 SHOW A[|)");
}

TEST_F(Layout, FollowsFormatsIndentsAndWrappedLines) {
    auto lines = Lines("A[ one two B[ \nthree");
    // Character 3 starts "one", 7 starts "two" and 11 the field B[. The soft wrap joins both
    // lines, so "three" follows without ROW+1, and as its line has no runs the colour returns to
    // 1.
    lines[0].runs = {
        {3, RunCode::kBold, 1}, {3, RunCode::kItalic, 1}, {7, RunCode::kItalic, 0}, {11, RunCode::kColor, 5}};
    lines[0].format.flags = kSoftWrap;
    for (WorkingLine& line : lines) line.format.leftIndent = 8;
    EXPECT_EQ(Request(lines), R"({PMA 8 96 SHOW A[|STY [B I ] "one"|STY [N B ] "two"|OPT HUE 5 SHOW B[|)"
                              R"(HUE 1 STY  N "three"|)");

    // Bold set on the whole line reaches the total as well. ^C ends after 6 characters, hence JUS
    // 8.
    auto summary = Lines("A[G ^C");
    summary[0].format.bold = 1;
    EXPECT_EQ(Request(summary), "{SORT A[}|{STY  B GST  B BRE 1 A[|GSTY [N B ] JUS 8 TAL|");
}

}  // namespace
