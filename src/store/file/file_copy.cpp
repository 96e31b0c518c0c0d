#include "base/bytes.h"
#include "shell/frame.h"
#include "store/file/block_io.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/locks.h"
#include "store/file/range_lock.h"
#include "store/file/records.h"
#include "store/file/security.h"
#include "store/file/text_primitives.h"
#include "store/lines/document_state.h"

// The work that makes a whole new file from the current one: Save As, and the scrambling switch.

namespace {

constexpr size_t kCopyBlockSize = 256 * 1024;

FileError CopyContents(const File& copy) {
    if (!copy) return LastFileError();
    const uint64_t length = doc.hDocFile.Size();
    if (copy.FreeDiskSpace() < length) return FileError::kDiskFull;

    std::string block(kCopyBlockSize, '\0');
    for (FileAddress address = 0; address < length;) {
        const size_t count = ReadFileBlock(address, block);
        if (count == 0) RaiseReadError();
        if (!copy.WriteAt(address, std::string_view(block).substr(0, count))) return LastFileError();
        address += static_cast<FileAddress>(count);
    }
    return FileError::kNone;
}

void ContinueOnCopy(const File& copy) {
    doc.hDocFile.Close();
    doc.hDocFile = copy;
    doc.bAccessMode = AccessMode::kExclusive;
    doc.fSharedOpen = false;
    ResetCacheWindow();
}

void AdoptCopy(const File& copy, const Path& path) {
    ContinueOnCopy(copy);
    if (doc.fUntitledFile && !IsSameFile(doc.szDocPath, path)) RemoveFile(doc.szDocPath);
    // The copy is not write-protected, but its edit password was never asked for.
    if (doc.fOpenedOnRetry && !doc.header.hasEditPassword && !doc.header.hasLockPassword) doc.fReadOnly = false;
    doc.szDocPath = path;
    doc.fOpenedOnRetry = doc.fUntitledFile = doc.fDocChanged = false;
    SetText(hwndCurDoc, PathText(path));
}

// Writes the scrambled parts of the current file into a copy of it, in the other form. Each is read from the file and
// written to the copy, so it does no harm to meet one twice.
class ScramblingSwitch {
  public:
    explicit ScramblingSwitch(const File& copy) : copy_(copy) {}

    // False when a write failed.
    bool Run(const FileHeader& newHeader) {
        const FileHeader& header = doc.header;
        for (const FileAddress first : {header.entryFormChain, header.reportChain, header.firstRecord})
            SwitchChain(first);
        SwitchBookmarkedPlaces();
        for (const StoredText& text : {header.pageHeader, header.pageFooter}) SwitchBytes(text.address, text.length);
        const HeaderBytes bytes = EncodeFileHeader(newHeader);
        return written_ && copy_.WriteAt(0, {bytes.data(), bytes.size()});
    }

  private:
    void SwitchBytes(FileAddress address, size_t count) {
        if (address < kFileHeaderSize) return;
        std::string bytes(count, '\0');
        bytes.resize(ReadFileBlock(address, bytes));
        ScrambleBytes(bytes, address);
        written_ = written_ && copy_.WriteAt(address, bytes);
    }

    // Returns the record's next link.
    FileAddress SwitchRecord(FileAddress address) {
        const Record& record = FetchRecord(address);
        SwitchBytes(address, kRecordHeadSize + record.bodyLength);
        return record.next;
    }

    void SwitchChain(FileAddress link) {
        for (ChainGuard guard; written_ && link != 0 && guard.MayFollow(link);) link = SwitchRecord(link);
    }

    // A bookmark can name a place that its record has left, and which no chain leads to any more.
    void SwitchBookmarkedPlaces() {
        ChainGuard guard;
        for (FileAddress entry = doc.header.bookmarkDirectory; entry != 0 && guard.MayFollow(entry);) {
            std::array<char, 2 * sizeof(FileAddress)> links{};
            ReadFileBlock(entry, links);
            ByteReader reader({links.data(), links.size()});
            FileAddress place = reader.U32();
            entry = reader.U32();
            while (ReadRecordHead(place).value_or(RecordHead{}).HasMoved() && guard.MayFollow(place))
                place = SwitchRecord(place);
        }
    }

    const File& copy_;
    bool written_ = true;
};

bool ReplaceBySwitchedCopy() {
    FileHeader newHeader = doc.header;
    newHeader.scrambled = !newHeader.scrambled;

    FileReplacement copy(doc.szDocPath);
    const FileError error = CopyContents(copy.file());
    if (error != FileError::kNone) return ReportWriteFailure(doc.szDocPath, error);
    if (!ScramblingSwitch(copy.file()).Run(newHeader)) return ReportWriteFailure(doc.szDocPath, LastFileError());
    // What lies behind a damaged link has not been switched, and Pack could no longer rescue it.
    if (fPackPending) return false;
    if (!copy.Commit(doc.hDocFile)) return ReportWriteFailure(doc.szDocPath, LastFileError());

    ContinueOnCopy(copy.file());
    doc.header = newHeader;
    return true;
}

}  // namespace

bool CopyDocumentFile(const Path& target, bool keepOld) {
    const BusyScope busy;
    ClearChangeNotice();
    ReleaseDocumentLock();

    FileReplacement copy(target);
    std::optional<HeaderLock> lock;
    if (doc.fSharedOpen && !lock.emplace(doc.hDocFile)) return false;
    FileError error = CopyContents(copy.file());
    lock.reset();

    // The window may go on with a copy that replaces its own file, but it cannot stay with a file that has no name.
    if (error == FileError::kNone && !copy.Commit(keepOld ? File() : doc.hDocFile)) error = LastFileError();
    if (error != FileError::kNone) return ReportWriteFailure(target, error);
    if (!keepOld) AdoptCopy(copy.file(), target);
    return true;
}

bool ToggleFileScrambling() {
    if (doc.fReadOnly || doc.header.IsOldLayout()) return false;
    const BusyScope busy;
    const FileAddress position = FollowMovedRecord(doc.lCurRecAddr);
    const FileAddress documentStart = FollowMovedRecord(doc.lDocStartAddr);
    const bool switched = ReplaceBySwitchedCopy();
    FetchRecord(position);
    doc.lDocStartAddr = documentStart;
    return switched;
}
