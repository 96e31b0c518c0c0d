/*
 * Keys and commands are run on small documents, and the resulting text is compared with what is
 * expected. In these texts | stands for the caret and ~ for a break made by word wrap, while \n is
 * a line end of the text itself. Check takes rows of text before, script and text after, and can
 * be given a width in columns and an edit state. Tests that need more call SetDocument and Drive
 * themselves and look into doc. Several set fWordWrap first, because it decides whether a long
 * line is broken or a change is refused.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "editor/clipboard/clipboard.h"
#include "editor/editor_fixture.h"
#include "editor/view/view.h"
#include "platform/window.h"
#include "shell/settings.h"

namespace {

using Typing = EditorTest;

// The way up through the short line "ab" leaves the caret at column 2, so the earlier column 5 is
// not remembered. Left after a selection made with Shift steps back one character from its moving
// end: with "cd" selected, the caret stops after c.
TEST_F(Typing, KeysMoveTheCaret) {
    Check({
        {"ab|\ncd", "key Right", "ab\n|cd"},
        {"ab\n|cd", "key Left", "ab|\ncd"},
        {"|ab", "key Left\nkey Up\nkey PgUp", "|ab"},
        {"abcdef\nab\nabcde|f", "key Up\nkey Up", "ab|cdef\nab\nabcdef"},
        {"one t|wo\n   three", "key Ctrl+Right", "one two\n   |three"},
        {"one two\n  |three", "key Ctrl+Left", "one |two\n  three"},
        {"one| two three", "key Ctrl+Shift+Right\nkey Delete", "one| three"},
        {"ab|cdefg", "key Shift+Right\nkey Shift+Right\nkey Left\ntype x", "abcx|defg"},
        {"a|b\ncd\nef", "key Ctrl+End\nkey Home", "ab\ncd\n|ef"},
    });
}

// Shift+Down twice selects from column 1 of the first line to column 1 of the third, so X replaces
// "b", the middle line and "c". In the row with Insert, X overwrites the tab, Y the c, and Z is
// added at the end.
TEST_F(Typing, EditsSplitAndJoinLines) {
    Check({
        {"ab|cd", "key Return", "ab\n|cd"},
        {"|ab", "key Return", "\n|ab"},
        {"ab\n|cd", "key Backspace", "ab|cd"},
        {"ab|\ncd", "key Delete", "ab|cd"},
        {"a|b\nmiddle\ncd", "key Shift+Down\nkey Shift+Down\ntype X", "aX|d"},
        {"a|b\nmiddle\ncd", "key Shift+Down\nkey Shift+Down\nkey Delete\ncommand 2050\nkey Ctrl+Home",
         "|ab\nmiddle\ncd"},
        {"a|\tc", "key Insert\ntype XYZ", "aXYZ|"},
        {"ab|", "key Delete", "ab|"},
        {"a|", "key Ctrl+Space\nkey Ctrl+\\", "a\xA0\xAD|"},
    });
}

// With 12 columns "one two three" needs 13, so "three" moves down, while blanks at the end may
// pass the margin. A wrap break is no character: Delete in front of it takes the blank that parted
// the words or, in a word cut in two, the first letter of the next line. "twoeleven" then fits no
// longer beside "one " and moves down whole.
TEST_F(Typing, ParagraphsWrapAndCloseUp) {
    Check(
        {
            {"|", "type one two three four", "one two ~three four|"},
            {"|", "type abcdefghijklmnop", "abcdefghijkl~mnop|"},
            {"|", "type well-established", "well-~established|"},
            {"twelve chars|", "key Space\nkey Space", "twelve chars  |"},
            {"|first and ~two and ~end\nnext",
             "key Ctrl+Shift+Right\nkey Delete\nkey Delete\nkey Ctrl+Shift+Right\nkey Delete\nkey Delete",
             "|two and end\nnext"},
            {"one two |~eleven\nnext", "key Delete", "one ~two|eleven\nnext"},
            {"one two ~|eleven\nnext", "key Backspace", "one ~two|eleven\nnext"},
            {"abcdefghijkl|~mnop", "key Delete", "abcdefghijkl~|nop"},
            {"one |two ~three", "key Return", "one \n|two three"},
            {"one two ~three| four", "key Backspace\nkey Backspace\nkey Backspace", "one two th| ~four"},
        },
        12);
    // The same text and width as in the first row above, now kept on one line.
    fWordWrap = false;
    Check({{"|", "type one two three four", "one two three four|"}}, 12);
}

TEST_F(Typing, WhatWouldPassALimitChangesNothing) {
    // Without wrapping, a line that is full cannot pass its text on to the next one.
    fWordWrap = false;
    const std::string half(200, 'x');
    // A line with this many tabs takes no further one, whether it is typed or joined from the next
    // line.
    std::string tabs(kMaxRuns / 2, '\t');
    // Typing stops at 254 characters, one short of what SetDocument can put in a line. Two halves
    // of 200 would join to 400. In the last case kMaxLines - 1 line ends already make kMaxLines
    // lines, so Return has no line to add.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(254, 'x') + "|", "type y"},
        {std::string(255, 'x') + "|", "key Tab\ncommand 3450"},
        {half + "|\n" + half, "key Delete"},
        {half + "\n|" + half, "key Backspace"},
        {tabs + "|", "key Tab"},
        {tabs + "|\n\t", "key Delete"},
        {std::string(kMaxLines - 1, '\n') + "a|b", "key Return"},
    };
    for (const auto& [text, script] : cases) {
        SetDocument(text);
        Drive(script);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of up to kMaxLines
        // lines.
        EXPECT_TRUE(Document() == text) << script;
    }
}

// With no line left to wrap into, the text stays whole on its line.
TEST_F(Typing, AFullDocumentTakesTextWithoutWrapping) {
    const std::string words = "one two three four five six seven eight nine ten eleven twelve";
    SetDocument(std::string(kMaxLines - 2, '\n') + words + "|\nlast");
    // The first blank after "type" ends the word and the second is typed, which gives " thirteen".
    Drive("type  thirteen\nkey Down\nkey End\ntype !");
    EXPECT_EQ(doc.wLastLine, kMaxLines - 1);
    EXPECT_EQ(ViewLine(kMaxLines - 2).text, words + " thirteen");
    EXPECT_EQ(ViewLine(kMaxLines - 1).text, "last!");
}

TEST_F(Typing, APictureSurvivesJoinsAndGoesWithItsAnchor) {
    SetDocument("ab\n|cd");
    PasteBitmap(Bitmap(Size{20, 20}));
    Drive("key Home\nkey Backspace");
    // The literal is split because c and d are hex digits and would be read as part of the \x1F
    // escape. That character marks the place of the picture in the text.
    EXPECT_EQ(Document(),
              "ab|\x1F"
              "cd");
    EXPECT_EQ(doc.pictures->Count(), 1);
    // In overwrite mode X takes the place of the picture's anchor character, and the picture and
    // its run must go with it.
    Drive("key Insert\ntype X");
    EXPECT_EQ(Document(), "abX|cd");
    EXPECT_EQ(doc.pictures->Count(), 0);
    EXPECT_TRUE(ViewLine(0).runs.empty());
}

// Typing fills the blanks before the closing bracket and then stops: of "cde" the e finds no room.
// Backspace pads the value at its end, so the bracket keeps its column. Tab goes from the last
// field to the first, so "1\\t2" puts 1 in B and 2 in A.
TEST_F(Typing, DataEntryStaysInsideTheValues) {
    Check(
        {
            {"A[ ab|  ] B[ ]", "type cde", "A[ abcd|] B[ ]"},
            {"A[ ab|c ] B[ ]", "key Backspace\nkey Backspace\nkey Backspace", "A[ |c   ] B[ ]"},
            {"A[ ab|] B[ ]", "key Delete\nkey Right", "A[ ab|] B[ ]"},
            {"A[ |ab  ]", "key Left\nkey End", "A[ ab|  ]"},
            {"A[ |ab  ] B[ ]", "key Shift+End\nkey Delete", "A[ |    ] B[ ]"},
            {"A[ |x\nB[ y", "key Tab\ntype 1\\t2", "A[ 2|x\nB[ 1y"},
            {"A[ x\nB[ |y", "key Shift+Tab\nkey Return", "A[ x\nB[ |y"},
            {"A[ o|ne\ntwo]\nB[ ]", "key Return", "A[ o\n|ne\ntwo]\nB[ ]"},
            {"A[ one\n|two]", "key Backspace", "A[ one|two\n]"},
            {"A[ one|\nt]\nB[ ]", "key Down\nkey Down\nkey Up\nkey Ctrl+End", "A[ one\nt]\nB[ |]"},
            {"Na|me[ x", "type y\nkey Backspace\nkey Delete", "Na|me[ x"},
            {"no fiel|ds", "key Left\ntype x", "x|no fields"},
        },
        72, EditState::kDataEntry);
    SetDocument("A[ x]\nB[ y]");
    doc.wEditState = EditState::kDataEntry;
    SelectRange({0, 3}, {1, 3});
    // The selection covers parts of two values, so the key is refused with a box, both values stay
    // whole and the caret is left in the second.
    Drive("type z\ncontains box multiple fields\npress 1");
    EXPECT_EQ(Document(), "A[ x]\nB[ |y]");
}

TEST_F(Typing, AReadOnlyDocumentRefusesKeys) {
    Check({{"a|b", "key Delete\nkey Backspace\nkey Tab\nkey Return\ntype x\nexpect focus 1237", "a|b"}}, 72,
          EditState::kReadOnly);
}

TEST_F(Typing, TheViewFollowsTheCaret) {
    fWordWrap = false;
    SetDocument("|" + std::string(500, '\n') + std::string(250, 'x'));
    Drive("key Ctrl+End");
    // 500 line ends make 501 lines, and the top line must be the one that just lets the last line
    // show. The 250 characters on it also force the view sideways, which Ctrl+Home has to undo.
    EXPECT_EQ(doc.wTopLine, 501 - CountLinesAtEndThatFit());
    EXPECT_TRUE(GetTextArea().Contains(GetCaretPos()));
    const int top = doc.wTopLine;
    Drive("wheel -3");
    EXPECT_LT(doc.wTopLine, top);
    Drive("key Ctrl+Home\nkey PgDown\nkey PgUp");
    EXPECT_EQ(doc.wTopLine, 0);
    EXPECT_EQ(doc.nHScroll, kViewLeftEdge);
}

// Down at the bottom line scrolls by two lines; a caret that lies out of view takes its line to the top.
TEST_F(Typing, ACaretOutOfViewBecomesTheTopLine) {
    for (const char* key : {"Right", "Down", "Left", "Up", "Shift+End"}) {
        SetDocument("|" + std::string(99, '\n'));
        const int fit = CountLinesThatFit(0);
        // PgDown and fit - 1 times Down bring the caret to the bottom line of the window.
        std::string script = "key PgDown\n";
        for (int line = 1; line < fit; ++line) script += "key Down\n";
        Drive(script);
        ASSERT_EQ(doc.wCaretLine, doc.wTopLine + fit - 1);
        Drive("key Down");
        EXPECT_EQ(doc.wTopLine, fit + 2);
        // Each Ctrl+Up scrolls while the caret stays, so its line ends up below the window before
        // the tested key comes.
        Drive(fmt::format("key Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey {}", key));
        EXPECT_EQ(doc.wTopLine, doc.wCaretLine) << key;
    }
}

// F3 looks for the selected text without regard to case: from "cat" it reaches "Cat", which X then
// replaces. A word that occurs nowhere else gives the box and keeps its caret.
TEST_F(Typing, FindAndReplace) {
    Check({
        {"|cat Cat\ncat", "key Ctrl+Shift+Right\nkey F3\ntype X", "cat X|\ncat"},
        {"|dog", "key Ctrl+Shift+Right\nkey F3\nexpect box \"End of document.\"\npress 1", "dog|"},
    });
    // It goes on at the top because of the empty last line, and must not meet its own replacements there.
    SetDocument("cat\ncat |cat\ncat\n");
    // "cats" contains "cat", so a replacement met again would become "catss". The last match
    // replaced is the one before the starting point, which is where the caret ends.
    Drive("command 2450\nset 1152 cat\nset 1153 cats\npress 1025\nexpect box \"Replace complete.\"\npress 1\npress 2");
    EXPECT_EQ(Document(), "cats\ncats| cats\ncats\n");
}

// A line holds 255 characters. With Word Wrap on it is wrapped anew to make room; what still has none is counted.
TEST_F(Typing, ReplaceAllMakesRoomOrSaysWhatItLeft) {
    const auto repeated = [](std::string_view text, int count) {
        std::string all;
        for (int i = 0; i < count; ++i) all += text;
        return all;
    };
    struct Case {
        bool wrap;
        int columns;
        std::string before, find, replacement, after, box;
    };
    const std::string wide(189, 'a');
    // The text of 200 characters grows by 2 with each match, so 27 matches bring it to 254 and the
    // other 73 stay. With wrapping the same 400 characters spread over several lines. In the last
    // case the second line has 190 characters, fits the 191 columns, and would reach 259.
    const Case cases[] = {
        {true, 72, repeated("ab", 100), "a", "xyz", repeated("xyzb", 100), "Replace complete."},
        {false, 72, repeated("ab", 100), "a", "xyz", repeated("xyzb", 27) + repeated("ab", 73),
         "Replace incomplete: 73 of the matches had no room in their lines and were left as they are."},
        // A line that fits between its margins already is not helped by wrapping.
        {true, 191, "b\n" + wide + "b", "b", std::string(70, 'x'), std::string(70, 'x') + "\n" + wide + "b",
         "Replace incomplete: 1 of the matches had no room in their lines and were left as they are."},
    };
    for (const Case& test : cases) {
        fWordWrap = test.wrap;
        SetDocument("|" + test.before, test.columns);
        Drive(fmt::format("command 2450\nset 1152 {}\nset 1153 {}\npress 1025\nexpect box \"{}\"\npress 1\npress 2",
                          test.find, test.replacement, test.box));
        // The marks for caret and wrap breaks are taken out, as only the text itself is compared.
        EXPECT_EQ(ReplaceAll(ReplaceAll(Document(), "|", ""), "~", ""), test.after) << test.before;
        for (int line = 0; line <= doc.wLastLine; ++line) EXPECT_LE(GetLineLength(line), kMaxLineLength);
    }
}

// Replace leaves a match that has no room in its line as it was, and so leaves nothing that Undelete could bring back.
TEST_F(Typing, AReplacementWithoutRoomLeavesNothingToUndelete) {
    fWordWrap = false;
    // This makes 254 characters, and putting "xyz" for the b would make 256, one more than a line
    // holds.
    const std::string full = "b" + std::string(kMaxLineLength - 2, 'a');
    SetDocument(full + "\nzz");
    Drive(
        "key Shift+Right\ncommand 2450\nset 1153 xyz\npress 1024\nexpect box \"End of document.\"\npress 1\npress 2\n"
        "expect enabled 2050 false\nkey Ctrl+End\npost 2050");
    EXPECT_EQ(ReplaceAll(Document(), "|", ""), full + "\nzz");
}

TEST_F(Typing, AStampOverwritesUpToTheFieldEnd) {
    SetDocument("A[ |xx]");
    doc.header.stampForms = 0;
    Drive("key Insert\ncommand 3500");
    // The value has two places, so just the first two characters of the stamp fit before the
    // bracket. The pattern leaves open which digits they are.
    EXPECT_THAT(Document(), testing::MatchesRegex(R"(A\[ [0-9][0-9]\|\])"));
}

}  // namespace
