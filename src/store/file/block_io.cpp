#include "store/file/block_io.h"

#include <fmt/format.h>
#include <algorithm>

#include "base/bytes.h"
#include "platform/unwind.h"
#include "search/engine/error_box.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/record_cache.h"
#include "store/file/record_source.h"
#include "store/file/strings.h"
#include "store/file/text_primitives.h"
#include "store/file/undo_log.h"
#include "store/file/unfinished_change.h"
#include "store/lines/document_state.h"

namespace {

std::string Scrambled(std::string_view bytes, FileAddress address) {
    std::string scrambled(bytes);
    ScrambleBytes(scrambled, address);
    return scrambled;
}

// ---- What a station may write to a file that it holds read-only, while a lift lets it write. The rule is held here,
// where every byte passes, so that no route can forget it: only what adding documents changes.

bool IsAppended(FileAddress address) {
    return std::ranges::any_of(
        doc.appendedBlocks, [address](const auto& block) { return block.first <= address && address < block.second; });
}

void NoteAppended(FileAddress from, FileAddress to) {
    auto& blocks = doc.appendedBlocks;
    if (!blocks.empty() && blocks.back().second == from) blocks.back().second = to;
    else blocks.emplace_back(from, to);
}

// What the file holds there now, as it is stored.
std::string StoredBytes(FileAddress address, size_t count) {
    std::string bytes(count, '\0');
    bytes.resize(ReadFileBlock(address, bytes));
    bytes.resize(count, '\0');  // a write past the end changes what is not there yet
    return bytes;
}

// In the header: the shared fields and the tag's number alone.
bool ChangesOnlyAddingFields(FileAddress address, std::string_view stored) {
    if (address + stored.size() > kFileHeaderSize) return false;
    static const std::bitset<kFileHeaderSize> allowed = AddingChangesBytes();
    const std::string now = StoredBytes(address, stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        if (now[i] != stored[i] && !allowed[address + i]) return false;
    }
    return true;
}

// Behind the header: blocks that the station has appended, the free space at the end, and in a block beside them one
// link, which must lead to what it appended. `value` is the bytes as the caller meant them, before any scrambling.
bool ChangesOnlyAddedBlocks(FileAddress address, std::string_view stored, std::string_view value) {
    const FileAddress end = address + static_cast<FileAddress>(stored.size());
    const FileAddress free = doc.header.nextFree;
    const FileAddress old = std::min(end, std::max(address, free));  // [address, old) was there before
    std::optional<FileAddress> first, last;
    std::string now;
    for (FileAddress at = address; at < old; ++at) {
        if (IsAppended(at)) continue;
        if (now.empty()) now = StoredBytes(address, stored.size());
        if (now[at - address] == stored[at - address]) continue;
        if (!first) first = at;
        last = at;
    }
    if (first) {
        constexpr FileAddress kLinkSize = 4;
        if (*last - *first >= kLinkSize) return false;
        bool link = false;
        for (FileAddress at = std::max(address, *last + 1 - std::min(*last + 1, kLinkSize)); at <= *first; ++at) {
            if (at + kLinkSize > end) break;
            link = link || IsAppended(GetU32(value.data() + (at - address)));
        }
        if (!link) return false;
    }
    if (end > free) NoteAppended(std::max(address, free), end);
    return true;
}

// What finishing a dead writer's change writes behind the header: a link of a record, naming a record or the chain's
// end, or the deleted flag of a record. Nothing is appended.
bool ChangesOnlyWhatFinishingWrites(FileAddress address, std::string_view stored, std::string_view value) {
    if (address + stored.size() > doc.header.nextFree) return false;
    RecordSource source;
    const auto isRecord = [&source](FileAddress at) { return at >= kFileHeaderSize && source.Read(at).has_value(); };
    if (value.size() == sizeof(FileAddress)) {
        const FileAddress named = GetU32(value.data());
        const bool namesRecord = named == 0 || named == kAnchorAddress || isRecord(named);
        return namesRecord && (isRecord(address - kNextLinkOffset) || isRecord(address - kPreviousLinkOffset));
    }
    if (value.size() != 1 || !isRecord(address - kFlagsOffset)) return false;
    char now = 0;
    ReadBlockAt(address, {&now, 1});
    return ((now ^ value[0]) & ~kRecordDeleted) == 0;
}

void RefuseWrite() {
    BeepErrorBox(fmt::format(strings::kWriteNotAllowed, PathText(doc.szDocPath)));
    throw Unwind{Unwind::kAbandonDocument};
}

// Editing the entry form, which such a station may do while it has the file alone, rewrites the form's records.
bool MayWrite(FileAddress address, std::string_view stored, std::string_view value) {
    if (doc.readOnlyLift == ReadOnlyLift::kNone) return true;
    if (doc.fEntryFormEdit && doc.readOnlyLift == ReadOnlyLift::kFileAlone) return true;
    if (address < kFileHeaderSize) return ChangesOnlyAddingFields(address, stored);
    if (doc.readOnlyLift == ReadOnlyLift::kFinishChange) return ChangesOnlyWhatFinishingWrites(address, stored, value);
    return ChangesOnlyAddedBlocks(address, stored, value);
}

// `stored` goes to the file; `plain` is what ReadBlockAt would make of it; `value` is what the caller gave.
void Write(FileAddress address, std::string_view stored, std::string_view plain, std::string_view value) {
    if (doc.fReadOnly) return;
    if (!MayWrite(address, stored, value)) RefuseWrite();
    if (address + stored.size() > fileSizeLimit) RaiseSizeLimitError();
    undoLog.BeforeWrite(address);
    if (address < doc.header.nextFree) undoLog.Save(address, stored.size());
    while (!doc.hDocFile.WriteAt(address, stored)) {
        if (!AskRetryDrive(doc.szDocPath)) RaiseWriteError();
    }
    CurrentRecordCache().Patch(address, plain);
}

FileAddress TakeFreeSpace(size_t count) {
    const FileAddress address = doc.header.nextFree;
    if (!doc.fReadOnly) doc.header.nextFree += static_cast<FileAddress>(count);
    return address;
}

}  // namespace

