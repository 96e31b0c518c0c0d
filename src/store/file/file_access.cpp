#include "store/file/file_access.h"

#include <fmt/format.h>

#include "platform/dialog.h"
#include "search/engine/error_box.h"
#include "shell/command_states.h"
#include "shell/frame.h"
#include "store/file/locks.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

namespace {

Share ShareOf(AccessMode mode, bool writeProtected) {
    if (IsSharedMode(mode)) return Share::kDenyNone;
    // A handle that cannot write cannot keep readers out either, and has no need to.
    return mode == AccessMode::kExclusive && !writeProtected ? Share::kDenyAll : Share::kDenyWrite;
}

bool OpenEvenIfProtected(DocumentFileState& file, AccessMode mode) {
    if (OpenInMode(file, mode)) return true;
    if (LastFileError() != FileError::kDenied) return false;
    file.fOpenedOnRetry = true;
    return OpenInMode(file, mode);
}

bool ReportOpenFailure(const Path& path, FileError error) {
    if (error == FileError::kInUse) ReportFileInUse(path);
    else if (error == FileError::kNotFound) ShowErrorBox(fmt::format(strings::kNotFound, PathText(path)));
    else ShowErrorBox(fmt::format(strings::kTransferError, strings::kRead, PathText(path)));
    return false;
}

}  // namespace

bool IsHeldReadOnly(const DocumentFileState& file) {
    return file.fReadOnly || file.readOnlyLift != ReadOnlyLift::kNone;
}

bool MayAddToReadOnlyFile(const DocumentFileState& file) {
    FileHeader header = file.header;
    return fMultiUser && IsHeldReadOnly(file) && file.bAccessMode == AccessMode::kShared && !file.fOpenedOnRetry &&
           CheckFileMagic(header) != FileKind::kDos;
}

void LiftReadOnly(ReadOnlyLift why) {
    if (!doc.fReadOnly && doc.readOnlyLift == ReadOnlyLift::kNone) return;
    if (doc.fReadOnly) doc.appendedBlocks.clear();  // what an earlier lift added is stored, and not the station's now
    doc.fReadOnly = false;
    doc.readOnlyLift = why;
}

void RestoreReadOnly(ReadOnlyLift why) {
    if (doc.readOnlyLift != why) return;
    ReleaseDocumentLock();  // while the lock bit can still be cleared: a read-only file keeps it set for everyone
    doc.readOnlyLift = ReadOnlyLift::kNone;
    doc.fReadOnly = true;
    doc.wEditState = EditState::kReadOnly;
    UpdateCommandStates();
}

ImportLift::ImportLift() : lifted_(MayAddToReadOnlyFile(doc)), earlier_(doc.readOnlyLift) {
    if (lifted_) LiftReadOnly(ReadOnlyLift::kImport);
}

ImportLift::~ImportLift() {
    if (!lifted_) return;
    std::vector<std::pair<FileAddress, FileAddress>> appended = doc.appendedBlocks;
    RestoreReadOnly(ReadOnlyLift::kImport);
    if (earlier_ == ReadOnlyLift::kNone) return;
    LiftReadOnly(earlier_);
    doc.appendedBlocks = std::move(appended);  // the document that it was adding is still its own
}

bool OpenInMode(DocumentFileState& file, AccessMode mode) {
    const Access access = IsReadOnlyMode(mode) || file.fOpenedOnRetry ? Access::kRead : Access::kReadWrite;
    file.hDocFile.Close();
    file.recordCache.reset();
    file.soundChain.reset();
    file.curRecord = {};
    file.hDocFile = File::Open(file.szDocPath, access, ShareOf(mode, file.fOpenedOnRetry));
    if (!file.hDocFile) return false;
    file.bAccessMode = mode;
    file.fSharedOpen = IsSharedMode(mode);
    return true;
}

bool OpenFileShared(DocumentFileState& file) {
    const AccessMode wanted = fMultiUser ? bWantedAccess : AccessMode::kExclusive;
    if (OpenEvenIfProtected(file, wanted)) return true;

    const FileError error = LastFileError();
    const bool mightShare = fMultiUser && error == FileError::kInUse && !IsSharedMode(wanted);
    if (!mightShare || !File::Open(file.szDocPath, Access::kRead)) return ReportOpenFailure(file.szDocPath, error);

    if (MessageBox(hwndFrame, strings::kOpenShareable, strings::kFileOpenCaption, MB_YESNO | MB_ICONEXCLAMATION) !=
        IDYES)
        return false;
    bWantedAccess = IsReadOnlyMode(wanted) ? AccessMode::kReadShared : AccessMode::kShared;
    return OpenEvenIfProtected(file, bWantedAccess) || ReportOpenFailure(file.szDocPath, LastFileError());
}

void ReportFileInUse(const Path& path) {
    MessageBeep();
    MessageBox(hwndFrame, fmt::format(strings::kInUse, PathText(path)), strings::kOpenCaption, MB_ICONEXCLAMATION);
}

std::string WriteFailureText(const Path& target, FileError error) {
    if (error == FileError::kInUse) return fmt::format(strings::kInUse, PathText(target));
    if (error == FileError::kDiskFull) return strings::kInsufficientSpace;
    return fmt::format(strings::kTransferError, strings::kWrite, PathText(target));
}

bool ReportWriteFailure(const Path& target, FileError error) {
    if (error == FileError::kInUse) ReportFileInUse(target);
    else BeepErrorBox(WriteFailureText(target, error));
    return false;
}
