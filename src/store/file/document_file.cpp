#include "store/file/document_file.h"

#include <fmt/format.h>

#include "platform/message.h"
#include "platform/system.h"
#include "platform/unwind.h"
#include "search/engine/error_box.h"
#include "store/file/file_defaults.h"
#include "store/file/locks.h"
#include "store/file/record_cache.h"
#include "store/file/strings.h"
#include "store/lines/document_state.h"

bool CreateDocumentFile(const Path& path) {
    DocumentFileState file{.szDocPath = path, .header = NewFileHeader(), .fUntitledFile = true};
    const HeaderBytes bytes = EncodeFileHeader(file.header);
    file.hDocFile = File::Create(path);
    if (!file.hDocFile) return false;
    if (!file.hDocFile.WriteAt(0, {bytes.data(), bytes.size()})) {
        file.hDocFile.Close();
        RemoveFile(path);
        return false;
    }
    static_cast<DocumentFileState&>(doc) = std::move(file);
    return true;
}

namespace {

[[noreturn]] void ReportFailedSync() {
    ShowErrorBox(strings::kCannotSync);
    throw Unwind{Unwind::kAbandonDocument};
}

}  // namespace

void ReopenAfterSync() {
    if (!doc.hDocFile || doc.fUntitledFile || doc.fReadOnly || doc.hDocFile.Sync()) return;
    ReportFailedSync();
}

void ReopenAfterSync(Window progress) {
    if (!doc.hDocFile || doc.fUntitledFile || doc.fReadOnly) return;
    if (!doc.hDocFile.Sync([progress] { PumpMessages(progress); }, kPumpInterval)) ReportFailedSync();
}

void CloseDocumentFile() {
    if (!doc.hDocFile) return;
    try {
        ClearChangeNotice();
        DropDocumentLock();
    } catch (const Unwind&) {
        // It has been reported, and the file must close all the same.
    }
    if (doc.header.scrambled) CurrentRecordCache().Wipe();
    doc.curRecord = {};
    doc.recordCache.reset();
    doc.soundChain.reset();
    doc.fDocLockHeld = doc.fSharedOpen = false;
    doc.lChangedMarkAddr = 0;
    doc.hDocFile.Close();
}

std::string FormatFileFlagsText() {
    const FileHeader& header = doc.header;
    const std::string separator = header.bSkipLines == header::kSeparateByCharacter
                                      ? fmt::format("LIN {}", header.bLineChar)
                                      : fmt::format("SKI {}", header.bSkipLines);
    return fmt::format("{{{} {} {} {} FIE {}", header.fIgnoreCase ? "CAP" : "CAS", header.bFieldNames ? "NAM" : "VAL",
                       header.fAllOccurrences ? "ALL" : "FIR", separator, header.chField);
}

Path MakeTempFileName() { return NewTempPath("kav"); }
