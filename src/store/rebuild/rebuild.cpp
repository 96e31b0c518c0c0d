#include "store/rebuild/rebuild.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "editor/links/history.h"
#include "meter/meter.h"
#include "platform/file_dialog.h"
#include "report/print/pagination.h"
#include "search/engine/error_box.h"
#include "search/engine/output.h"
#include "search/engine/scan.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/file/chain_check.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/records.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"
#include "store/lines/load_document.h"
#include "store/rebuild/backup.h"
#include "store/rebuild/file_builder.h"
#include "store/rebuild/strings.h"
#include "transfer/transfer_buffer.h"
#include "transfer/transfer_state.h"

using namespace rebuild;

namespace {

// An export says in the same box that nothing was exported.
bool ReportPastSizeLimit(RebuildMode mode, const Path& target) {
    if (mode == RebuildMode::kExport)
        return ReportNothingExported(target, fmt::format(strings::kExportTooLarge, PathText(target)));
    BeepErrorBox(fmt::format(strings::kRebuiltFileTooLarge, PathText(target)));
    return false;
}

bool ReportFailedWrite(RebuildMode mode, const Path& target, FileError error) {
    return mode == RebuildMode::kExport ? ReportExportFailure(target, error) : ReportWriteFailure(target, error);
}

// Copies the current file into an empty one.
class Copy {
  public:
    Copy(RebuildMode mode, const File& file) : mode_(mode), builder_(file, log_) {}

    // False when it was cancelled, or has failed and said why.
    bool Run(const Path& target) {
        PumpMessages(hDlgTransfer);  // puts the dialog on screen
        CopyEntryForm();
        CopyReports();
        if (mode_ == RebuildMode::kExport) CopySelectedDocuments();
        else CopyDocuments();
        if (MayGoOn()) builder_.Finish();
        ShowProgress();
        if (builder_.PastSizeLimit()) return ReportPastSizeLimit(mode_, target);
        if (builder_.error() != FileError::kNone) return ReportFailedWrite(mode_, target, builder_.error());
        return !fUserCancel;
    }

    bool Failed() const { return builder_.PastSizeLimit() || builder_.error() != FileError::kNone; }

    bool MetDamage() const { return log_.HasLogged(); }
    const TaggedPlace& stationsTag() const { return builder_.stationsTag(); }
    // The live documents that the chain led to, the empty ones too, which are not kept.
    uint32_t documentsFound() const { return found_; }

  private:
    void CopyEntryForm() {
        log_.SetPlace(DamageLog::kEntryForm);
        if (doc.header.IsOldLayout()) JoinOldEntryForms();
        else ChainReader(doc.header.entryFormChain, log_).Next(document_);
        builder_.AddDocument(Chain::kEntryForms, document_);
    }

    // Each begins with a colon, which is no part of it. A second colon marks a program.
    void JoinOldEntryForms() {
        for (const FileAddress slot : OldEntryFormSlots(doc.header)) {
            SourceDocument part;
            if (!ChainReader(slot, log_).Next(part)) continue;
            if (part.lines.front().text.erase(0, 1).starts_with(':')) continue;
            document_.lines.insert(document_.lines.end(), part.lines.begin(), part.lines.end());
        }
    }

    void CopyReports() {
        log_.SetPlace(DamageLog::kNoDocument);
        for (ChainReader reader(doc.header.reportChain, log_); MayGoOn() && reader.Next(document_);)
            builder_.AddDocument(Chain::kReports, document_);
    }

    void CopyDocuments() {
        const FileHeader& header = doc.header;
        ChainReader reader(header.firstRecord, log_, ChainReader::End{header.chainTail, header.liveDocuments});
        while (MayGoOn()) {
            log_.SetPlace(builder_.documents());
            if (!reader.Next(document_)) return CheckDocumentCount(found_ = reader.documentsRead());
            if (!document_.oldForm) AddDocument();
        }
    }

    // The old layout's count says nothing reliable of the forms among its documents.
    void CheckDocumentCount(uint32_t read) {
        if (read != doc.header.liveDocuments && !doc.header.IsOldLayout()) log_.LogDamage(strings::kCorruptedLink);
    }

