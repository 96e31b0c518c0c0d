#include "store/file/file_errors.h"

#include <fmt/format.h>

#include "platform/unwind.h"
#include "search/engine/error_box.h"
#include "shell/dialog_kit.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

namespace {

std::string DriveErrorText(const Path& path) {
    const std::string place = PathText(path.parent_path());
    switch (GetDriveType(path)) {
        case DriveType::kRemovable: return fmt::format(strings::kRemovableDriveError, place);
        case DriveType::kRemote: return fmt::format(strings::kNetworkDriveError, place);
        default: return strings::kHardDriveError;
    }
}

}  // namespace

bool AskRetryDrive(const Path& path) {
    if (!fDriveRetry) return false;
    MessageBeep();
    fDriveRetry = ShowMessage(DriveErrorText(path), MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY;
    return fDriveRetry;
}

void ThrowFileError(std::string_view operation, const Path& path) {
    BeepErrorBox(fmt::format(strings::kTransferError, operation, PathText(path)));
    throw Unwind{Unwind::kAbandonDocument};
}

void RaiseReadError() { ThrowFileError(strings::kRead, doc.szDocPath); }

void RaiseWriteError() { ThrowFileError(strings::kWrite, doc.szDocPath); }

void ReportLargestSizeReached(const Path& path) {
    BeepErrorBox(fmt::format(strings::kFileAtLargestSize, PathText(path)));
}

void RaiseSizeLimitError() {
    ReportLargestSizeReached(doc.szDocPath);
    throw Unwind{Unwind::kAbandonDocument};
}

bool AskToPack(const Path& path) {
    ++nDamageFindings;
    if (fPackPending) return true;
    WarningBeep();
    const std::string question = fmt::format(strings::kPackQuestion, PathText(path));
    fPackPending = ShowMessage(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    return fPackPending;
}

void AskPackAfterFileError() {
    if (!AskToPack(doc.szDocPath)) throw Unwind{Unwind::kAbandonDocument};
}
