/*
 * Checks how LineFormatter wraps report text, keeps columns and formats, and breaks lines at their
 * limits, and then what the separator dialog stores in the file. Each Formatter test has one
 * formatter, layout and position, which its Write calls share, so every call goes on where the
 * last one stopped.
 */
#include "base/text.h"
#include "report/output/line_formatter.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_state.h"
#include "support/searched_file.h"

namespace {

// The file's font is 8 pixels wide, so a margin of 4 units takes 3 characters.
class Formatter : public SearchedFile {
  protected:
    void SetUp() override {
        Open({"a"});
        ResetReportFormat(true);
    }

    // The formatter separates lines by \x1C, so the newlines of the tests are turned into it.
    void Write(std::string_view text) { formatter.WrapReportText(ReplaceAll(text, "\n", "\x1C"), layout, position); }

    Texts Lines() const {
        Texts texts;
        for (const WorkingLine& line : formatter.Lines()) texts.push_back(line.text);
        return texts;
    }

    LineFormatter formatter;
    OutputLayout layout;
    OutputPosition position;
};

TEST_F(Formatter, WrapsAStreamAtTheMargin) {
    // 12 units take 9 characters: "aaaa bbbb" just fits, and twelve g's split into 9 and 3.
    layout.rightMargin = 12;
    Write("aaaa bbbb");
    Write("c\nd\n\neee ff");
    // Without its trailing blank, "ff" joins "fffff" into one word, which moves to the next line
    // whole.
    formatter.RemoveTrailingBlank(position);
    Write("fffff gggggggggggg");
    EXPECT_EQ(Lines(), (Texts{"aaaa bbbb ", "c d", "", "eee ", "fffffff ", "ggggggggg", "ggg "}));
    EXPECT_TRUE(formatter.Lines()[0].format.flags & kSoftWrap);
    EXPECT_FALSE(formatter.Lines()[1].format.flags & kSoftWrap);
}

TEST_F(Formatter, KeepsColumnsAndFormats) {
    layout.image = true;
    position.MoveToColumn(40);
    position.fJustifyNext = true;
    Write("9");
    cfCurrent.bold = true;
    position.MoveToColumn(8);
    Write("a\nb");
    // Column 8 was written after column 40 but stands before it.
    EXPECT_EQ(Lines(), (Texts{"\ta\t9", "\tb "}));
    const WorkingLine line = formatter.Lines()[0];
    EXPECT_EQ(line.tabs, (std::vector<TabStop>{{8, TabType::kLeft}, {40, TabType::kRight}}));
    EXPECT_TRUE(FormatAt(line, 1).bold);
    EXPECT_FALSE(FormatAt(line, 3).bold);
}

TEST_F(Formatter, BreaksLinesAtTheirLimits) {
    layout.image = true;
    cfCurrent.size = 1;
    Write(std::string(600, 'x'));
    for (int i = 0; i < 100; ++i) {
        ParseStyleLetters(i % 2 ? "N" : "B I U", cfCurrent);
        Write("y");
    }
    for (int column = 1; column < 40; ++column) {
        position.MoveToColumn(column);
        Write("z");
    }
    std::string all;
    for (const WorkingLine& line : formatter.Lines()) {
        EXPECT_LE(line.Length(), kMaxLineLength);
        EXPECT_LE(std::ssize(line.runs), kMaxRuns);
        EXPECT_LE(std::ssize(line.tabs), kMaxTabStops);
        all += line.text;
    }
    // 600 x, 100 y and 39 z: no letter is lost at a break.
    EXPECT_EQ(std::ranges::count_if(all, IsAsciiLetter), 739);

    Write(std::string(2 * kMaxLines, '\n') + "dropped");
    EXPECT_EQ(std::ssize(formatter.Lines()), kMaxLines);
}

TEST_F(SearchedFile, TheSeparatorDialogStoresItsChoiceOnlyOnOk) {
    Open({"a"});
    // Reads the two bytes from the file itself, not from the header in memory.
    const auto stored = [&] { return FileBytes(doc.szDocPath).substr(27, 2); };
    Drive("command 5650\nexpect checked 814 true\npress 813\npress 2");
    EXPECT_EQ(doc.header.bSkipLines, 0);
    Drive("command 5650\nset 815 0\nexpect control 815 \"\"\nset 815 12\nexpect checked 811 true\npress 1");
    // The length is given because the second byte is a null, which would end the string.
    EXPECT_EQ(stored(), std::string("\x0C\0", 2));
    Drive(
        "command 5650\nexpect control 815 \"12\"\nset 816 P\npress 1\ncommand 5650\nexpect checked 813 true\npress 2");
    EXPECT_EQ(stored(), "\xFFP");
}

}  // namespace
