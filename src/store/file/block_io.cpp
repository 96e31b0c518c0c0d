#include "store/file/block_io.h"

#include "search/engine/error_box.h"
#include "store/file/file_errors.h"
#include "store/file/record_cache.h"
#include "store/file/strings.h"
#include "store/file/text_primitives.h"
#include "store/file/undo_log.h"
#include "store/lines/document_state.h"

namespace {

std::string Scrambled(std::string_view bytes, FileAddress address) {
    std::string scrambled(bytes);
    ScrambleBytes(scrambled, address);
    return scrambled;
}

// `stored` goes to the file; `plain` is what ReadBlockAt would make of it.
void Write(FileAddress address, std::string_view stored, std::string_view plain) {
    if (doc.fReadOnly) return;
    if (address + stored.size() > fileSizeLimit) RaiseSizeLimitError();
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
    if (doc.header.scrambled) Write(address, bytes, Scrambled(bytes, address));
    else Write(address, bytes, bytes);
}

FileAddress AppendFileBlock(std::string_view bytes) {
    WriteFileBlock(doc.header.nextFree, bytes);
    return TakeFreeSpace(bytes.size());
}

size_t ReadBlockAt(FileAddress address, std::span<char> buffer) {
    const size_t count = ReadFileBlock(address, buffer);
    if (doc.header.scrambled) ScrambleBytes(buffer.first(count), address);
    return count;
}

bool WriteBlockAt(FileAddress address, std::string_view bytes) {
    if (bytes.empty() || address < kAnchorAddress) {
        ShowErrorBox(strings::kInvalidAddress);
        return false;
    }
    if (doc.header.scrambled) Write(address, Scrambled(bytes, address), bytes);
    else Write(address, bytes, bytes);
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
