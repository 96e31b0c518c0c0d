/*
 * Checks the structure of a document file and lists what doesn't hold; an empty list means no
 * check failed. FileProblems makes a copy of the file the current document for a while, because
 * the store's functions work on the global doc, and runs a Verifier on it. That compares the
 * header's numbers with the file, walks the three record chains and decodes the lines of each
 * complete document. Tag and bookmarks are checked last, since they are looked up among the starts
 * that the walks collect.
 */
#include "support/verify_file.h"

#include <fmt/format.h>

#include <set>

#include "base/scoped.h"
#include "store/file/bookmark_directory.h"
#include "store/file/file_defaults.h"
#include "store/file/file_errors.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/lines/load_document.h"
#include "store/lines/stored_items.h"
#include "support/temp_dir.h"

namespace {

// Works on the file of `doc`.
class Verifier {
  public:
    std::vector<std::string> Run() {
        const FileHeader& header = doc.header;
        Check(header.nextFree == doc.hDocFile.Size(), "length", header.nextFree);
        // Added in 64 bits, so that a huge address plus a size can't wrap round to a small sum and
        // pass.
        Check(header.fontTable + uint64_t{header.fontTableSize} <= header.nextFree, "font table", header.fontTable);
        for (const StoredText& text : {header.pageHeader, header.pageFooter})
            Check(text.address + uint64_t{text.length} <= header.nextFree, "page text", text.address);
        LoadFileFontTable();

        WalkChain(header.entryFormChain, 0);
        WalkChain(header.reportChain, 0);
        // The first record of this chain must point back to kAnchorAddress, where the other two
        // chains begin with 0. With no documents at all, the tail is that anchor.
        const Chain documents = WalkChain(header.firstRecord, kAnchorAddress);
        Check(documents.tail == header.chainTail, "tail", header.chainTail);
        Check(documents.live == header.liveDocuments, "count", header.liveDocuments);

        if (header.taggedDocument != 0) CheckStart(header.taggedDocument, "tag");
        for (const BookmarkRecord& bookmark : ReadBookmarkDirectory()) CheckStart(bookmark.document, "bookmark");
        return problems_;
    }

  private:
    struct Chain {
        FileAddress tail;
        uint32_t live = 0;
    };

    // Hands the condition back, so that a caller can stop where going on makes no sense.
    bool Check(bool holds, std::string_view what, uint32_t number) {
        if (!holds) problems_.push_back(fmt::format("bad {}: {}", what, number));
        return holds;
    }

    void CheckStart(FileAddress address, std::string_view what) {
        // A reference may name a record that has moved since, so it is followed before the lookup.
        // starts_ holds the first records of all three chains.
        Check(starts_.contains(FollowMovedRecord(address)), what, address);
    }

    Chain WalkChain(FileAddress link, FileAddress anchor) {
        Chain chain{anchor};
        std::vector<RecordLine> lines;
        bool open = false;
        while (link != 0) {
            const bool inFile = link >= kFileHeaderSize && link + kMinRecordSize <= doc.header.nextFree;
            // insert is reached only for an address inside the file and reports false for one seen
            // before. That ends a circular chain, and also catches a record shared by two chains,
            // as visited_ is kept across the walks.
            if (!Check(inFile && visited_.insert(link).second, "next link", link)) return chain;
            const Record record = FetchRecord(link);
            Check(record.previous == chain.tail, "previous link", link);
            // open means that a document has begun but not ended. A first record is right only
            // when none is open, any other record only when one is.
            Check(record.IsFirst() != open, "flags", link);
            Check(SplitRecordLines(record.text, record.groups, lines), "trailer", link);
            if (record.IsFirst()) starts_.insert(link);
            // Lines are kept from record to record until the last one, because a document is
            // decoded as a whole; exchange leaves the list empty for the next document.
            if (record.IsLast()) CheckDocument(std::exchange(lines, {}), link);
            open = !record.IsLast();
            chain.live += record.StartsLiveDocument();
            // The record just checked becomes the tail, to be compared with the back link of the
            // next one.
            chain.tail = std::exchange(link, record.next);
        }
        Check(!open, "last record", chain.tail);
        return chain;
    }

    void CheckDocument(const std::vector<RecordLine>& lines, FileAddress address) {
        // One decoder takes all lines in order, and its settings are read only after the last,
        // when every item has been met.
        LineDecoder decoder = MakeLineDecoder();
        for (const RecordLine& line : lines) decoder.Decode(line);
        Check(!decoder.damaged(), "lines", address);
        const DocumentSettings& settings = decoder.settings();
        // Zero stands for no stored item and is passed over.
        for (const FileAddress item : settings.pictures) Check(item == 0 || ReadBitmapRecord(item), "picture", item);
        for (const FileAddress item : settings.objects) Check(item == 0 || ReadOleObject(item), "object", item);
        for (const FileAddress item : settings.links) Check(item == 0 || ReadStoredObject(item), "link", item);
    }

    std::vector<std::string> problems_;
    std::set<FileAddress> visited_, starts_;
};

}  // namespace

std::vector<std::string> FileProblems(const Path& path) {
    // A copy, since the program may have the file to itself.
    const Path copy = TempPath("verified.copy");
    const bool copied = CopyFileBytes(path, copy);
    std::error_code error;
    // Declared before the file is opened, so it runs after the file is closed, whichever return is
    // taken.
    const OnExit remove([&] { std::filesystem::remove(copy, error); });

    DocumentFileState file{.hDocFile = File::Open(copy, Access::kRead), .szDocPath = path, .fReadOnly = true};
    HeaderBytes bytes;
    if (!copied || file.hDocFile.ReadAt(0, bytes) != bytes.size()) return {"no header"};
    // The kind of file is judged by the header as stored; the corrected one then serves the
    // checks.
    FileHeader stored = DecodeFileHeader(bytes);
    if (CheckFileMagic(stored) != FileKind::kCurrent) return {"bad magic"};
    file.header = DecodeCorrectedHeader(bytes);

    // Both globals get their former values back on return, so a program running in this process
    // keeps its own document.
    const ScopedValue<DocumentFileState> current(doc, std::move(file));
    const ScopedValue noQuestion(fPackPending, true);
    return Verifier().Run();
}
