#include "store/file/header_update.h"

#include <algorithm>
#include <tuple>

#include "base/bytes.h"
#include "base/scoped.h"
#include "shell/font_table.h"
#include "store/file/block_io.h"
#include "store/file/chain_check.h"
#include "store/file/file_access.h"
#include "store/file/file_defaults.h"
#include "store/file/file_errors.h"
#include "store/file/locks.h"
#include "store/file/range_lock.h"
#include "store/file/records.h"
#include "store/file/undo_log.h"
#include "store/file/unfinished_change.h"
#include "store/lines/document_state.h"

namespace {

// The settings in front of this offset are stored only on request: searches change them in memory as they go.
constexpr FileAddress kTailOffset = 57;

std::optional<HeaderLock> headerLock;  // of the outermost update

std::string_view BytesFrom(const HeaderBytes& bytes, FileAddress offset) {
    return std::string_view(bytes.data(), bytes.size()).substr(offset);
}

bool HaveSameTail(const FileHeader& a, const FileHeader& b) {
    return BytesFrom(EncodeFileHeader(a), kTailOffset) == BytesFrom(EncodeFileHeader(b), kTailOffset);
}

HeaderBytes ReadStoredHeader() {
    HeaderBytes bytes{};
    if (ReadFileBlock(0, bytes) < bytes.size()) RaiseReadError();
    return bytes;
}

// Whether the station keeps a tag of its own, over the file's.
bool HasOwnTag() {
    const OwnHeaderBytes& own = doc.ownSettings;
    return own.changed[kTaggedNumberOffset] || own.changed[kTaggedDocumentOffset];
}

// The number of a tag that the station keeps to itself, which others' adding and deleting cannot renumber: after they
// have changed the count it is not known.
void ForgetOwnTagNumber() {
    doc.header.taggedNumber = kUnknownTaggedNumber;
    const HeaderBytes bytes = EncodeFileHeader(doc.header);
    OwnHeaderBytes& own = doc.ownSettings;
    for (size_t i = kTaggedNumberOffset; i < kTaggedNumberOffset + sizeof doc.header.taggedNumber; ++i) {
        own.changed.set(i);
        own.bytes[i] = bytes[i];
    }
}

void ReadHeaderFrom(FileAddress offset) {
    HeaderBytes bytes = EncodeFileHeader(doc.header);
    const std::span<char> part = std::span(bytes).subspan(offset);
    if (ReadFileBlock(offset, part) < part.size()) RaiseReadError();
    const OwnHeaderBytes& own = doc.ownSettings;
    for (size_t i = offset; i < bytes.size(); ++i) {
        if (own.changed[i]) bytes[i] = own.bytes[i];
    }
    // A damaged flag says nothing: the reading that the open chose holds until a rebuild writes the flag anew.
    if (!IsScrambleFlagSound(bytes[kScrambleFlagOffset])) bytes[kScrambleFlagOffset] = doc.header.scrambled;
    const uint32_t counted = doc.header.liveDocuments;
    doc.header = DecodeCorrectedHeader(bytes);
    // A writer that died before it came to the header has left records behind the address that the header calls free.
    const auto size = static_cast<FileAddress>(std::min(doc.hDocFile.Size(), kMaxFileSize));
    doc.header.nextFree = std::max(doc.header.nextFree, size);
    SeeMendingOf(doc.header, BytesFrom(EncodeFileHeader(doc.header), kTailOffset));
    // What this station does is counted in memory first, so another count is another station's adding or deleting,
    // which may have been in front of the shown document or behind it.
    if (doc.header.liveDocuments != counted) {
        doc.lDocNumber = kUnknownDocumentNumber;
        ++doc.countChanges;
        if (HasOwnTag()) ForgetOwnTagNumber();
    }
    ResetCacheWindow();
}

// What of the header in memory may reach the stored file. A station that holds the file read-only changes there only
// what adding documents changes, whatever it has changed in memory and whichever route writes the header.
HeaderBytes HeaderToStore() {
    if (IsHeldReadOnly(doc)) {
        // The tag's number is what adding changes of the file's tag, which is this station's too unless it has one of
        // its own.
        HeaderBytes bytes = WithSharedFields(ReadStoredHeader(), doc.header);
        if (!HasOwnTag()) PutU32(&bytes[kTaggedNumberOffset], doc.header.taggedNumber);
        else if (doc.storedTagNumber) PutU32(&bytes[kTaggedNumberOffset], *doc.storedTagNumber);
        return bytes;
    }
    doc.header.savedCurrentRecord = doc.lCurRecAddr;
    return EncodeFileHeader(doc.header);
}

void WriteFileHeader(FileAddress offset) {
    // An old header has been corrected in memory, over things that converting the file still needs.
    if (doc.header.IsOldLayout()) return;
    WriteFileBlock(offset, BytesFrom(HeaderToStore(), offset));
}

// Notes what a change to the header of a file that this station holds read-only changed beyond what adding documents
// changes, so that it stays in force when the header is read again.
void KeepOwnSettings(const FileHeader& before) {
    const std::bitset<kFileHeaderSize> changed = ChangedSettings(before, doc.header);
    const HeaderBytes after = EncodeFileHeader(doc.header);
    for (size_t i = 0; i < after.size(); ++i) {
        if (!changed[i]) continue;
        doc.ownSettings.changed.set(i);
        doc.ownSettings.bytes[i] = after[i];
    }
}

// With the header lock just taken and the header read: the change of a writer that is gone is taken up. A station that
// holds the file read-only may do it as well, as it may add documents: the change is not its own, so a lift of its own
// lets through only what finishing it writes, and its header write carries the shared fields only.
void TakeUpUnfinishedChange() {
    if (!doc.header.changeUnderway || undoLog.OpenUpdates() > 0) return;
    const bool heldReadOnly = IsHeldReadOnly(doc);
    const bool mayWrite = !heldReadOnly || MayAddToReadOnlyFile(doc);
    const ScopedValue readOnly(doc.fReadOnly, !mayWrite);
    const ScopedValue held(doc.readOnlyLift, heldReadOnly ? ReadOnlyLift::kFinishChange : ReadOnlyLift::kNone);
    const HeaderBytes stored = EncodeFileHeader(doc.header);
    if (FinishUnfinishedChange(BytesFrom(stored, kTailOffset))) WriteFileHeader(kTailOffset);
}

bool LockHeaderTail() {
    headerLock.emplace(doc.hDocFile);
    try {
        if (*headerLock) {
            ReadHeaderFrom(kTailOffset);
            TakeUpUnfinishedChange();
        } else {
            headerLock.reset();
        }
    } catch (...) {
        headerLock.reset();
        throw;
    }
    return headerLock.has_value();
}

}  // namespace

