/*
 * Tests of stored documents share this ground: a new file in a temporary place, open in the global
 * `doc`. SetLines and SetTexts put content into the view and mark it changed, Add also stores it
 * as a new document, and Reopen drops the open file and reads header and fonts again. Shown
 * returns the texts in view for comparison.
 */
#pragma once

#include <gmock/gmock.h>

#include "sample_lines.h"
#include "shell/font_table.h"
#include "store/file/document_file.h"
#include "store/file/file_errors.h"
#include "store/lines/document_reset.h"
#include "store/lines/file_fonts.h"
#include "store/lines/line_store.h"
#include "store/lines/load_document.h"
#include "store/lines/navigation.h"
#include "store/lines/store_document.h"
#include "support/temp_dir.h"
#include "support/user.h"

// An empty document file, open in `doc` without a window, on a machine with three fonts.
class DocumentTest : public testing::Test {
  protected:
    using Texts = std::vector<std::string>;

    DocumentTest() {
        // The order gives the font numbers that the tests use: 0 Courier New, 1 Arial, 2 Third.
        EnumInstalledFonts({{"Courier New", FontFamily::kModern, true}, {"Arial", FontFamily::kSwiss}, {"Third"}});
        doc = {};
        fPackPending = false;
        doc.newTextFormat.size = 10;
        EXPECT_TRUE(CreateDocumentFile(path));
        doc.fUntitledFile = false;
    }
    ~DocumentTest() override { doc = {}; }

    void Reopen() {
        CloseDocumentFile();
        ASSERT_TRUE(OpenDocumentFile(path));
        LoadFileFontTable();
    }

    static WorkingLine Plain(std::string text) { return {.text = std::move(text), .format = NewLineFormat()}; }

    static void SetLines(const std::vector<WorkingLine>& lines) {
        // wLastLine is the index of the last line, -1 when there is none, and goes up before each
        // AppendLine.
        doc.lines->Clear();
        doc.wLastLine = -1;
        for (const WorkingLine& line : lines) ++doc.wLastLine, AppendLine(line);
        doc.fDocChanged = true;
    }

    static void SetTexts(const Texts& texts) {
        std::vector<WorkingLine> lines;
        for (const std::string& text : texts) lines.push_back(Plain(text));
        SetLines(lines);
    }

    static void Add(const Texts& texts) {
        // The reset comes first so that the save adds a document and does not replace the current
        // one.
        ResetDocument();
        SetTexts(texts);
        ASSERT_TRUE(SaveCurrentDocument());
    }

    static Texts Shown() {
        Texts texts;
        for (int index = 0; index <= doc.wLastLine; ++index) texts.emplace_back(ViewLine(index).text);
        return texts;
    }

    // Members are initialized before the constructor's body, which already creates the file here.
    const Path path = TempPath("documents.kav");
};
