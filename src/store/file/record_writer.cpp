#include "store/file/record_writer.h"

#include "base/bytes.h"
#include "platform/dialog.h"
#include "search/engine/error_box.h"
#include "shell/frame.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/records.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

// Every change writes the record first, then the links that name it, and the header last. So wherever the program is
// cut off, the next links lead through whole records.

namespace {

bool IsWritable() { return !doc.fReadOnly && !doc.header.IsOldLayout(); }

// Runs `write`, which is to store such a body, as one update.
template <class Write>
bool UpdateRecords(std::string_view text, std::string_view groups, Write write) {
    if (!IsWritable()) return false;
    FileUpdate update;
    if (!update || RecordBodyLength(text.size(), groups.size()) > kMaxRecordBody) {
        MessageBox(hwndFrame, strings::kPossibleCorruption, strings::kFailedToSaveCaption, MB_ICONEXCLAMATION);
        return false;
    }
    write();
    update.Commit();
    return true;
}

// The stored form of a record. It holds until the next call, so that storing allocates nothing.
std::string_view FrameRecord(const RecordHead& head, std::string_view text, std::string_view groups,
                             size_t minimumBody = 0) {
    static std::string bytes;
    bytes.clear();
    AppendRecordHead(bytes, head);
    AppendRecordBody(bytes, text, groups, minimumBody);
    return bytes;
}

// Does nothing for no record, and for a damaged link that leads out of the file.
void WriteLinkField(FileAddress record, FileAddress offset, FileAddress value) {
    if (record == kAnchorAddress && offset == kNextLinkOffset) doc.header.firstRecord = value;
    else if (record < kFileHeaderSize || record + kMinRecordSize > doc.header.nextFree) return;
    std::string link;
    AppendU32(link, value);
    WriteBlockAt(record + offset, link);
}

// The record at doc.lCurRecAddr as the file has it now.
const Record& RefreshRecordHead() {
    FetchRecordDirect();
    SkipFillerRecords();
    return doc.curRecord;
}

void MoveRecord(const RecordHead& head, size_t oldBodyLength, std::string_view record) {
    const FileAddress from = doc.lCurRecAddr;
    const FileAddress to = AppendBlock(record);
    const std::string_view filler = FrameRecord({.next = to}, {}, {}, oldBodyLength);
    // In a shared file the old place leads on to the new one before the links name it: whatever a station that is cut
    // off has written of the move, the walk along the next links then reaches the new place, and no station that still
    // stands on the old one meets a stale copy (FinishUnfinishedChange). Alone, the links go first, so that up to the
    // last write the next links lead through whole documents only.
    if (doc.fSharedOpen) WriteBlockAt(from, filler);
    WriteLinkField(head.previous, kNextLinkOffset, to);
    WriteLinkField(head.next, kPreviousLinkOffset, to);
    if (!doc.fSharedOpen) WriteBlockAt(from, filler);

    FileHeader& header = doc.header;
    for (FileAddress* address : {&header.chainTail, &header.taggedDocument, &header.entryFormChain, &header.reportChain,
                                 &doc.lCurRecAddr, &doc.lDocStartAddr, &doc.lLockedDocAddr, &doc.lChangedMarkAddr}) {
        if (*address == from) *address = to;
    }
}

// Makes the new records from `first` to `last` follow the one at `before`, whose head is `old` but for its next link.
void LinkBehind(FileAddress before, const RecordHead& old, FileAddress first, FileAddress last) {
    if (before == kAnchorAddress) {
        WriteLinkField(before, kNextLinkOffset, first);
    } else {
        std::string head;  // link and flags in one write: neither is right without the other
        AppendRecordHead(head, {first, old.previous, old.flags});
        WriteBlockAt(before, head);
    }
    WriteLinkField(old.next, kPreviousLinkOffset, last);
}

// Stores a record behind the current one, whose flags become `flagsBefore`, and makes it current.
void InsertRecord(uint8_t flagsBefore, uint8_t flags, std::string_view text, std::string_view groups) {
    const FileAddress before = doc.lCurRecAddr;
    const RecordHead old = doc.curRecord;
    const FileAddress address = AppendBlock(FrameRecord({old.next, before, flags}, text, groups));

    LinkBehind(before, {old.next, old.previous, flagsBefore}, address, address);
    FetchRecordDirect(address);
}

void StoreInDocumentChain(uint8_t flags, std::string_view text, std::string_view groups) {
    SeekDocumentEnd();
    InsertRecord(doc.curRecord.flags, flags, text, groups);
    if (doc.curRecord.next == 0) doc.header.chainTail = doc.lCurRecAddr;
    ++doc.header.liveDocuments;
}

// Whether the record at the address can be reached from the head of a chain.
bool IsInChain(FileAddress address, FileAddress link) {
    for (ChainGuard guard; link != address && link != 0 && guard.MayFollow(link);)
        link = ReadRecordHead(link).value_or(RecordHead{}).next;
    return link == address && address != 0;
}

void StoreInSideChain(FileAddress& head, uint8_t flags, std::string_view text, std::string_view groups) {
    if (head == 0) {
        head = AppendBlock(FrameRecord({.flags = flags}, text, groups));
        FetchRecordDirect(head);
        return;
    }
    // The position can lie among the documents, as when another station has begun this chain meanwhile.
    if (!IsInChain(FollowMovedRecord(doc.lCurRecAddr), head)) doc.lCurRecAddr = head;
    SeekDocumentEnd();
    InsertRecord(doc.curRecord.flags, flags, text, groups);
}

}  // namespace