FileUpdate::FileUpdate() {
    if (doc.fSharedOpen && undoLog.OpenUpdates() == 0 && !LockHeaderTail()) return;
    before_ = {doc.header,         undoLog.Begin(),  doc.lCurRecAddr,     doc.lDocStartAddr,
               doc.lLockedDocAddr, doc.fDocLockHeld, doc.fEntryFormShown, IsChainJudgedSound()};
}

FileUpdate::~FileUpdate() {
    if (!before_) return;
    Undo();
    End();
}

void FileUpdate::Commit() {
    if (!before_) return;
    const bool outermost = undoLog.OpenUpdates() == 1;
    doc.header.changeUnderway = 0;
    if (outermost && (undoLog.HasMarkedChange() || !HaveSameTail(doc.header, before_->header)))
        WriteFileHeader(kTailOffset);
    if (outermost && before_->soundChain) KeepChainVerdict();
    End();
}

void FileUpdate::Undo() {
    undoLog.UndoTo(before_->undoMark, doc.hDocFile);
    doc.header = before_->header;
    // What it appended is gone, and the space free for others.
    std::erase_if(doc.appendedBlocks, [](auto& block) {
        block.second = std::min(block.second, doc.header.nextFree);
        return block.first >= block.second;
    });
    if (!doc.fReadOnly && doc.hDocFile.Size() > doc.header.nextFree)
        std::ignore = doc.hDocFile.Truncate(doc.header.nextFree);
    doc.lCurRecAddr = before_->currentRecord;
    doc.lDocStartAddr = before_->documentStart;
    doc.lLockedDocAddr = before_->lockedDocument;
    doc.fDocLockHeld = before_->lockHeld;
    doc.fEntryFormShown = before_->newDocument;
    ResetCacheWindow();
}

