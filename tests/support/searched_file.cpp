/*
 * Writes a small document file, starts the program on it and runs searches through drive scripts,
 * reading the outcome from the program's own globals and view lines. Matches builds on FirstLines,
 * which steps through the found documents, while Results reads a results window and closes it.
 * Stored bypasses the view and walks the records of the open file.
 */
#include "support/searched_file.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/file.h"
#include "search/engine/document_text.h"
#include "search/engine/retrieve_bar.h"
#include "shell/bars/status_line.h"
#include "store/lines/line_store.h"
#include "store/lines/record_text.h"

namespace {

// Lays the records end to end behind the header. nextFree serves as the address of the next record
// and, at the end, as the length of the file; it has to start out equal to kFileHeaderSize, which
// firstRecord assumes.
std::string FileOf(const Texts& documents) {
    FileHeader header;
    header.fDataEntryDefault = false;
    header.SetFontFace("Courier New");
    header.pointSize = 10;
    header.liveDocuments = documents.size();
    header.firstRecord = documents.empty() ? 0 : kFileHeaderSize;
    std::string records;
    for (const std::string& document : documents) {
        const Texts pieces = Split(document, '|');
        for (const std::string& piece : pieces) {
            const std::string text = TextToRecordText(ReplaceAll(piece, "\n", "\r\n"));
            const FileAddress address = header.nextFree;
            header.nextFree += kRecordHeadSize + RecordBodyLength(text.size(), 0);
            // Compares addresses, not texts, so equal pieces aren't confused. For "a|b|c" the
            // record of a is flagged first, that of c last and that of b neither; a document
            // without "|" gets both flags on its one record.
            const bool first = &piece == &pieces.front(), last = &piece == &pieces.back();
            // nextFree has already moved past this record, so it is where the next one will begin.
            // The very last record ends the chain with 0.
            const FileAddress next = last && &document == &documents.back() ? 0 : header.nextFree;
            AppendRecordHead(records, {next, header.chainTail, uint8_t(first * kRecordFirst | last * kRecordLast)});
            AppendRecordBody(records, text, "");
            header.chainTail = address;
        }
    }
    // Encoded only now, because the loop was still changing nextFree and chainTail.
    const HeaderBytes bytes = EncodeFileHeader(header);
    return std::string(bytes.begin(), bytes.end()) + records;
}

// Requests leave their options in force.
void ResetOptions() {
    doc.header.fIgnoreCase = doc.header.fAllOccurrences = true;
    doc.header.fImageOutput = doc.header.bFieldNames = false;
    doc.header.bSkipLines = 0;
    doc.header.decimalPlaces = '2';
    doc.header.chField = '[';
}

}  // namespace

void SearchedFile::Open(const Texts& documents) {
    const Path path = TempPath("searched.kav");
    ASSERT_TRUE(WriteWholeFile(path, FileOf(documents)));
    StartProgram(path);
}

void SearchedFile::OpenCopy(const Path& file) {
    const Path path = TempPath(file.filename());
    ASSERT_TRUE(WriteWholeFile(path, FileBytes(file)));
    StartProgram(path);
}

void SearchedFile::Search(std::string_view request, std::string_view thenScript) {
    // The script reads a backslash as an escape, so each one in the request is doubled to arrive
    // as one.
    Drive(fmt::format("search {}\n{}", ReplaceAll(request, "\\", "\\\\"), thenScript));
}

std::string SearchedFile::Matches(std::string_view request) {
    Texts names = FirstLines(request);
    for (std::string& name : names) name = Split(name, ' ')[0];
    return fmt::format("{}", fmt::join(names, " "));
}

Texts SearchedFile::FirstLines(std::string_view request) {
    SCOPED_TRACE(request);
    Search(request);
    Texts lines;
    // Ends when the bar is gone or reports the end, so a request that opens no bar gives an empty
    // list.
    while (hwndRetrieveBar && GetStatusPanes()[0] != "End of Search") {
        lines.emplace_back(ViewLine(0).text);
        Drive("press 200");
    }
    if (hwndRetrieveBar) Drive("press 2");
    ResetOptions();
    return lines;
}

std::string SearchedFile::Results(std::string_view request) {
    SCOPED_TRACE(request);
    const Window searched = hwndCurDoc;
    Search(request);
    // A results window becomes the current one; if the current window is still the searched one,
    // none was opened.
    if (hwndCurDoc == searched) return "no results window";
    const std::string lines = Shown() + "\n";
    Drive("key Ctrl+F4\ncontains box will be deleted\npress 6");
    EXPECT_EQ(hwndCurDoc, searched);
    ResetOptions();
    return lines;
}

std::string SearchedFile::Shown() {
    Texts lines;
    // wLastLine is the index of the last line, not a count, so it is included.
    for (int n = 0; n <= doc.wLastLine; ++n) lines.emplace_back(TrimRight(ViewLine(n).text));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

Texts SearchedFile::Stored() {
    const DocumentFileState before = doc;
    Texts texts;
    search::DocumentText document;
    // Deleted documents are still linked in the chain: their text is skipped, but they lead on to
    // the next.
    for (FileAddress address = doc.header.firstRecord; address != 0; address = document.next())
        if (document.Load(address, search::DocumentText::kAtRandom) && !document.deleted())
            texts.push_back(ReplaceAll(document.text(), {&kLineEnd, 1}, "\n"));
    // Only this base part of doc was saved, so only this part is put back.
    static_cast<DocumentFileState&>(doc) = before;
    return texts;
}
