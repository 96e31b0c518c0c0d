/*
 * Keeps the list of files chosen for import and feeds them one by one to a reader.
 * ChooseImportFiles has to come first, since the loops take their files from what it stores. Each
 * loop opens a file, passes over those that cannot be used, sets aside those of another format
 * when there are several, and hands the rest to the callback. One loop delivers the bytes, the
 * other the open file. Meanwhile szTransferPath names the file at hand.
 */
#include "transfer/import/chosen_files.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/file.h"
#include "platform/system.h"
#include "shell/dialog_kit.h"
#include "shell/files/short_path.h"
#include "store/file/file_errors.h"
#include "store/lines/document_state.h"
#include "transfer/convert/recognizer.h"
#include "transfer/import/import_progress.h"
#include "transfer/import/strings.h"
#include "transfer/transfer_state.h"

namespace {

constexpr int kOpenRetries = 50, kRetryMilliseconds = 20;

std::vector<Path> lpszImportFiles;

int Warn(const char* format, const Path& path, std::string_view caption, unsigned buttons = MB_OK) {
    WarningBeep();
    return MessageBox(hDlgTransfer ? hDlgTransfer : hwndCurDoc, fmt::format(fmt::runtime(format), PathText(path)),
                      caption, buttons | MB_ICONEXCLAMATION);
}

// A busy file in multi-user mode can be retried: 50 attempts with pauses of 20 ms take about a
// second. Cancelling, or running out of attempts, leads to the same final message as a file that
// was never retried.
File OpenImportFile(const Path& path) {
    const auto open = [&] { return File::Open(path, Access::kRead, Share::kDenyAll); };
    File file = open();
    if (file) return file;
    // Taken right after the failed open, before the message box or another attempt can replace the
    // last error.
    const bool inUse = LastFileError() == FileError::kInUse;
    if (inUse && fMultiUser && Warn(strings::kFileBusy, path, strings::kErrorCaption, MB_RETRYCANCEL) == IDRETRY) {
        for (int retry = 0; retry < kOpenRetries; ++retry, Sleep(kRetryMilliseconds))
            if ((file = open())) return file;
    }
    Warn(inUse ? strings::kFileInUse : strings::kFileUnreadable, path, strings::kOpenCaption);
    return {};
}

}  // namespace

void ChooseImportFiles(std::vector<Path> files) {
    fMultiFileImport = files.size() > 1;
    // The front path has to be copied before the list is moved from.
    szTransferPath = files.empty() ? Path() : files.front();
    lpszImportFiles = std::move(files);
}

std::string ReadFileHead(const Path& path) {
    const File file = File::Open(path, Access::kRead);
    std::string head(kRecognizedBytes, '\0');
    // Shrinks to what was really read, so a short file gives a short head and an unreadable one an
    // empty string.
    head.resize(file ? file.ReadAt(0, head).value_or(0) : 0);
    return head;
}

std::optional<FormatIndex> QueryFileFormat(const Path& path) {
    const std::string head = ReadFileHead(path);
    // The head is not enough to tell container files apart, so those are read whole; if that
    // fails, the head has to do.
    return RecognizeFormat(IsContainerFile(head) ? ReadWholeFile(path).value_or(head) : head);
}

namespace {

std::string ReadOpenFile(const File& file, size_t length) {
    std::string bytes(length, '\0');
    bytes.resize(file.ReadAt(0, bytes).value_or(0));
    return bytes;
}

// The same for a file that the import has open, which others may not open meanwhile.
std::optional<FormatIndex> QueryOpenFileFormat(const File& file, std::string_view head) {
    return RecognizeFormat(IsContainerFile(head) ? ReadOpenFile(file, file.Size()) : std::string(head));
}

}  // namespace

// Size limits are checked before a caller allocates a buffer of that size. Among several files an
// empty one is passed over silently unless reportEmpty is set; a single one is always reported.
File OpenImportInput(const Path& path, bool reportEmpty) {
    File file = OpenImportFile(path);
    if (!file) return {};
    const uint64_t size = file.Size();
    if (size > kMaxFileSize) Warn(strings::kFileTooLarge, path, strings::kImportCaption);
    if (size == 0 && (reportEmpty || !fMultiFileImport)) Warn(strings::kFileEmpty, path, strings::kImportCaption);
    if (size == 0 || size > kMaxFileSize) return {};
    return file;
}

