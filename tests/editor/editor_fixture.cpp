/*
 * Turns marked text into the lines of the open document, drives the program with a script, and
 * turns the lines back into the same notation. SetUp has to open a file first, because the rest
 * works on the shared `doc` state. Check joins these steps for a list of cases and compares text
 * and caret together.
 */
#include "editor/editor_fixture.h"

#include <fmt/format.h>

#include "editor/format/character_format.h"
#include "editor/input/keyboard.h"
#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "support/temp_dir.h"

void EditorTest::SetUp() {
    StartProgram({}, "command 1100\nset 1152 " + TempPath("a.kav").string() + "\npress 1");
    ASSERT_TRUE(hwndCurDoc);
}

void EditorTest::SetDocument(std::string_view text, int columns) {
    FreeAllLines();
    ResetDocumentView();
    // A format waiting for the next characters, or overwrite mode, would carry over from the case
    // before and change what a script types.
    ClearPendingFormat();
    fInsertMode = true;
    doc.wLastLine = 0;
    WorkingLine blank{.format = NewLineFormat()};
    // An indent unit is 6 pixels and a column 8, so 72 columns give 290 / 3 = 96 and 12 give 50 /
    // 3 = 16. Fractions round up, which leaves room for the last column.
    blank.format.rightIndent = static_cast<uint8_t>((columns * 4 + 2) / 3);
    WorkingLine line = blank;
    for (const char c : text) {
        if (c == '|') {
            // The line is not appended yet, but wLastLine already has the index that it will get.
            MoveCaretTo({doc.wLastLine, line.Length()});
        } else if (c == '\n' || c == '~') {
            line.format.flags = c == '~' ? kSoftWrap : 0;
            // The exchange leaves a blank line behind for the text that follows, without the soft
            // end just set.
            AppendLine(std::exchange(line, blank));
            ++doc.wLastLine;
        } else {
            line.text += c;
            // A tab needs a run besides its character, at the column just added.
            if (c == '\t') AddItemRuns(line, line.Length() - 1, RunCode::kTab, kTabItemValue);
        }
    }
    // The last line has no end sign, so even an empty text gives one line, with index 0.
    AppendLine(line);
    InvalidateDocumentView();
    UpdateCaret();
}

std::string EditorTest::Document() {
    std::string all;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        std::string text(ViewLine(index).text);
        // Put in before the line end, so a caret at the end of a line stands in front of "~" or
        // "\n".
        if (index == doc.wCaretLine) text.insert(doc.nCaretCol, "|");
        all += text + (GetLineFlags(index) & kSoftWrap ? "~" : index < doc.wLastLine ? "\n" : "");
    }
    return all;
}

std::string EditorTest::At(int line, int column) {
    // One pixel right of the boundary and four below the line's top, so that a click falls inside
    // the line. The leading blank lets it follow a step's name directly.
    return fmt::format(" {} {}", GetPositionX({line, column}) + 1, GetLineTop(line)->top + 4);
}

std::string EditorTest::Attribute(int line, RunCode code) {
    std::string digits;
    for (int column = 0; column < GetLineLength(line); ++column)
        digits += std::to_string(FormatAt(ViewLine(line), column).*AttributeField(code));
    return digits;
}

void EditorTest::Check(std::initializer_list<Case> cases, int columns, EditState state) {
    for (const Case& test : cases) {
        SetDocument(test.before, columns);
        doc.wEditState = state;
        Drive(test.script);
        // The cases share this line, so the message has to name the one that failed.
        EXPECT_EQ(Document(), test.after) << test.before << "\n" << test.script;
    }
}