    // The file may be shared, so these are read as the editor reads them.
    void CopySelectedDocuments() {
        FileAddress last = 0;
        while (MayGoOn()) {
            const ScanAnswer answer = NextMatchingDocument();
            if (answer == ScanAnswer::kEnd) return;
            const FileAddress address =
                answer == ScanAnswer::kOutput ? search::requestOutput.source.address : doc.lDocStartAddr;
            if (address == 0 || std::exchange(last, address) == address) continue;
            document_ = {.lines = ReadDocumentLines(address), .address = address};
            AddDocument();
        }
    }

    void AddDocument() {
        log_.SetPlace(builder_.documents() + 1);
        builder_.AddDocument(Chain::kDocuments, document_);
    }

    // An export whose sort has failed, and said so, writes no more.
    bool MayGoOn() {
        if (IsPumpDue()) {
            ShowProgress();
            PumpMessages(hDlgTransfer);
        }
        return !fUserCancel && builder_.error() == FileError::kNone &&
               !(mode_ == RebuildMode::kExport && HasSortFailed());
    }

    void ShowProgress() const {
        if (mode_ != RebuildMode::kPack) return SetInt(hDlgTransfer, kTransferCountControl, builder_.documents());
        SetInt(hDlgTransfer, kPackNewSizeControl, builder_.size());
        SetInt(hDlgTransfer, kPackCountControl, builder_.documents());
        SetMeterPosition(GetDlgItem(hDlgTransfer, kPackMeterControl), builder_.size());
    }

    RebuildMode mode_;
    DamageLog log_;
    FileBuilder builder_;
    SourceDocument document_;
    uint32_t found_ = 0;
};

// What holds for the length of a run.
class RunScope {
  public:
    RunScope() {
        fUserCancel = false;
        SetRepagination(Repagination::kCancel);
    }
    ~RunScope() {
        fDriveRetry = true;
        SetRepagination(Repagination::kRequest);
    }

