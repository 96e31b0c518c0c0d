/*
 * Writes documents one behind the other into the output file and links their records into chains.
 * AddDocument first has the pictures, links, fonts and bookmarks of the lines dealt with, then
 * packs the lines into records and appends them. The helpers share the one output, so whatever
 * they append moves the next record's address. Finish comes once, after the last document: it ends
 * the chains, adds the tables and texts of the whole file, and writes the header that names them.
 */
#include "store/rebuild/file_builder.h"

#include <algorithm>

#include "base/bytes.h"
#include "store/file/header_update.h"
#include "store/file/passwords.h"
#include "store/lines/document_state.h"
#include "store/lines/record_packer.h"
#include "store/rebuild/line_repair.h"
#include "store/rebuild/strings.h"

namespace rebuild {
namespace {

constexpr size_t kRebuiltBodySize = kMaxRecordBody - 1;

// The current file's settings, for a file that has no documents yet.
FileHeader InheritedHeader(FileHeader header) {
    const FileHeader fresh;
    // Asked while the header still has its own magic and version, which the lines below replace.
    if (header.IsOldLayout()) ConvertPasswords(header);
    header.magic = fresh.magic;
    header.version = fresh.version;
    header.liveDocuments = header.taggedDocument = header.taggedNumber = header.savedCurrentRecord = 0;
    // From the anchor on, the stored bytes come from a fresh header; those in front of it stay as
    // the current file has them.
    std::ranges::copy(std::span(fresh.stored).subspan(kAnchorAddress), header.stored.begin() + kAnchorAddress);
    ClearReservedBytes(header);
    return header;
}

}  // namespace

// The order of the members counts here: header_ is made from source_, output_ needs to know from
// header_ whether to scramble, and items_ and fonts_ keep a reference to output_.
FileBuilder::FileBuilder(const File& file, DamageLog& log)
    : log_(log),
      source_(FileHeaderAsStored()),
      stationsTagged_(doc.header.taggedDocument),
      header_(InheritedHeader(source_)),
      output_(file, header_.scrambled),
      items_(output_, log),
      fonts_(output_, log) {}

void FileBuilder::AddDocument(Chain chain, SourceDocument& document) {
    CutTrailingEmptyLines(document.lines);
    if (document.lines.empty()) return;
    if (!FitLinesToLimits(document.lines)) log_.LogDamage(strings::kInvalidFormat);

    // The items go in front of the records, which then follow each other and know every address as they are written.
    for (RecordLine& line : document.lines) {
        for (TrailerGroup& group : line.groups) {
            fonts_.MarkFont(group);
            items_.CopyPictures(group);
        }
    }
    // With the items already appended, this is where the first record will begin, so bookmarks and
    // tags can name it before it is written.
    const FileAddress address = output_.nextFree();
    bookmarks_.CopyBookmarks(document, address);

    for (std::span<RecordLine> rest = document.lines; !rest.empty();) {
        // Only in the first round is the rest as long as the whole document. One that fits into a
        // single record gets both flags, the first and the last.
        const uint8_t first = rest.size() == document.lines.size() ? kRecordFirst : 0;
        const RecordBuilder record = AssembleOutputRecord(rest);
        rest = rest.subspan(record.lineCount);
        WriteRebuiltRecord(chain, record, rest.empty() ? first | kRecordLast : first);
    }

    if (chain != Chain::kDocuments) return;
    ++header_.liveDocuments;
    // The number is the count with this document in it, so the first one copied is number 1.
    const TaggedPlace place{address, header_.liveDocuments};
    if (document.address == stationsTagged_) stationsTag_ = place;
    if (document.address != source_.taggedDocument) return;
    header_.taggedDocument = place.address;
    header_.taggedNumber = place.number;
}

// Takes at least one line.
RecordBuilder FileBuilder::AssembleOutputRecord(std::span<RecordLine> lines) {
    // Each failed try changes the lines in place before the next. At most two empty lines become
    // blanks; after that the first line gives up its groups but keeps its text.
    for (;;) {
        if (std::optional<RecordBuilder> record = PackRecord(lines, kRebuiltBodySize)) return std::move(*record);

        // An empty line cannot have a record to itself, and its neighbour leaves no room for it; a blank can.
        const auto front = lines.first(std::min<size_t>(lines.size(), 2));
        const auto empty = std::ranges::find(front, std::string(), &RecordLine::text);
        if (empty != front.end()) {
            empty->text = " ";
        } else {
            lines.front().groups.clear();
            log_.LogDamage(strings::kInvalidFormat);
        }
    }
}

void FileBuilder::WriteRebuiltRecord(Chain chain, const RecordBuilder& record, uint8_t flags) {
    ChainEnds& ends = EndsOf(chain);
    const FileAddress address = output_.nextFree();
    // The address behind the record, stored as its next link. If a record ends at 1200 and the
    // next document brings 300 bytes of pictures, the next record begins at 1500, and
    // LinkLastRecord changes the link from 1200 to 1500.
    const auto end = static_cast<FileAddress>(address + kRecordHeadSize +
                                              RecordBodyLength(record.text.size(), record.groups.size()));
    // The first record of the documents links back to the anchor, that of another chain to 0.
    const FileAddress previous = ends.last == 0 && chain == Chain::kDocuments ? kAnchorAddress : ends.last;
    LinkLastRecord(ends, address);

    framed_.clear();
    AppendRecordHead(framed_, {end, previous, flags});
    AppendRecordBody(framed_, record.text, record.groups);
    output_.AppendBlock(framed_);
    ends = {ends.first != 0 ? ends.first : address, address, end};
    if (!record.groups.empty())
        fonts_.NoteGroups(end - static_cast<FileAddress>(record.groups.size()), record.groups.size());
}

// A record is written as if the next one were to follow at once, which is mostly so.
void FileBuilder::LinkLastRecord(ChainEnds& ends, FileAddress next) {
    if (ends.last == 0 || ends.lastLink == next) return;
    std::string link;
    AppendU32(link, next);
    output_.RewriteBlock(ends.last + kNextLinkOffset, std::move(link));
}

void FileBuilder::Finish() {
    // The last record still links to the address behind it; 0 ends the chain. A chain without
    // records is left alone.
    for (ChainEnds& ends : chains_) LinkLastRecord(ends, 0);
    header_.entryFormChain = EndsOf(Chain::kEntryForms).first;
    header_.reportChain = EndsOf(Chain::kReports).first;
    header_.firstRecord = EndsOf(Chain::kDocuments).first;
    // Without documents the last address is 0, and the tail becomes the anchor.
    header_.chainTail = std::max(EndsOf(Chain::kDocuments).last, kAnchorAddress);

    header_.bookmarkDirectory = bookmarks_.WriteDirectory(output_);
    CopyPageTexts(output_, header_);
    // Has to wait until all records are written, since it may rewrite font indexes in their
    // groups.
    fonts_.CompactFontTable(header_);
    items_.StoreCounts(header_);
    CopyDelimiterString(output_, header_);
    header_.nextFree = output_.nextFree();
    output_.Finish(header_);
}

}  // namespace rebuild
