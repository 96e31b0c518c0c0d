/*
 * Starts the program with a new file for each test and turns the document in view into plain
 * values that tests can compare. Lines makes copies, and LineTexts, Text and FormatOf work on
 * these, so reading does not change the document.
 */
#include "transfer/open_document.h"

#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"
#include "support/temp_dir.h"
#include "support/user.h"

void OpenDocument::SetUp() {
    StartProgram({}, "command 1100\nset 1152 " + TempPath("notes.kav").string() + "\npress 1");
    ASSERT_TRUE(hwndCurDoc);
    Clear();
}

void OpenDocument::Clear() {
    FreeAllLines();
    // This is the index of the last line, not a count, so 0 goes with one line.
    doc.wLastLine = 0;
    AppendLine();
    ResetDocumentView();
}

Texts OpenDocument::LineTexts() {
    Texts texts;
    for (const WorkingLine& line : Lines()) texts.push_back(line.text);
    return texts;
}

std::vector<WorkingLine> OpenDocument::Lines() {
    std::vector<WorkingLine> lines;
    for (int index = 0; index <= doc.wLastLine; ++index) {
        WorkingLine& line = lines.emplace_back(ViewLine(index).Copy());
        line.height = 0;
        // Other flags and the height are dropped, so comparisons do not depend on them.
        line.format.flags &= kSoftWrap | kHardPageBreak;
    }
    return lines;
}

std::string OpenDocument::Text() {
    std::string text;
    for (const WorkingLine& line : Lines()) text += line.text + (line.format.flags & kSoftWrap ? "" : "\n");
    // Takes off the line end behind the last line, which must therefore not be a soft-wrapped one.
    return text.substr(0, text.size() - 1);
}

ParagraphFormat OpenDocument::FormatOf(std::string_view word) {
    // Single lines are searched, so a word that is wrapped in its middle is not found.
    for (const WorkingLine& line : Lines())
        if (const size_t column = line.text.find(word); column != std::string::npos) return FormatAt(line, column);
    ADD_FAILURE() << word << " is not in " << Text();
    return {};
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

void PrintTo(const WorkingLine& line, std::ostream* out) {
    *out << '\n'
         << line.text << " [" << line.bookmark << "] " << testing::PrintToString(line.format)
         << testing::PrintToString(line.runs);
}
