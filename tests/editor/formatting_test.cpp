/*
 * Checks how attributes, tabs, indents, line spacing and zoom change the lines and where
 * characters land. Tests change a document through scripted keys, commands and dialogs, through
 * mouse messages to the ruler, or directly in its lines, and then read the stored format or the
 * computed pixels. The expected numbers rest on the fixture's font, 8 pixels a character, and on
 * indents and tab stops counted in sixteenths of an inch, 6 pixels each.
 */
#include "editor/editor_fixture.h"
#include "editor/format/ruler_drawing.h"
#include "editor/view/line_layout.h"
#include "editor/view/view.h"
#include "editor/view/zoom.h"
#include "platform/window.h"
#include "shell/settings.h"

namespace {

class Formatting : public EditorTest {
  protected:
    // With equal points this is a plain click.
    static void DragOnRuler(Point from, Point to) {
        SendMessage(doc.hwndRuler, {.id = WM_LBUTTONDOWN, .point = from});
        SendMessage(doc.hwndRuler, {.id = WM_MOUSEMOVE, .point = to});
        SendMessage(doc.hwndRuler, {.id = WM_LBUTTONUP, .point = to});
    }
    static std::vector<TabStop> Stops() { return ViewLine(0).Copy().tabs; }
};

TEST_F(Formatting, AttributesCoverTheSelectionOrTheNextCharacters) {
    SetDocument("abcd\nefgh\nijkl");
    // Covers "cd", the whole second line and the "i" of the third.
    SelectRange({0, 2}, {2, 1});
    Drive("key Ctrl+B\nexpect ticked 5252 true");
    EXPECT_EQ(Attribute(0, RunCode::kBold) + Attribute(1, RunCode::kBold) + Attribute(2, RunCode::kBold),
              "001111111000");
    // The second line is bold from end to end, which is kept without a run.
    EXPECT_TRUE(ViewLine(1).runs.empty());

    SetDocument("a|b");
    Drive("key Ctrl+I\nexpect ticked 5253 true\ntype xy\ncommand 5251\ntype z\nkey Ctrl+I\nkey End\ntype c");
    EXPECT_EQ(Attribute(0, RunCode::kItalic), "011000");
}

// An empty line put before a line takes the attributes of that line's start, not those in force at its end.
TEST_F(Formatting, EnterAtALineStartCarriesItsFirstFormat) {
    SetDocument("Hello brave new world");
    SelectRange({0, 6}, {0, 11});
    Drive("key Ctrl+B");
    MoveCaretTo({0, 8});
    // The first Return splits "brave" behind "br", and the second puts an empty line before "ave".
    // The line ends in plain text, so an x that took the format from there would give 0.
    Drive("key Return\nkey Home\nkey Return\nkey Up\ntype x");
    ASSERT_EQ(Document(), "Hello br\nx|\nave new world");
    EXPECT_EQ(Attribute(1, RunCode::kBold), "1");
    EXPECT_EQ(Attribute(2, RunCode::kBold), "1110000000000");
}

TEST_F(Formatting, AttributesFollowTheirTextThroughWrapping) {
    SetDocument("|one two six", 12);
    // Underlines "two si", which ends inside a word, so that a shift by one character shows.
    SelectRange({0, 4}, {0, 10});
    // "seven-one " fills 10 of the 12 columns, which pushes "two" to the next line with its
    // underline.
    Drive("command 5254\nkey Home\ntype seven-");
    ASSERT_EQ(Document(), "seven-|one ~two six");
    EXPECT_EQ(Attribute(1, RunCode::kUnderline), "1111110");
    // Without the typed text the lines join again, and the underline is back at columns 4 to 9.
    Drive("key Shift+Home\nkey Delete");
    EXPECT_EQ(Attribute(0, RunCode::kUnderline), "00001111110");
}

TEST_F(Formatting, TabsAlignTheTextBehindThem) {
    SetDocument("a\t12.5");
    // "12.5" is 32 pixels wide. A centre stop takes off half of that, a right stop all of it, and
    // a decimal stop the 16 pixels of "12" before the point. The right stop at 4 lies 24 pixels
    // in, too near for 32, so the text starts straight behind the "a", at 8.
    const std::pair<std::vector<TabStop>, int> cases[] = {
        {{}, 48},
        {{{1, TabType::kLeft}}, 49},
        {{{16, TabType::kLeft}}, 97},
        {{{16, TabType::kCenter}}, 98 - 16},
        {{{16, TabType::kRight}}, 98 - 32},
        {{{16, TabType::kDecimal}}, 98 - 16},
        {{{4, TabType::kRight}}, 8},
    };
    for (const auto& [stops, x] : cases) {
        LockLine(0)->tabs = stops;
        EXPECT_EQ(GetColumnX(ViewLine(0), 0, 2), x);
    }
}

TEST_F(Formatting, AlignmentSpacingAndZoomPlaceTheLine) {
    SetDocument("|abcd");
    Drive("command 5130\ncommand 5318");
    // Right aligned, the text ends at the right edge, 72 * 8 = 576 pixels.
    EXPECT_EQ(GetPositionX({0, 4}), 576 - kViewLeftEdge);
    EXPECT_EQ(GetHeightOfLine(0), 32);
    Drive("command 5120\ncommand 2695\npress 104\npress 1");
    // At double size the line is 1152 pixels wide, so the middle of the centred text, between b
    // and c, falls on 576.
    EXPECT_EQ(GetPositionX({0, 2}), 576 - kViewLeftEdge);
    EXPECT_EQ(GetHeightOfLine(0), 64);
    Drive("command 2695\npress 109\nset 110 5\npress 1\ntype x\\t");
    // The 5 that was entered is raised to 15, and typing has to work at that size.
    EXPECT_EQ(nZoomPercent, 15);
}

TEST_F(Formatting, TheIndentsDialogKeepsEverySixteenth) {
    SetDocument("|text");
    for (const bool metric : {false, true}) {
        fMetricUnits = metric;
        for (uint8_t left = 0; left < 16; ++left) {
            LockLine(0)->format.leftIndent = left;
            LockLine(0)->format.firstIndent = 5;
            const ParagraphFormat before = ViewLine(0).format;
            // Confirming the dialog unchanged takes each indent through its shown text and back. A
            // sixteenth of an inch is 0.15875cm, so too coarse a rounding would return a different
            // indent.
            Drive("command 5600\npress 1");
            EXPECT_EQ(ViewLine(0).format, before);
        }
    }
    // The loop leaves metric units on, so 41 is in centimetres and above the 40 that the box
    // names. 20 is within that limit but collides with the right indent.
    Drive(
        "command 5600\nset 103 41\npress 1\ncontains box 40cm.\npress 1\nset 103 20\npress 1\ncontains box right "
        "indent\npress 1\npress 2");
}

TEST_F(Formatting, TheTabsDialogKeepsItsStopsInOrder) {
    // 1.5 inches are 24 sixteenths, and 0.312 is 4.99 of them, which rounds to 5. The 0 is
    // refused, and the stop at 1 is set and removed again.
    Drive(
        "command 5550\nset 1201 0\npress 1207\ncontains box not a valid\npress 1\n"
        "set 1201 1.5\npress 1205\npress 1207\nset 1201 0.312\npress 1203\npress 1207\nset 1201 1\npress 1207\n"
        "press 1208\npress 1");
    EXPECT_THAT(Stops(), testing::ElementsAre(TabStop{5, TabType::kLeft}, TabStop{24, TabType::kRight}));
}

// A blank before a number below 10 keeps the rows in the order of their values.
TEST_F(Formatting, TheTabsDialogListsItsRowsInOrderAndTakesAnyRowAgain) {
    SetDocument("|text");
    // The refused 23 and the type chosen with 1204 are still in the dialog when the row of 12 is
    // picked, which has to bring back that stop's own type, 1203. Removing it then leaves the stop
    // at 1.5.
    Drive(R"(command 5550
set 1201 1.5
press 1205
press 1207
set 1201 12
press 1203
press 1207
expect rows 1201 ["  1.500\"", "12.000\""]
set 1201 23
press 1204
press 1207
contains box 22in.
press 1
select 1201 1
expect selected 1201 1
expect checked 1203 true
press 1208
expect rows 1201 ["  1.500\""]
press 1)");
    EXPECT_THAT(Stops(), testing::ElementsAre(TabStop{24, TabType::kRight}));

    fMetricUnits = true;
    Drive("command 5550\nset 1201 30\npress 1207\nexpect rows 1201 [\"  3.860cm\", \"30.054cm\"]\npress 2");
}

TEST_F(Formatting, TheRulerSetsMovesAndRemoves) {
    SetDocument("|some words to wrap at the new margin");
    for (const int position : {8, 16, 60}) DragOnRuler({RulerX(position), 18}, {RulerX(position), 18});
    // Moves the stop at 8 to 20. The next drag ends at height 60, off the ruler, and so removes
    // the stop at 16. The third brings the right indent from 96 to 32, and the stop at 60 beyond
    // it is gone as well.
    DragOnRuler({RulerX(8), 18}, {RulerX(20), 18});
    DragOnRuler({RulerX(16), 18}, {RulerX(16), 60});
    DragOnRuler({RulerX(96), 18}, {RulerX(32), 18});
    DragOnRuler({RulerX(0), 14}, {RulerX(50), 14});
    EXPECT_THAT(Stops(), testing::ElementsAre(TabStop{20, TabType::kLeft}));
    // The drag went to 50, but the indent stops at 27, five units short of the right indent at 32.
    EXPECT_EQ(ViewLine(0).format.firstIndent, 27);
    EXPECT_GT(doc.wLastLine, 0);

    doc.wEditState = EditState::kReadOnly;
    // The same kind of drag removed a stop above; in a read-only document the stop has to stay.
    DragOnRuler({RulerX(20), 18}, {RulerX(20), 60});
    EXPECT_EQ(Stops().size(), 1u);
}

TEST_F(Formatting, AnUnknownRunIsReportedOnce) {
    SetDocument("|text");
    LockLine(0)->runs.push_back({1, static_cast<RunCode>(77), 1});
    // The report also drops the run, so selecting through the line afterwards brings up no second
    // box.
    Drive("contains box Format codes Error\npress 1\nkey Ctrl+Shift+End\nexpect box null");
    EXPECT_TRUE(ViewLine(0).runs.empty());
}

}  // namespace
