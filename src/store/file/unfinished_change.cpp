/*
 * Works out what an interrupted change still lacks, then either writes it or keeps it as an
 * overlay for reading. PlanMending walks the chain and only collects block writes and header
 * values in a ChangeMending, so a walk that fails leaves no half-done repair behind.
 * FinishUnfinishedChange then carries the writes out, or in a read-only session stores them in
 * doc.seenMending. From there SeeMendingOf applies the kept header values to each header read with
 * the same tail, and LaySeenMendingOver patches the bytes read.
 */
#include "store/file/unfinished_change.h"

#include <algorithm>
#include <vector>

#include "base/bytes.h"
#include "store/file/block_io.h"
#include "store/file/chain_walk.h"
#include "store/file/record_source.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"

namespace {

using Mending = ChangeMending;

// The anchor's next link is the header's firstRecord, so it goes out with the header and not as a
// block write.
void WriteLink(Mending& mending, FileAddress record, FileAddress offset, FileAddress value) {
    if (record == kAnchorAddress && offset == kNextLinkOffset) {
        mending.firstRecord = value;
        return;
    }
    std::string link;
    AppendU32(link, value);
    mending.writes.push_back({record + offset, std::move(link)});
}

// Where the record at the address has gone; 0 when the way there leaves the file or runs round.
FileAddress FollowMoves(RecordSource& source, FileAddress address) {
    // A file of limit() bytes has room for at most limit() / kMinRecordSize records, so more steps
    // than that prove a circle.
    for (uint64_t steps = 0; address != 0; ++steps) {
        const std::optional<RecordSource::Found> found = source.Read(address);
        if (!found || steps * kMinRecordSize > source.limit()) return 0;
        if (!found->record.HasMoved()) return address;
        address = found->record.next;
    }
    return 0;
}

// The walk along the next links from the anchor, and the writes that make the rest agree with it. Nothing when the
// chain shows damage.
std::optional<Mending> PlanMending() {
    const FileHeader& header = doc.header;
    RecordSource source;
    Mending mending;
    mending.firstRecord = header.firstRecord;
    mending.taggedNumber = header.taggedNumber;
    // Resolved to its final place first, because the walk compares it with addresses that have
    // been resolved too. A result of 0 matches no record.
    const FileAddress tagged = header.taggedDocument != 0 ? FollowMoves(source, header.taggedDocument) : 0;

    ChainWalk walk(kAnchorAddress, RecordHead{}, ChainWalk::kForward);
    bool deletedDocument = false;
    uint64_t steps = 0;
    for (FileAddress before = kAnchorAddress, link = header.firstRecord; link != 0;) {
        const FileAddress at = FollowMoves(source, link);
        if (at == 0 || ++steps * kMinRecordSize > source.limit()) return {};
        if (at != link) WriteLink(mending, before, kNextLinkOffset, at);
        const Record record = source.Read(at)->record;
        RecordHead head = record;
        if (head.previous != before) WriteLink(mending, at, kPreviousLinkOffset, before);
        // The walk judges the record as it will be once mended, or the stale link back would count
        // as damage.
        head.previous = before;
        if (!walk.Arrive(at, head)) return {};

        if (head.IsFirst()) {
            deletedDocument = head.IsDeleted();
            // The tagged number counts live documents only: if the second document is deleted and
            // the third is tagged, the count is 1, 1, 2 and the number becomes 2.
            mending.liveDocuments += !deletedDocument;
            if (at == tagged && !deletedDocument) mending.taggedNumber = mending.liveDocuments;
        } else if (head.IsDeleted() != deletedDocument) {
            // The first record decides for its whole document. The two differ in this bit, so
            // flipping it makes them agree and keeps the other flags.
            const char flags = static_cast<char>(head.flags ^ kRecordDeleted);
            mending.writes.push_back({at + kFlagsOffset, std::string(1, flags)});
        }
        before = mending.last = at;
        link = head.next;
    }
    if (!walk.EndsDocument()) return {};
    return mending;
}

void ApplyMending(FileHeader& header, const Mending& mending) {
    header.firstRecord = mending.firstRecord;
    header.chainTail = mending.last;
    header.taggedNumber = mending.taggedNumber;
    header.liveDocuments = mending.liveDocuments;
    header.changeUnderway = 0;
}

void DropSeenMending() {
    if (!doc.seenMending) return;
    doc.seenMending.reset();
    ResetCacheWindow();
}

}  // namespace

bool SeeMendingOf(FileHeader& header, std::string_view storedTail) {
    if (!doc.seenMending) return false;
    if (!header.changeUnderway || doc.seenMending->storedTail != storedTail) {
        DropSeenMending();
        return false;
    }
    ApplyMending(header, doc.seenMending->mending);
    return true;
}

void LaySeenMendingOver(FileAddress address, std::span<char> bytes) {
    if (!doc.seenMending) return;
    const FileAddress end = address + static_cast<FileAddress>(bytes.size());
    for (const Mending::Write& write : doc.seenMending->mending.writes) {
        // Only the overlap is copied. For 100 bytes read at 1,000 and a write of 4 bytes at 1,098,
        // it runs from 1,098 to 1,100 and copies two bytes; without an overlap the loop does not
        // run.
        const FileAddress from = std::max(address, write.address);
        const FileAddress to = std::min(end, static_cast<FileAddress>(write.address + write.bytes.size()));
        for (FileAddress at = from; at < to; ++at) bytes[at - address] = write.bytes[at - write.address];
    }
}

bool FinishUnfinishedChange(std::string_view storedTail) {
    FileHeader& header = doc.header;
    if (!header.changeUnderway || header.IsOldLayout()) return false;
    DropSeenMending();  // the plan reads the file as it is
    if (const std::optional<Mending> mending = PlanMending()) {
        const uint32_t counted = header.liveDocuments;
        if (doc.fReadOnly) {
            doc.seenMending = SeenMending{std::string(storedTail), *mending};
            ResetCacheWindow();
        } else {
            for (const Mending::Write& write : mending->writes) WriteBlockAt(write.address, write.bytes);
        }
        ApplyMending(header, *mending);
        // With another count, a document number worked out before may no longer fit, so it is
        // marked unknown.
        if (header.liveDocuments != counted) {
            doc.lDocNumber = kUnknownDocumentNumber;
            ++doc.countChanges;
        }
    }
    header.changeUnderway = 0;
    return true;
}
