#include <fmt/format.h>

#include <algorithm>

#include "search/engine/error_box.h"
#include "shell/activity_log.h"
#include "shell/dialog_kit.h"
#include "store/file/document_file.h"
#include "store/file/file_access.h"
#include "store/file/file_defaults.h"
#include "store/file/file_errors.h"
#include "store/file/range_lock.h"
#include "store/file/scramble_reading.h"
#include "store/file/security.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

// A file is opened and checked in a state of its own, so that a refusal leaves the current document alone.

namespace {

bool Refuse(std::string_view reason) {
    ShowErrorBox(reason);
    return false;
}

// A scramble flag that is neither 0 nor 1 is read as the records tell, and set to that. Returns the problem.
std::string MendScrambleFlag(const File& file, HeaderBytes& bytes) {
    const char flag = bytes[kScrambleFlagOffset];
    if (IsScrambleFlagSound(flag)) return {};
    const bool scrambled = TellScrambling(file, bytes);
    bytes[kScrambleFlagOffset] = scrambled;
    return fmt::format(strings::kBadScrambleFlag, static_cast<uint8_t>(flag),
                       scrambled ? strings::kReadScrambled : strings::kReadPlain);
}

// Reads the header, and the length that the file had at that moment. `problem` tells of damage that reading mended.
bool ReadHeaderOf(DocumentFileState& file, FileAddress& length, std::string& problem) {
    std::optional<HeaderLock> lock;
    if (file.fSharedOpen && !lock.emplace(file.hDocFile)) return false;
    HeaderBytes bytes;
    std::optional<size_t> count = file.hDocFile.ReadAt(0, bytes);
    if (!count && AskRetryDrive(file.szDocPath)) count = file.hDocFile.ReadAt(0, bytes);
    length = static_cast<FileAddress>(std::min(file.hDocFile.Size(), kMaxFileSize));
    lock.reset();

    if (!count) return Refuse(fmt::format(strings::kTransferError, strings::kRead, PathText(file.szDocPath)));
    if (*count < bytes.size()) return Refuse(strings::kForeignFile);
    FileHeader asStored = DecodeFileHeader(bytes);
    const FileKind kind = CheckFileMagic(asStored);
    if (kind == FileKind::kForeign) return Refuse(strings::kForeignFile);
    if (kind == FileKind::kTooNew) return Refuse(strings::kLaterVersion);
    // A file of the DOS version may hold anything there, and it is only ever converted.
    problem = MendScrambleFlag(file.hDocFile, bytes);
    if (kind == FileKind::kDos) problem.clear();
    file.header = DecodeCorrectedHeader(bytes);
    return true;
}

bool CheckPasswords(DocumentFileState& file) {
    const OpenPermission answer = AskOpenPasswords(file.header, file.fOpenedOnRetry);
    if (answer == OpenPermission::kRefused) return Refuse(strings::kIncorrectPassword);
    file.fReadOnly = answer == OpenPermission::kReadOnly || IsReadOnlyMode(file.bAccessMode);
    return true;
}

// Resets the fields that cannot be right for a file of that length. Returns the last problem, else `problem`.
std::string ResetImpossibleFields(FileHeader& header, FileAddress length, std::string problem) {
    if (header.nextFree != length) problem = fmt::format(strings::kSizeMismatch, header.nextFree, length);
    header.nextFree = length;
    if (header.fontTable >= length) header.fontTableSize = 0;

    const struct {
        uint32_t& field;
        uint32_t limit;
        const char* problem;
    } checks[] = {
        {header.fontTable, length, strings::kBadFontTable},
        {header.entryFormChain, length, strings::kBadEntryForm},
        {header.reportChain, length, strings::kBadReportChain},
        {header.pictureCount, kMaxStoredItems + 1, strings::kTooManyPictures},
        {header.objectCount, kMaxStoredItems + 1, strings::kTooManyObjects},
        {header.pageHeader.address, length, strings::kBadPageHeader},
        {header.pageFooter.address, length, strings::kBadPageFooter},
    };
    for (const auto& check : checks) {
        if (check.field < check.limit) continue;
        check.field = 0;
        problem = check.problem;
    }
    return problem;
}

bool VerifyFileHeader(DocumentFileState& file, FileAddress length, std::string problem) {
    problem = ResetImpossibleFields(file.header, length, std::move(problem));
    if (problem.empty()) return true;

    const bool dosFile = file.header.IsOldLayout();
    if (dosFile) ShowMessage(strings::kDamagedDosFile, MB_ICONHAND);
    else if (!AskToPack(file.szDocPath)) return false;
    WriteActivityLog(fmt::format(strings::kCorruptedHeader, PathText(file.szDocPath), problem));
    return !dosFile;
}

}  // namespace

bool OpenDocumentFile(const Path& path) {
    DocumentFileState file{.szDocPath = path};
    FileAddress length = 0;
    std::string problem;
    if (!OpenFileShared(file) || !ReadHeaderOf(file, length, problem) || !CheckPasswords(file)) return false;
    if (!file.fReadOnly && !VerifyFileHeader(file, length, std::move(problem))) return false;

    if (!file.fSharedOpen && file.header.savedCurrentRecord < length) file.lCurRecAddr = file.header.savedCurrentRecord;
    static_cast<DocumentFileState&>(doc) = std::move(file);
    // What a crash during Index or Save As left beside the file goes now: nothing else would ever take it away.
    RemoveLeftReplacements(path.has_parent_path() ? path.parent_path() : Path("."));
    return true;
}

bool OpenFileRaw() { return OpenInMode(doc, doc.bAccessMode); }
