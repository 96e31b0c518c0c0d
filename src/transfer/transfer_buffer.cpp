#include "transfer/transfer_buffer.h"

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "store/lines/store_document.h"
#include "transfer/strings.h"
#include "transfer/transfer_state.h"

namespace {

constexpr size_t kCapacity = 250'000;

}  // namespace

bool ReportExportFailure() {
    const bool diskFull = LastFileError() == FileError::kDiskFull;
    fUserCancel = true;
    WarningBeep();
    const std::string text =
        diskFull ? strings::kInsufficientDiskSpace : fmt::format(strings::kWriteError, PathText(szExportPath));
    MessageBox(hDlgTransfer, text + '\n' + fmt::format(strings::kNothingExported, PathText(szExportPath)),
               strings::kErrorCaption, MB_ICONEXCLAMATION);
    return false;
}

void TransferBuffer::AppendTransferBuffer(std::string_view bytes) {
    if (fUserCancel) return;
    held_ += bytes;
    if (held_.size() >= kCapacity) WriteTransferBytes();
}

void TransferBuffer::AppendClosingBytes(std::string_view bytes) {
    if (!failed_) held_ += bytes;
}

bool TransferBuffer::WriteTransferBytes() {
    if (!held_.empty() && !file_.WriteAt(position_, held_)) failed_ = !ReportExportFailure();
    position_ += held_.size();
    held_.clear();
    return !fUserCancel;
}
