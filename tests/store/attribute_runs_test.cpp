/*
 * Attribute runs have to keep step with the text of a WorkingLine while it is typed into, cut,
 * moved or split. A run is a column, a code and a value, and an item is an anchor character with
 * its own run at that column and a kItemEnd run one column further. Fixed cases compare exact
 * runs; the random test compares the look of each character through Cells, so it does not depend
 * on how the runs are arranged.
 */
#include <gmock/gmock.h>

#include "sample_lines.h"
#include "store/lines/document_state.h"

namespace {

using enum RunCode;
using Runs = std::vector<AttributeRun>;

TEST(AttributeRuns, NormalizeRestoresTheCanonicalForm) {
    const struct {
        const char* what;
        Runs before, after;
    } cases[] = {
        {"on and off cancel", {{2, kBold, 1}, {2, kBold, 0}}, {}},
        {"the later font holds", {{2, kFont, 1}, {2, kFont, 2}}, {{2, kFont, 2}}},
        {"one link may follow another", {{1, kLink, 1}, {3, kLink, 0}, {3, kLink, 2}}, {{1, kLink, 1}, {3, kLink, 2}}},
        {"sorted, without repeats", {{4, kBold, 1}, {1, kBold, 1}}, {{1, kBold, 1}}},
        {"only an item's end stands at the end of the text",
         {{6, kBold, 1}, {6, kItemEnd, 1}, {5, kTab, 1}},
         {{5, kTab, 1}, {6, kItemEnd, 1}}},
        {"attributes before the item, its end right behind it",
         {{2, kPicture, 0}, {3, kBold, 1}, {2, kSize, 9}, {3, kItemEnd, 2}},
         {{2, kSize, 9}, {2, kPicture, 0}, {3, kItemEnd, 2}, {3, kBold, 1}}},
    };
    for (const auto& c : cases) {
        // The text has six characters, so column 6 is its end, where bold would cover nothing and
        // is dropped.
        WorkingLine line{"abcdef", c.before};
        NormalizeRuns(line);
        EXPECT_EQ(line.runs, c.after) << c.what;
    }
}

TEST(AttributeRuns, TypingBehindAnItemLeavesItsEnd) {
    WorkingLine line{"a\x1F..b", {{1, kPicture, 0}, {2, kItemEnd, 2}, {2, kBold, 1}}};
    // The two dots are already in the text, so only the runs are adjusted. Bold moves from 2 to 4,
    // but the item's end shares column 2 and must stay right behind the anchor at 1.
    ShiftRunsAfterCaret(line, 2, 2);
    EXPECT_EQ(line.runs, (Runs{{1, kPicture, 0}, {2, kItemEnd, 2}, {4, kBold, 1}}));
}

TEST(AttributeRuns, DeletingFreesItemsAndMovingDoesNot) {
    doc.objects->Put(3, {});
    // The literal is in two pieces because the compiler would read the "b" and "c" as further
    // digits of the hex escape.
    const WorkingLine start{
        "a\x1F"
        "bc",
        {{1, kObject, 3}, {2, kItemEnd, 3}, {3, kBold, 1}}};
    WorkingLine moved = start, deleted = start;
    EXPECT_TRUE(DropMovedRuns(moved, 1, 1));
    // A moved item lives on in the line that receives it, so its object must still be there. This
    // is checked before the deletion, which frees object 3.
    EXPECT_TRUE(doc.objects->Find(3));
    EXPECT_TRUE(DeleteCharRuns(deleted, 1, 1));
    EXPECT_FALSE(doc.objects->Find(3));
    EXPECT_EQ(deleted.runs, (Runs{{2, kBold, 1}}));
    EXPECT_EQ(moved, deleted);
}

TEST(AttributeRuns, DeletingInAFieldLeavesWhatIsBehindIt) {
    // The closing bracket is at column 7. Deleting at 3 pulls bold from 5 to 4, but the field
    // keeps its width, so the runs at 7 and 9 stay.
    WorkingLine line{"N[ abc ] xy", {{5, kBold, 1}, {7, kBackground, 4}, {9, kItalic, 1}}};
    DeleteCharRunsInField(line, 3, 1);
    EXPECT_EQ(line.runs, (Runs{{4, kBold, 1}, {7, kBackground, 4}, {9, kItalic, 1}}));
}

// Each character with the attributes in force at it.
std::vector<std::string> Cells(const WorkingLine& line) {
    std::vector<std::string> cells;
    for (int column = 0; column < line.Length(); ++column) {
        std::string cell(1, line.text[column]);
        for (const RunCode code : kAttributeCodes) cell += FormatAt(line, column).*AttributeField(code);
        // Tabs are counted by the runs that stand exactly at this column, as a tab belongs to one
        // place and does not carry on.
        cells.push_back(cell + std::to_string(std::ranges::count(line.runs, AttributeRun{uint8_t(column), kTab, 1})));
    }
    return cells;
}

TEST(AttributeRuns, EveryCharacterKeepsItsLookWhenTextMoves) {
    LineDice dice(1);
    for (int round = 0; round < 500; ++round) {
        WorkingLine source{"0123456789abcdef"}, target{"ABCDEFGH"};
        dice.Format(source);
        dice.Format(target);
        // The range is never empty and stays within the 16 characters: with first at 12, count is
        // 1 to 4. A value of 8 for at means the end of the target.
        const int first = dice.Below(16), count = 1 + dice.Below(16 - first), at = dice.Below(9);
        std::vector<std::string> sourceCells = Cells(source), targetCells = Cells(target);
        const auto from = sourceCells.begin() + first;
        targetCells.insert(targetCells.begin() + at, from, from + count);
        sourceCells.erase(from, from + count);

        // The text goes in first, and the source's runs are dropped only after they have been
        // copied to the target. The source text is erased last, so the columns still fit until
        // then.
        target.text.insert(at, source.text, first, count);
        MoveRunsBetweenLines(source, first, first + count, target, at);
        NormalizeRuns(target);
        DropMovedRuns(source, first, count);
        source.text.erase(first, count);
        ASSERT_EQ(Cells(target), targetCells) << round;
        ASSERT_EQ(Cells(source), sourceCells) << round;
    }
}

TEST(AttributeRuns, ASplitLineInheritsAllButTheFlags) {
    const WorkingLine source{"abcdef",
                             {{2, kBold, 1}, {5, kItalic, 1}},
                             {{8, TabType::kRight}},
                             {.alignment = Alignment::kCenter, .flags = kHardPageBreak}};
    WorkingLine target;
    // Bold from column 2 is in force at the split and becomes the new line's own format; italic
    // starts at 5, behind the split, and does not.
    CarryLineFormat(source, 3, target);
    EXPECT_EQ(target.format, (ParagraphFormat{.bold = 1, .alignment = Alignment::kCenter}));
    EXPECT_EQ(target.tabs, source.tabs);
}

}  // namespace
