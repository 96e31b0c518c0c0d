/*
 * Scripted clicks and drags go through the fixture, and the tests then read back the selection,
 * the text or the scroll position. At turns a line and column into window coordinates, so the
 * scripts stay tied to the text. Each test sets its own document first.
 */
#include <fmt/format.h>

#include "editor/clipboard/clipboard.h"
#include "editor/editor_fixture.h"
#include "editor/view/view.h"

namespace {

using Mouse = EditorTest;

TEST_F(Mouse, ClicksAndDragsSelect) {
    SetDocument("one two\nthree\nfour");
    const std::string margin = " 5" + At(1, 0).substr(At(1, 0).rfind(' '));
    const std::pair<std::string, TextSpan> cases[] = {
        {"click 500 400", {{2, 4}, {2, 4}}},
        {"click" + At(0, 2) + "\nclick" + At(1, 3) + " Shift", {{0, 2}, {1, 3}}},
        {"drag" + At(2, 2) + At(0, 5), {{0, 5}, {2, 2}}},
        {"doubleclick" + At(0, 1), {{0, 0}, {0, 4}}},
        {"click" + margin, {{1, 0}, {1, 5}}},
        {"drag" + margin + " 5 27", {{0, 0}, {1, 5}}},
        {"click" + margin + " Ctrl", {{0, 0}, {2, 4}}},
    };
    for (const auto& [script, span] : cases) {
        MoveCaretTo({});
        Drive(script);
        EXPECT_EQ(GetOrderedSelection(), span) << script;
    }
}

TEST_F(Mouse, ADraggedSelectionMovesOrIsCopied) {
    const auto drop = [](TextPosition target, const char* modifier) {
        SetDocument("one two\nsix ten");
        SelectRange({0, 4}, {1, 3});
        Drive("drag" + At(0, 5) + At(target.line, target.column) + modifier);
        return Document();
    };
    EXPECT_EQ(drop({1, 6}, ""), "one  tetwo\nsix|n");
    EXPECT_EQ(drop({0, 0}, ""), "two\nsix|one  ten");
    EXPECT_EQ(drop({1, 7}, " Ctrl"), "one two\nsix tentwo\nsix|");
    EXPECT_EQ(drop({1, 1}, ""), "one two\ns|ix ten");
}

TEST_F(Mouse, APictureIsResizedByItsHandlesAndDeleted) {
    SetDocument("ab|cd");
    PasteBitmap(Bitmap(Size{80, 40}));
    Drive("key End");
    // The reference shows the size after the drag, while rect below is a copy that keeps the
    // corner where the drag starts.
    const PictureEntry& picture = *doc.pictures->Find(0);
    const Rect rect = picture.drawn;
    Drive(fmt::format("click {} {}\ndrag {} {} {} {}", rect.left + 20, rect.top + 20, rect.right, rect.bottom,
                      rect.right + 40, rect.bottom + 5));
    EXPECT_EQ(picture.points, (Size{90, 60}));
    Drive("key Delete");
    EXPECT_EQ(Document(), "ab|cd");
}

TEST_F(Mouse, HoldingTheButtonBelowTheWindowScrolls) {
    SetDocument("|a" + std::string(200, '\n'));
    Drive(fmt::format("mousedown{}\nmousemove 30 {}\ntimer 2\ntimer 2", At(0, 1), GetTextArea().bottom + 5));
    // The mouse rests after its one move, so the timer steps must do the scrolling and carry the
    // selection end along.
    EXPECT_GE(doc.wTopLine, 4);
    EXPECT_GT(doc.wSelEndLine, CountLinesThatFit(0));
}

}  // namespace
