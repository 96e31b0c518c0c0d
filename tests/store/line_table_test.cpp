/*
 * Tests the allocator of small pieces, the table of lines with its locks, and the release of a
 * picture along with its line. The allocator is global, so its tests begin with sInit for a fresh
 * start. A lock gives access to a working copy of a line; the table takes the copy over when the
 * last lock on that line goes, unless the line was released, erased or left by an Unwind.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <map>

#include "platform/unwind.h"
#include "sample_lines.h"
#include "store/lines/line_store.h"
#include "support/user.h"

namespace {

TEST(SubAllocator, PiecesKeepTheirBytesThroughRandomUse) {
    sInit();
    LineDice dice(2);
    std::map<SubBlockHandle, std::string> pieces;
    for (int step = 0; step < 30000; ++step) {
        const std::string bytes(dice.Below(300), static_cast<char>(step));
        SubBlockHandle handle = 0;
        // Picks a held piece near a random handle. A number beyond the last handle finds none and
        // leads to a new piece, as does one try in three, so the stock neither dies out nor grows
        // without end.
        if (const auto found = pieces.lower_bound(dice.Below(8 << 16)); found != pieces.end() && !dice.OneIn(3)) {
            const auto [old, held] = *found;
            // The names above are bound to a copy of the entry, so they outlast this erase. The
            // entry must go first because resizing may change the handle.
            pieces.erase(found);
            ASSERT_EQ(std::string_view(sLock(old), held.size()), held);
            if (dice.OneIn(2)) {
                dice.OneIn(2) ? sFree(old) : sFreeQuick(old);
                continue;
            }
            handle = sREAlloc(old, bytes.size());
            ASSERT_EQ(std::memcmp(sLock(handle), held.data(), std::min(held.size(), bytes.size())), 0);
        } else {
            handle = sAlloc(bytes.size());
        }
        ASSERT_GE(sSize(handle), bytes.size());
        bytes.copy(sLock(handle), bytes.size());
        // Fails if the allocator hands out a handle that another piece still holds.
        ASSERT_TRUE(pieces.emplace(handle, bytes).second);
    }
    for (const auto& [handle, held] : pieces) {
        ASSERT_EQ(std::string_view(sLock(handle), held.size()), held);
        sFreeQuick(handle);
    }
    EXPECT_EQ(sAlloc(kMaxSubBlockSize), 1u << 16) << "all space comes back, and the first entry is used again";
}

TEST(SubAllocator, ResizesInPlaceWhenItCan) {
    sInit();
    // The third piece, allocated next, keeps the space behind the second from being free.
    const SubBlockHandle first = sAlloc(100), second = sAlloc(100);
    sAlloc(100);
    EXPECT_EQ(sREAlloc(first, 96), first);
    EXPECT_EQ(sSize(first), 100u);
    EXPECT_EQ(sFree(second), 100u);
    // The first piece and the freed neighbour with its header make 100 + 4 + 100 = 204 bytes. A
    // size of 202 leaves 2 over, which stay with the piece; 205 no longer fits and has to move.
    EXPECT_EQ(sREAlloc(first, 202), first);
    EXPECT_EQ(sSize(first), 204u) << "a rest too small for a header is absorbed";
    EXPECT_NE(sREAlloc(first, 205), first);
}

TEST(SubAllocator, AFailureIsReportedAndUnwinds) {
    sInit();
    const SubBlockHandle freed = sAlloc(10);
    sAlloc(10);
    sFree(freed);
    // Takes 398 pieces of the largest size, after which one more cannot be had.
    for (int block = 2; block < 400; ++block) sAlloc(kMaxSubBlockSize);
    const ScriptedUser user("contains box illegal memory block\npress 1\ncontains box Table Space\npress 1");
    EXPECT_THROW(sFree(freed), Unwind);
    EXPECT_THROW(sAlloc(kMaxSubBlockSize), Unwind);
    // Clears the global flag as it checks it, so that later tests do not start with an error
    // noted.
    EXPECT_TRUE(std::exchange(fMemoryError, false));
    // Neither failure has spoilt the free space: the piece freed at the start is handed out again.
    EXPECT_EQ(sAlloc(10), freed);
    sShutdown();
}

// Room for three lines with two filled, so one insertion succeeds and the next is refused. Fill
// takes just the place right after the last line, here 2.
class LineTableTest : public testing::Test {
  protected:
    LineTableTest() {
        for (const char* text : {"zero", "one"}) table.Fill(table.Count(), WorkingLine{text});
    }
    LineTable table{3};
};

TEST_F(LineTableTest, NestedLocksShareOneLineWhichTheLastStores) {
    {
        const LineLock reader = table.Read(1);
        // This lock ends with the statement, yet the reader sees the change, since both share one
        // working copy. The table stores it when the reader goes at the end of the block.
        table.Lock(1)->text += "!";
        EXPECT_EQ(reader->text, "one!");
    }
    EXPECT_EQ(table.View(1).text, "one!");
}

TEST_F(LineTableTest, ReleasingAndUnwindingKeepOnlyTheHeight) {
    LockedLine released = table.Lock(0);
    *released = {.text = "changed", .height = 17};
    released.ReleaseLine();
    EXPECT_EQ(table.View(0).Copy(), (WorkingLine{.text = "zero", .height = 17}));

    try {
        const LockedLine line = table.Lock(0);
        line->text = "half done";
        throw Unwind{Unwind::kAbandonDocument};
    } catch (const Unwind&) {
        EXPECT_EQ(table.View(0).text, "zero");
    }
}

TEST_F(LineTableTest, ALockFollowsItsLineAndOutlivesIt) {
    {
        const LockedLine moved = table.Lock(1), deleted = table.Lock(0);
        table.Erase(0);
        table.Insert(1, WorkingLine{"new"});
        moved->text = "moved";
        deleted->text = "gone";
    }
    EXPECT_EQ(table.View(0).text, "moved");
    EXPECT_EQ(table.View(1).text, "new");
}

TEST_F(LineTableTest, RefusesWhatIsOutOfRange) {
    EXPECT_FALSE(table.Lock(-1) || table.Lock(2) || table.Erase(2) || table.Fill(1, {}) || table.Fill(3, {}));
    EXPECT_TRUE(table.Insert(0, {}));
    EXPECT_FALSE(table.Insert(0, {}));
}

// While locked, the line may exceed its limits, here with 300 characters and 71 runs; it is cut as
// it is stored.
TEST_F(LineTableTest, CutsALineToItsLimitsWithoutSplittingAnItem) {
    {
        const LockedLine line = table.Lock(0);
        line->text.assign(300, '\t');
        line->runs = {{0, RunCode::kBold, 1}};
        for (uint8_t column = 0; column < 70; ++column) line->runs.push_back({column, RunCode::kTab, 1});
    }
    EXPECT_EQ(table.View(0).Length(), kMaxLineLength);
    EXPECT_EQ(table.View(0).runs.size(), kMaxRuns - 1u);
}

TEST(LineStore, DeletingALineFreesItsPicture) {
    doc = {};
    doc.pictures->Put(4, {});
    AppendLine(WorkingLine{"\x1F", {{0, RunCode::kPicture, 4}}});
    EXPECT_TRUE(DeleteLine(0));
    EXPECT_EQ(doc.pictures->Count(), 0);
}

}  // namespace
