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

// Tells the user why the last call on the export's target failed, and that none of the export is kept, which the caller
// sees to; cancels the transfer. Always false.
bool ReportExportFailure();
