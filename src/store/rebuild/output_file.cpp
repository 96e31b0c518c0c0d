/*
 * Gathers the new file in a buffer that holds its end, from bufferStart_ on, while all in front of
 * that has been handed to the file. Blocks are read and rewritten by their address in the file,
 * wherever they are at the time. The first error stays and stops all later writing, so callers may
 * ask for it once at the end.
 */
#include "store/rebuild/output_file.h"

#include <utility>

#include "store/file/text_primitives.h"

namespace rebuild {
namespace {

constexpr size_t kBufferSize = 256 * 1024;

}  // namespace

OutputFile::OutputFile(File file, bool scrambled) : file_(std::move(file)), scrambled_(scrambled) {}

FileAddress OutputFile::AppendRaw(std::string_view bytes) {
    // Flushing comes before the append, never within it, so a block lies wholly in the buffer or
    // wholly in the file. ReadBlock and RewriteBlock rely on that when they look at its address
    // alone.
    if (buffer_.size() >= kBufferSize) Flush();
    const FileAddress address = nextFree();
    buffer_ += bytes;
    return address;
}

FileAddress OutputFile::AppendBlock(std::string_view bytes) {
    const FileAddress address = AppendRaw(bytes);
    // Scrambling depends on the address, so a later read or rewrite has to pass the address where
    // its bytes begin.
    if (scrambled_) ScrambleBytes(std::span(buffer_).last(bytes.size()), address);
    return address;
}

std::string OutputFile::ReadBlock(FileAddress address, size_t count) {
    std::string bytes(count, '\0');
    if (error_ != FileError::kNone) return bytes;
    if (address >= bufferStart_) buffer_.copy(bytes.data(), count, address - bufferStart_);
    else if (file_.ReadAt(address, bytes) != count) error_ = FileError::kOther;
    if (scrambled_) ScrambleBytes(bytes, address);
    return bytes;
}

void OutputFile::RewriteBlock(FileAddress address, std::string bytes) {
    if (error_ != FileError::kNone) return;
    if (scrambled_) ScrambleBytes(bytes, address);
    if (address >= bufferStart_) buffer_.replace(address - bufferStart_, bytes.size(), bytes);
    else Write(address, bytes);
}

void OutputFile::Finish(const FileHeader& header) {
    // The header goes last: after a failed write, Write does nothing more, and the file gets no
    // header.
    Flush();
    const HeaderBytes bytes = EncodeFileHeader(header);
    Write(0, {bytes.data(), bytes.size()});
}

void OutputFile::Write(FileAddress address, std::string_view bytes) {
    if (error_ != FileError::kNone || bytes.empty()) return;
    if (address + bytes.size() > fileSizeLimit) {
        // Tells the size limit apart from a disk that is really full, as both give the same error.
        pastSizeLimit_ = true;
        error_ = FileError::kDiskFull;
    } else if (!file_.WriteAt(address, bytes)) error_ = LastFileError();
}

// What is written goes on its way to the disk at once, so that the sync at the end is short.
void OutputFile::Flush() {
    Write(bufferStart_, buffer_);
    if (error_ == FileError::kNone) file_.StartWriteBack(bufferStart_, buffer_.size());
    // Has to be taken before the buffer is cleared, as its bytes count towards the next free
    // address.
    bufferStart_ = nextFree();
    buffer_.clear();
}

}  // namespace rebuild