size_t ReadFileBlock(FileAddress address, std::span<char> buffer) {
    std::optional<size_t> count = doc.hDocFile.ReadAt(address, buffer);
    if (!count && AskRetryDrive(doc.szDocPath)) count = doc.hDocFile.ReadAt(address, buffer);
    if (!count) RaiseReadError();
    return *count;
}

void WriteFileBlock(FileAddress address, std::string_view bytes) {
    if (doc.header.scrambled) Write(address, bytes, Scrambled(bytes, address), bytes);
    else Write(address, bytes, bytes, bytes);
}

FileAddress AppendFileBlock(std::string_view bytes) {
    WriteFileBlock(doc.header.nextFree, bytes);
    return TakeFreeSpace(bytes.size());
}

size_t ReadBlockAt(FileAddress address, std::span<char> buffer) {
    const size_t count = ReadFileBlock(address, buffer);
    if (doc.header.scrambled) ScrambleBytes(buffer.first(count), address);
    LaySeenMendingOver(address, buffer.first(count));
    return count;
}

bool WriteBlockAt(FileAddress address, std::string_view bytes) {
    if (bytes.empty() || address < kAnchorAddress) {
        ShowErrorBox(strings::kInvalidAddress);
        return false;
    }
    if (doc.header.scrambled) Write(address, Scrambled(bytes, address), bytes, bytes);
    else Write(address, bytes, bytes, bytes);
    return true;
}

FileAddress AppendBlock(std::string_view bytes) {
    WriteBlockAt(doc.header.nextFree, bytes);
    return TakeFreeSpace(bytes.size());
}

bool CheckDiskSpace(uint64_t bytes) {
    const uint64_t needed = bytes + kMaxRecordSize;
    if (doc.header.nextFree + needed > fileSizeLimit) ReportLargestSizeReached(doc.szDocPath);
    else if (doc.hDocFile.FreeDiskSpace() < needed) BeepErrorBox(strings::kInsufficientSpace);
    else return true;
    return false;
}