void FileUpdate::End() {
    before_.reset();
    undoLog.End();
    if (undoLog.OpenUpdates() > 0) return;
    doc.storedTagNumber.reset();  // written with the header, or undone
    KeepHolderMark();             // while the header lock still keeps the other stations from looking
    headerLock.reset();
}

bool ChangeFileHeader(const std::function<void(FileHeader&)>& change) {
    FileUpdate update;
    if (!update) return false;
    // Others may have changed a shared file.
    const bool heldReadOnly = IsHeldReadOnly(doc);
    if ((doc.fSharedOpen || heldReadOnly) && undoLog.OpenUpdates() == 1) ReadHeaderFrom(0);
    const FileHeader before = doc.header;
    change(doc.header);
    if (heldReadOnly) KeepOwnSettings(before);
    if (doc.hDocFile) WriteFileHeader(0);
    update.Commit();
    return true;
}

void RenumberTags(const std::function<void(FileHeader&)>& renumber) {
    const bool ownTag = HasOwnTag();
    if (ownTag) {
        FileHeader stored = FileHeaderAsStored();
        if (doc.storedTagNumber) stored.taggedNumber = *doc.storedTagNumber;  // not written yet
        renumber(stored);
        doc.storedTagNumber = stored.taggedNumber;
    }
    renumber(doc.header);
    if (!ownTag) return;
    // The station's number for its tag, which may have been the file's number until now.
    const HeaderBytes bytes = EncodeFileHeader(doc.header);
    OwnHeaderBytes& own = doc.ownSettings;
    for (size_t i = kTaggedNumberOffset; i < kTaggedNumberOffset + sizeof doc.header.taggedNumber; ++i) {
        own.changed.set(i);
        own.bytes[i] = bytes[i];
    }
}

FileHeader FileHeaderAsStored() {
    const OwnHeaderBytes& own = doc.ownSettings;
    if (own.changed.none()) return doc.header;
    HeaderBytes bytes = EncodeFileHeader(doc.header);
    const HeaderBytes stored = ReadStoredHeader();
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (own.changed[i]) bytes[i] = stored[i];
    }
    return DecodeCorrectedHeader(bytes);
}

void ReadFileHeader() {
    if (!doc.hDocFile) return;
    std::optional<HeaderLock> lock;
    if (doc.fSharedOpen && !headerLock && !lock.emplace(doc.hDocFile)) return;
    ReadHeaderFrom(0);
    if (lock || !doc.fSharedOpen) TakeUpUnfinishedChange();  // alone, the file is at rest
    if (!doc.fSharedOpen) doc.lCurRecAddr = doc.header.savedCurrentRecord;
    if (doc.header.IsOldLayout()) {
        doc.newTextFormat.font = static_cast<uint8_t>(wCourierFont);
        doc.newTextFormat.size = doc.header.pointSize;
    }
}

void RefreshHeaderTail() {
    if (doc.fSharedOpen && !headerLock && LockHeaderTail()) headerLock.reset();
}

void AdjustDocumentCount(int delta) {
    FileUpdate update;
    if (!update) return;
    doc.header.liveDocuments = static_cast<uint32_t>(std::max<int64_t>(int64_t{doc.header.liveDocuments} + delta, 0));
    update.Commit();
}