bool WriteBackRecord(std::string_view text, std::string_view groups) {
    if (doc.lCurRecAddr < kFileHeaderSize) {
        ShowErrorBox(strings::kInvalidAddress);
        return false;
    }
    // The views may be those of the current record, which the fetch replaces.
    const std::string newText(text), newGroups(groups);
    return UpdateRecords(text, groups, [&] {
        const Record old = RefreshRecordHead();
        if (old.text == newText && old.groups == newGroups) return;
        fRecordsRewritten = true;

        const std::string_view record = FrameRecord(old, newText, newGroups, old.bodyLength);
        const size_t oldSize = kRecordHeadSize + old.bodyLength;
        if (record.size() == oldSize || doc.lCurRecAddr + oldSize == doc.header.nextFree) {
            WriteBlockAt(doc.lCurRecAddr + kFlagsOffset, record.substr(kFlagsOffset));
            doc.header.nextFree += static_cast<FileAddress>(record.size() - oldSize);
        } else {
            MoveRecord(old, old.bodyLength, record);
        }
        FetchRecordDirect();
    });
}

bool StoreDocumentRecord(Chain chain, std::string_view text, std::string_view groups) {
    return UpdateRecords(text, groups, [&] {
        ReleaseDocumentLock();
        const uint8_t flags = doc.fSharedOpen ? kWholeDocument | kRecordInUse : kWholeDocument;
        if (chain == Chain::kDocuments) StoreInDocumentChain(flags, text, groups);
        else if (chain == Chain::kEntryForms) StoreInSideChain(doc.header.entryFormChain, flags, text, groups);
        else StoreInSideChain(doc.header.reportChain, flags, text, groups);

        doc.fEntryFormShown = false;
        doc.fDocLockHeld = doc.fSharedOpen;
        doc.lLockedDocAddr = doc.lCurRecAddr;
    });
}

bool AppendRecord(std::string_view text, std::string_view groups) {
    return UpdateRecords(text, groups, [&] {
        const uint8_t flags = RefreshRecordHead().flags;
        const bool wasTail = doc.lCurRecAddr == doc.header.chainTail;
        InsertRecord(flags & ~kRecordLast, flags & (kRecordDeleted | kRecordLast), text, groups);
        if (wasTail) doc.header.chainTail = doc.lCurRecAddr;
    });
}

void RecordBatch::Add(std::string_view text, uint8_t flags) {
    offsets_.push_back(static_cast<FileAddress>(bytes_.size()));
    AppendRecordHead(bytes_, {.flags = flags});
    AppendRecordBody(bytes_, text, {});
    if (flags & kRecordFirst) ++documents_;
}

void RecordBatch::Link(FileAddress previous, FileAddress start, FileAddress next) {
    for (size_t index = 0; index < offsets_.size(); ++index) {
        char* const head = &bytes_[offsets_[index]];
        PutU32(head + kPreviousLinkOffset, index > 0 ? start + offsets_[index - 1] : previous);
        PutU32(head + kNextLinkOffset, index + 1 < offsets_.size() ? start + offsets_[index + 1] : next);
    }
}

bool RecordBatch::Store(FileAddress behind) {
    const bool stored = UpdateRecords({}, {}, [&] {
        doc.lCurRecAddr = behind != 0 ? behind : doc.header.chainTail;
        RefreshRecordHead();
        SeekDocumentEnd();
        const FileAddress before = doc.lCurRecAddr, first = doc.header.nextFree, last = first + offsets_.back();
        const RecordHead old = doc.curRecord;
        Link(before, first, old.next);
        AppendBlock(bytes_);
        LinkBehind(before, old, first, last);
        if (old.next == 0) doc.header.chainTail = last;
        doc.header.liveDocuments += documents_;
        FetchRecordDirect(last);
    });
    bytes_.clear();
    offsets_.clear();
    documents_ = 0;
    return stored;
}

bool ChangeRecordFlags(FileAddress address, uint8_t set, uint8_t clear) {
    if (!IsWritable()) return false;
    FileUpdate update;
    if (!update) return false;
    address = FollowMovedRecord(address);
    if (const std::optional<RecordHead> head = ReadRecordHead(address)) {
        const char flags = static_cast<char>((head->flags & ~clear) | set);
        if (flags != head->flags) WriteBlockAt(address + kFlagsOffset, {&flags, 1});
        if (address == doc.lCurRecAddr) doc.curRecord.flags = flags;
    }
    update.Commit();
    return true;
}
