#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

// Gathers what an export writes, and hands it to the output file in large pieces.
class TransferBuffer {
  public:
    // Writing starts at `position`: 0, or the file's size to append.
    explicit TransferBuffer(File file, uint64_t position = 0) : file_(std::move(file)), position_(position) {}

    // Takes nothing once the transfer has been cancelled.
    void AppendTransferBuffer(std::string_view bytes);

    // What ends the output, which a cancel does not keep out; nothing after a failed write.
    void AppendClosingBytes(std::string_view bytes);

    // Writes what is held; the owner does so at its end. A write that fails, here or under AppendTransferBuffer, is
    // reported and cancels the transfer: it sets fUserCancel. False when cancelled.
    bool WriteTransferBytes();

    bool HasFailed() const { return failed_; }

  private:
    File file_;
    uint64_t position_;
    std::string held_;
    bool failed_ = false;
};

// "Nothing was exported to `target`.", which an export that failed says, and one to a new Kavrel file that the user
// cancelled.
std::string NothingExportedText(const Path& target);

// Tells the user in one box why the export to `target` failed, and that none of it is kept, which the caller sees to;
// cancels the transfer. Always false.
bool ReportNothingExported(const Path& target, std::string_view reason);
// The same for a call on the target that failed with `error`.
bool ReportExportFailure(const Path& target, FileError error);
// The same for the last call on the target of the export under way, szExportPath.
bool ReportExportFailure();
