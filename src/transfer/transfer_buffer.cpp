/*
 * Collects export output in memory and writes it at a running file position once 250,000 bytes are
 * held. A failed write is reported in a box and sets the shared fUserCancel, after which
 * AppendTransferBuffer takes nothing more. The last piece, smaller than that size, reaches the
 * file only through a final call of WriteTransferBytes.
 */
#include "transfer/transfer_buffer.h"

#include <fmt/format.h>

#include "shell/dialog_kit.h"
#include "store/file/file_access.h"
#include "store/lines/store_document.h"
#include "transfer/strings.h"
#include "transfer/transfer_state.h"

namespace {

constexpr size_t kCapacity = 250'000;

}  // namespace

std::string NothingExportedText(const Path& target) { return fmt::format(strings::kNothingExported, PathText(target)); }

bool ReportNothingExported(const Path& target, std::string_view reason) {
    fUserCancel = true;
    WarningBeep();
    MessageBox(hDlgTransfer, fmt::format("{}\n{}", reason, NothingExportedText(target)), strings::kErrorCaption,
               MB_ICONEXCLAMATION);
    return false;
}

bool ReportExportFailure(const Path& target, FileError error) {
    return ReportNothingExported(target, WriteFailureText(target, error));
}

bool ReportExportFailure() { return ReportExportFailure(szExportPath, LastFileError()); }

void TransferBuffer::AppendTransferBuffer(std::string_view bytes) {
    if (fUserCancel) return;
    held_ += bytes;
    // Tested after the bytes are added, so a single append larger than the capacity is written
    // whole.
    if (held_.size() >= kCapacity) WriteTransferBytes();
}

void TransferBuffer::AppendClosingBytes(std::string_view bytes) {
    if (!failed_) held_ += bytes;
}

bool TransferBuffer::WriteTransferBytes() {
    // The report always returns false, so failed_ becomes true here; a later write that succeeds
    // does not reset it. What was held before a cancel is still written.
    if (!held_.empty() && !file_.WriteAt(position_, held_)) failed_ = !ReportExportFailure();
    // On its way to the disk now, so that the sync at the end is short.
    if (!failed_) file_.StartWriteBack(position_, held_.size());
    // The write-back above needs the old position and the size of the held bytes, so both change
    // only now.
    position_ += held_.size();
    held_.clear();
    return !fUserCancel;
}
