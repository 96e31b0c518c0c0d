#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"
#include "store/file/file_header.h"

namespace rebuild {

// A document file that is being written from front to back, behind the room for its header. The first failure is kept,
// and nothing is written after it.
class OutputFile {
  public:
    OutputFile(File file, bool scrambled);

    FileAddress nextFree() const { return bufferStart_ + static_cast<FileAddress>(buffer_.size()); }
    FileError error() const { return error_; }
    // Whether the failure was a write that would have taken the file past the largest size of a document file.
    bool PastSizeLimit() const { return pastSizeLimit_; }

    // Both return the address. AppendBlock is for what is scrambled when the file is: records and page texts.
    FileAddress AppendRaw(std::string_view bytes);
    FileAddress AppendBlock(std::string_view bytes);

    // For bytes that lie within one block appended before.
    std::string ReadBlock(FileAddress address, size_t count);
    void RewriteBlock(FileAddress address, std::string bytes);

    // Writes what is left, and the header.
    void Finish(const FileHeader& header);

  private:
    void Write(FileAddress address, std::string_view bytes);
    void Flush();

    File file_;
    bool scrambled_;
    FileAddress bufferStart_ = kFileHeaderSize;
    std::string buffer_;
    FileError error_ = FileError::kNone;
    bool pastSizeLimit_ = false;
};

}  // namespace rebuild
