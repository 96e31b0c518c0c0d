/*
 * Replaces a range of columns in stored lines and compares text and trailer groups with the
 * expected line, then tests the length limit and the splitting of a long record. The cases show
 * that blanks behind the replaced text absorb the difference in length where they can, so that
 * what follows keeps its column.
 */
#include "store/file/text_replacement.h"

#include <gmock/gmock.h>

namespace {

TrailerGroup Style(int column, uint8_t style) { return {.column = column, .style = style}; }
TrailerGroup Tab(int column) { return {.column = column, .tab = 1}; }

TEST(TextReplacement, KeepsColumnsAndFormatting) {
    // A low byte in the text stands for that many blanks. In "cat\5x" the x is in column 3 + 5 =
    // 8, and "tiger\3x" leaves it there, as 5 + 3 = 8. A run of 28 takes two bytes, \33\34, but
    // the 26 left after "tiger" fit in one, \32.
    const struct {
        const char* what;
        RecordLine before;
        // Counted in columns, with the end excluded: {0, 3} covers "cat".
        ColumnRange range;
        std::string_view text;
        RecordLine after;
    } cases[] = {
        {"blanks give way", {"cat\5x", {Style(8, 1)}}, {0, 3}, "tiger", {"tiger\3x", {Style(8, 1)}}},
        {"but one stays", {"cat\2x", {Style(5, 1)}}, {0, 3}, "tiger", {"tiger x", {Style(6, 1)}}},
        {"no blanks", {"cat!", {Style(0, 1), Style(3, 2)}}, {0, 3}, "tiger", {"tiger!", {Style(0, 1), Style(5, 2)}}},
        {"a style ends with its word", {"cat\5x", {Style(3, 2)}}, {0, 3}, "tiger", {"tiger\3x", {Style(5, 2)}}},
        {"a long run shortens", {"cat\33\34x"}, {0, 3}, "tiger", {"tiger\32x"}},
        {"columns, not bytes",
         {"\24cat!", {Style(9, 1), Style(23, 2)}},
         {20, 23},
         "ox",
         {"\11\13ox!", {Style(9, 1), Style(22, 2)}}},
        {"a tab is no blank", {"tiger x", {Tab(5)}}, {0, 5}, "cat", {"cat x", {Tab(3)}}},
        {"a tab joins no run", {"tiger  x", {Tab(6)}}, {0, 5}, "cat", {"cat\3 x", {Tab(6)}}},
        {"a tab inside goes", {"a b!", {Tab(1)}}, {0, 3}, "xyz", {"xyz!"}},
        {"removed before blanks", {"a word\2b"}, {2, 6}, "", {"a\7b"}},
        {"removed at the end", {"a word", {Style(2, 1), Style(6, 2)}}, {2, 6}, "", {"a", {Style(1, 2)}}},
        {"a tab at the end stays", {"a word", {Tab(1)}}, {2, 6}, "", {"a ", {Tab(1)}}},
    };
    for (const auto& c : cases) {
        RecordLine line = c.before;
        EXPECT_TRUE(ReplaceRecordText(line, c.range, c.text)) << c.what;
        EXPECT_EQ(line.text, c.after.text) << c.what;
        EXPECT_EQ(FormatTrailerGroups(line.groups), FormatTrailerGroups(c.after.groups)) << c.what;
    }
}

TEST(TextReplacement, RefusesToOverfillALine) {
    // The line has 250 bytes. Seven for one would make 256 and is refused with the line unchanged;
    // six for one makes 255 and fits.
    RecordLine line{"a" + std::string(249, '.')};
    EXPECT_FALSE(ReplaceRecordText(line, {0, 1}, "1234567"));
    EXPECT_EQ(line.text.size(), 250u);
    EXPECT_TRUE(ReplaceRecordText(line, {0, 1}, "123456"));
}

TEST(TextReplacement, SplitsALongRecordInTheMiddle) {
    std::vector<RecordLine> lines(9, {std::string(200, 'x')});
    lines[5].groups = {Style(7, 1)};
    const std::vector<RecordBuilder> records = SplitLongRecord(lines);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].lineCount, 4);
    EXPECT_EQ(records[0].groups, "");
    EXPECT_EQ(records[1].groups, "\xE0\1\7\1");
}

}  // namespace