std::optional<std::string> ReadImportFile(const Path& path, bool reportEmpty) {
    const File file = OpenImportInput(path, reportEmpty);
    if (!file) return {};
    std::string bytes(file.Size(), '\0');
    const std::optional<size_t> count = file.ReadAt(0, bytes);
    // A file that opened but cannot be read throws, whereas one that was refused on opening gives
    // an empty result, its message being up to OpenImportInput.
    if (!count) ThrowFileError(strings::kReadOperation, path);
    bytes.resize(*count);
    return bytes;
}

namespace {

// The loop of both: `open` gives what `read` takes; `mismatched` tells a file of another kind among several.
template <class Input>
bool ForEachInput(const std::function<std::optional<Input>(const Path&)>& open,
                  const std::function<bool(const Input&, const Path&)>& mismatched,
                  const std::function<bool(Input)>& read) {
    int number = 0;
    // Both branches yield a new vector, so assigning szTransferPath inside the loop does not
    // disturb the iteration.
    for (const Path& path : fMultiFileImport ? lpszImportFiles : std::vector{szTransferPath}) {
        szTransferPath = path;
        SetText(hDlgTransfer, kImportFileControl, ShortenPath(path));
        std::optional<Input> input = open(path);
        if (!input) continue;
        // A single file is read in the format the user chose, whatever it looks like.
        if (fMultiFileImport && mismatched(*input, path)) {
            lpszMismatchedFiles.push_back(path);
            continue;
        }
        // Counts just the files that reach the reader: of five, with the second empty and the
        // third mismatched, the fourth shows as number 2 of 5.
        ++number;
        if (fMultiFileImport)
            SetText(hDlgTransfer, kImportCounterControl,
                    fmt::format(strings::kFileCounter, number, lpszImportFiles.size()));
        // False from the reader ends the whole import, yet its file is already counted, so the
        // result is still true.
        if (!read(std::move(*input))) break;
    }
    return number > 0;
}

}  // namespace

bool ForEachImportFile(FormatIndex expected, const std::function<bool(std::string bytes)>& read) {
    return ForEachInput<std::string>([](const Path& path) { return ReadImportFile(path); },
                                     [&](const std::string& bytes, const Path& path) {
                                         // A file in the program's own document format is a
                                         // mismatch whatever was expected. The query opens the
                                         // path again, which the bytes already read do not
                                         // prevent.
                                         return IsDocumentFile(bytes) || QueryFileFormat(path) != expected;
                                     },
                                     read);
}

bool ForEachOpenImportFile(FormatIndex expected, const std::function<bool(const File& file)>& read) {
    return ForEachInput<File>(
        [](const Path& path) -> std::optional<File> {
            File file = OpenImportInput(path, false);
            return file ? std::optional(file) : std::nullopt;
        },
        [&](const File& file, const Path&) {
            // The open file denies sharing, so its format is judged through this handle and not by
            // path.
            const std::string head = ReadOpenFile(file, kRecognizedBytes);
            return IsDocumentFile(head) || QueryOpenFileFormat(file, head) != expected;
        },
        read);
}

void ReportDamagedImportFile(const Path& path, bool anythingImported) {
    Warn(anythingImported ? strings::kFileDamaged : strings::kFileDamagedNothingRead, path, strings::kImportCaption);
}

std::optional<Path> FindBesideImportFile(const Path& name) {
    std::optional<Path> found;
    for (const Path& file : ListFiles(szTransferPath.parent_path(), "*.*")) {
        // An exact match wins at once. Otherwise the last name listed that differs only in case is
        // taken, or nothing.
        if (file.filename() == name) return file;
        if (EqualsIgnoringCase(PathText(file.filename()), PathText(name))) found = file;
    }
    return found;
}