  private:
    ScopedValue<bool> longOperation_{fLongOperation, true};
};

// Null when the user gave up, who has then been told.
std::unique_ptr<FileReplacement> CreateWorkFile(const Path& target) {
    do {
        auto work = std::make_unique<FileReplacement>(target);
        if (work->file()) return work;
    } while (AskRetryDrive(target));
    MessageBeep();
    ShowMessage(strings::kNoWorkFile, MB_OKCANCEL | MB_ICONINFORMATION);
    return nullptr;
}

void ReportCancellation(RebuildMode mode) {
    MessageBeep();
    ShowMessage(mode == RebuildMode::kRecover   ? strings::kRecoveryCanceled
                : mode == RebuildMode::kConvert ? strings::kConversionCanceled
                                                : strings::kPackCanceled,
                MB_ICONHAND);
}

// A copy takes the file's place only if the user agrees when the damage hid more than half of the documents that the
// header counts. What the copy leaves out by design, such as empty documents, was found all the same. A count of 0 is
// no count: a copy then holds what could be found.
bool MayKeepFewer(RebuildMode mode, uint32_t found, uint32_t counted) {
    if (mode == RebuildMode::kConvert || 2 * uint64_t{found} >= counted) return true;
    WarningBeep();
    const std::string_view name = mode == RebuildMode::kRecover ? strings::kRecoverName : strings::kPackName;
    return ShowMessage(fmt::format(strings::kFoundFewer, name, found, counted), MB_OKCANCEL | MB_ICONEXCLAMATION) ==
           IDOK;
}

bool ReplaceCurrentFile(FileReplacement& work, RebuildResult& result) {
    const Path& backup = result.szBackupPath;
    if (!SyncTransferFile(work.file())) return ReportWriteFailure(doc.szDocPath, LastFileError());
    if (!backup.empty() && !MakeBackup(backup, result.fDamageLogged, result.szOlderBackupPath)) return false;
    if (work.Commit(doc.hDocFile)) return true;
    const FileError error = LastFileError();
    if (!backup.empty()) DiscardBackup(backup, std::exchange(result.szOlderBackupPath, {}));
    return ReportWriteFailure(doc.szDocPath, error);
}

// Every address that was known is void now.
void ContinueOnRebuiltFile(const File& file) {
    doc.hDocFile.Close();
    doc.hDocFile = file;
    doc.curRecord = {};
    doc.lDocStartAddr = 0;
    doc.fileFonts.clear();
    ForgetChainVerdict();  // of the old file, whose header the new one may match
    ResetCacheWindow();
    ReadFileHeader();
    DeleteWordIndex();
    ClearFirstHistoryEntry();
}

// A station that holds the file read-only may keep a tag of its own, which follows its document into the new file as
// the file's tag does.
void MoveStationsTag(const TaggedPlace& tag) {
    if (doc.header.taggedDocument == tag.address && doc.header.taggedNumber == tag.number) return;
    ChangeFileHeader([&tag](FileHeader& header) {
        header.taggedDocument = tag.address;
        header.taggedNumber = tag.number;
    });
}

RebuildResult RebuildDocumentFile(RebuildMode mode, bool knownDamaged) {
    const std::unique_ptr<FileReplacement> work = CreateWorkFile(doc.szDocPath);
    if (!work) return {};
    SetCurrentDirectory(doc.szDocPath.parent_path());  // the file dialogs start beside the file that is rebuilt

    const uint32_t counted = doc.header.liveDocuments;
    Copy copy(mode, work->file());
    RebuildResult result;
    if (copy.Run(doc.szDocPath) && MayKeepFewer(mode, copy.documentsFound(), counted)) {
        result.fDamageLogged = knownDamaged || copy.MetDamage();
        if (mode != RebuildMode::kConvert || result.fDamageLogged)
            result.szBackupPath = MakeBackupName(result.fDamageLogged);
        result.done = ReplaceCurrentFile(*work, result);
    }
    if (result) {
        ContinueOnRebuiltFile(work->file());
        MoveStationsTag(copy.stationsTag());
    } else {
        ReportCancellation(mode);
    }
    return result;
}

}  // namespace

RebuildResult RunRebuild(RebuildMode mode) {
    const bool knownDamaged = std::exchange(fPackPending, false);
    if (!MayRebuild(doc, mode)) {
        ShowMessage(strings::kRebuildReadOnly, MB_ICONEXCLAMATION);
        return {};
    }
    const RunScope scope;
    return RebuildDocumentFile(mode, knownDamaged);
}

// A rebuild writes every byte of the file anew. A station that holds the file read-only may have it alone for a Pack,
// which the stations that may add to the file can ask for; a lift that lets it write for that is no leave to recover
// or convert what others stored.
bool MayRebuild(const DocumentFileState& file, RebuildMode mode) {
    return !IsHeldReadOnly(file) || (mode == RebuildMode::kPack && file.readOnlyLift == ReadOnlyLift::kFileAlone);
}

bool ExportToDocumentFile(const Path& target) {
    const RunScope scope;
    const OnExit endScan(CloseWorkFiles);
    if (!PrepareRequest()) return false;  // the request has said what is wrong with it
    FileReplacement work(target);
    if (!work.file()) return ReportExportFailure(target, LastFileError());

    const FileAddress record = doc.lCurRecAddr, start = doc.lDocStartAddr;
    const ScopedValue number(doc.lDocNumber, doc.lDocNumber);
    StartDocumentScan();
    Copy copy(RebuildMode::kExport, work.file());
    const bool copied = copy.Run(target);
    FetchRecordDirect(FollowMovedRecord(record));
    doc.lDocStartAddr = FollowMovedRecord(start);

    if (copied && !HasSortFailed())
        return (SyncTransferFile(work.file()) && work.Commit()) || ReportExportFailure(target, LastFileError());
    // A failure has said so already, and so has the sort that ran out of room.
    if (!copy.Failed() && !HasSortFailed()) {
        MessageBeep();
        ShowMessage(NothingExportedText(target), MB_ICONHAND);
    }
    return false;
}
