/*
 * Builds document files through the store's own functions and reads them back from their raw
 * bytes. Creating and adding work on the global `doc`, while the two reading functions need just a
 * path and go through ReadChain, which follows the next links from the header's first record to 0.
 * A fault of the store in reading positions or its cache therefore cannot hide one in the file.
 */
#include "store/record_file.h"

#include <gtest/gtest.h>

#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/record_writer.h"
#include "store/file/text_primitives.h"
#include "store/lines/document_state.h"
#include "support/temp_dir.h"

namespace {

struct Chained {
    FileHeader header;
    std::vector<RecordTexts> documents;
    FileAddress tail = kAnchorAddress;
    // One wrong back link turns this false for good; the caller decides whether it matters.
    bool linkedBack = true;
};

// Takes the bytes by value because a scrambled file is unscrambled in place. The header is decoded
// before that.
Chained ReadChain(std::string bytes) {
    HeaderBytes block{};
    bytes.copy(block.data(), block.size());
    Chained file{DecodeFileHeader(block)};
    if (file.header.scrambled) ScrambleBytes(bytes, 0);

    Record record;
    for (FileAddress at = file.header.firstRecord; at != 0; at = record.next) {
        // A new Record counts as last, so the first one read must begin a document, as must any
        // that follows a last record.
        const bool wasLast = record.IsLast();
        EXPECT_EQ(ParseRecord(std::string_view(bytes).substr(at), false, record), RecordState::kSound) << at;
        EXPECT_EQ(record.IsFirst(), wasLast) << at;
        file.linkedBack &= record.previous == file.tail;
        file.tail = at;
        if (record.StartsLiveDocument()) file.documents.emplace_back();
        if (!record.IsDeleted()) file.documents.back().emplace_back(record.text);
    }
    EXPECT_TRUE(record.IsLast());
    return file;
}

}  // namespace

Path CreateRecordFile(const std::vector<RecordTexts>& documents, const Path& name) {
    // Both settings are filled in only if empty, so a test may choose its own settings file
    // beforehand.
    if (lpFontTable.empty()) EnumInstalledFonts({{"Courier New"}});
    if (szIniPath.empty()) szIniPath = TempPath("KAVREL.INI");
    CloseDocumentFile();
    EXPECT_TRUE(CreateDocumentFile(TempPath(name)));
    doc.fUntitledFile = false;
    for (const RecordTexts& texts : documents) EXPECT_TRUE(AddRecords(texts));
    return doc.szDocPath;
}

void ReopenRecordFile() {
    CloseDocumentFile();
    ASSERT_TRUE(OpenDocumentFile(doc.szDocPath));
}

bool AddRecords(const RecordTexts& texts) {
    FileUpdate update;
    // New documents go in after the current record. The tail is read once the update has begun, as
    // another process may have added documents before.
    doc.lCurRecAddr = doc.header.chainTail;
    bool stored = update && StoreDocumentRecord(Chain::kDocuments, texts[0], "");
    for (size_t i = 1; i < texts.size(); ++i) stored = stored && AppendRecord(texts[i], "");
    if (stored) update.Commit();
    return stored;
}

std::vector<RecordTexts> CheckedDocuments(const Path& path) {
    const std::string bytes = FileBytes(path);
    const Chained file = ReadChain(bytes);
    EXPECT_TRUE(file.linkedBack);
    EXPECT_EQ(file.header.chainTail, file.tail);
    EXPECT_EQ(file.header.liveDocuments, file.documents.size());
    EXPECT_EQ(file.header.nextFree, bytes.size());
    return file.documents;
}

// The back links, tail and count are not judged here, but ReadChain still checks that the records
// are sound.
std::vector<RecordTexts> ReachableDocuments(const Path& path) { return ReadChain(FileBytes(path)).documents; }
