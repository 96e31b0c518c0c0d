/*
 * Random edits, keys, mouse actions and commands run against one document, with its inner rules
 * checked after each step. NextStep draws a step as script text, or one of the words "picture" and
 * "ruler", which the test hands to its own helpers instead of Drive. At the end the text and its
 * formatting are recorded, the document is saved, closed and read back, and both records must
 * match. The seed is the test parameter, and a failure shows the document and the step that led to
 * it.
 */
#include <fmt/format.h>

#include <random>

#include "editor/clipboard/clipboard.h"
#include "editor/editor_fixture.h"
#include "editor/format/ruler_drawing.h"
#include "platform/window.h"
#include "store/lines/attribute_runs.h"

namespace {

class RandomEditing : public EditorTest, public testing::WithParamInterface<int> {
  protected:
    // Gives 0 to limit - 1, so limit must not be 0. The plain remainder does not depend on how a
    // library implements its distributions.
    int Below(size_t limit) { return static_cast<int>(random_() % limit); }
    const char* OneOf(std::initializer_list<const char*> choices) { return choices.begin()[Below(choices.size())]; }
    std::string Place() { return fmt::format("{} {}", Below(500), 30 + Below(150)); }

    // Of the 25 kinds, 0 to 6 type text, so that is 7 steps in 25. Kinds 17, 18, 19 and 24 match
    // no test and fall through to the last list. A new kind must take one of these or raise the
    // limit.
    std::string NextStep() {
        const int kind = Below(25);
        if (kind < 7)
            return std::string("type ") +
                   OneOf({"a", "some words", "well-known x", "Name[ v ]", "\\t", "\\n", "unbreakablewordofsomelength"});
        if (kind < 9) return std::string("key ") + OneOf({"Backspace", "Delete", "Space", "Insert"});
        // The empty modifier is listed twice, so half of these keys come without Shift or Ctrl.
        if (kind < 14)
            return fmt::format("key {}{}", OneOf({"", "", "Shift+", "Ctrl+"}),
                               OneOf({"Left", "Right", "Up", "Down", "Home", "End", "PgUp"}));
        if (kind < 15) return OneOf({"click ", "doubleclick "}) + Place();
        if (kind < 16) return "drag " + Place() + " " + Place();
        if (kind < 17) return std::string("post ") + OneOf({"2200", "2150", "2250", "2050", "4365", "3550"});
        if (kind == 20) return std::string("post ") + OneOf({"2696", "2697", "2560", "3450", "3500", "5319", "5322"});
        if (kind == 21)
            return std::string("key ") + OneOf({"Ctrl+PgDown", "Ctrl+PgUp", "PgDown", "Ctrl+Home", "Return", "Tab",
                                                "Shift+Tab", "Ctrl+Down"});
        if (kind == 22) return "picture";
        if (kind == 23) return "ruler";
        return std::string("post ") + OneOf({"5251", "5252", "5253", "5254", "5255", "5256", "5257", "5310", "5462",
                                             "5110", "5120", "5130", "5317", "5323", "5630", "5640"});
    }

    void Picture() {
        if (doc.wEditState == EditState::kNormal) PasteBitmap(Bitmap(Size{10 + Below(60), 10 + Below(60)}));
    }

    // Sets, moves or drops a stop, or moves a margin.
    void DragOnRuler() {
        const int y = Below(2) ? 14 : 20;
        // One drag in three ends at y 60 instead of at the height where it began. Braces evaluate
        // left to right, so the numbers are drawn in a fixed order.
        const Point from{RulerX(Below(120)), y}, to{RulerX(Below(120)), Below(3) ? y : 60};
        SendMessage(doc.hwndRuler, {.id = WM_LBUTTONDOWN, .point = from});
        SendMessage(doc.hwndRuler, {.id = WM_MOUSEMOVE, .point = to});
        SendMessage(doc.hwndRuler, {.id = WM_LBUTTONUP, .point = to});
    }

    // What a reader could tell apart.
    static std::vector<std::string> Appearance() {
        std::vector<std::string> lines;
        for (int index = 0; index <= doc.wLastLine; ++index) {
            const LineView line = ViewLine(index);
            const ParagraphFormat& format = line.format;
            // Only the two break flags are compared; a difference in another flag would not fail
            // the test.
            lines.push_back(fmt::format("{}|{} {} {} {} {} {}", line.text, static_cast<int>(format.alignment),
                                        static_cast<int>(format.spacing), format.flags & (kSoftWrap | kHardPageBreak),
                                        format.leftIndent, format.firstIndent, format.rightIndent));
            for (const TabStop& stop : line.tabs)
                lines.back() += fmt::format(" {}:{}", stop.position, static_cast<int>(stop.type));
            for (const RunCode code : kAttributeCodes) lines.back() += ' ' + Attribute(index, code);
        }
        return lines;
    }

    // The ASSERT macros leave only this function, so the caller has to wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    static void ExpectSoundLines() {
        ASSERT_EQ(doc.lines->Count(), doc.wLastLine + 1);
        ASSERT_EQ(ClampToDocument(CaretPosition()), CaretPosition());
        for (int index = 0; index <= doc.wLastLine; ++index) {
            const LineView line = ViewLine(index);
            // Each tab character needs its own tab run. The counts are compared here, and the loop
            // below checks that each run stands on a tab.
            ASSERT_EQ(std::ranges::count(line.text, '\t'),
                      std::ranges::count(line.runs, RunCode::kTab, &AttributeRun::code));
            for (const AttributeRun& run : line.runs) {
                ASSERT_TRUE(run.code != RunCode::kTab || line.text.substr(run.column).starts_with('\t'));
                ASSERT_TRUE(run.code != RunCode::kPicture || doc.pictures->Find(run.value));
            }
        }
    }

  private:
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomEditing, KeepsTheLinesSoundAndReloadsEqual) {
    for (int count = 0; count < 400; ++count) {
        const std::string step = NextStep();
        // The text is taken before the step runs, so a failure shows what the step was applied to.
        SCOPED_TRACE(Document() + "\n" + step);
        // Data entry may refuse a deletion with a box; such a selection is given up first.
        if (doc.wEditState == EditState::kDataEntry && !GetOrderedSelection().IsWithinLine()) CollapseSelection();
        if (step == "picture") Picture();
        else if (step == "ruler") DragOnRuler();
        else Drive(step);
        ASSERT_NO_FATAL_FAILURE(ExpectSoundLines());
    }
    // The steps can leave another edit state behind, in which the closing keys might be refused.
    doc.wEditState = EditState::kNormal;
    Drive("key Ctrl+End\ntype end");
    const std::vector<std::string> saved = Appearance();
    Drive("command 1400\ncommand 1300\ncommand 1931");
    EXPECT_EQ(Appearance(), saved);
}

// Range leaves out its end, so the seeds are 1 to 4, with 400 steps each.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEditing, testing::Range(1, 5));

}  // namespace
