#include "store/rebuild/pack.h"

#include <fmt/format.h>

#include "editor/view/caret.h"
#include "editor/view/view.h"
#include "meter/meter.h"
#include "platform/unwind.h"
#include "shell/activity_log.h"
#include "shell/command_states.h"
#include "shell/dialog_kit.h"
#include "shell/files/document_windows.h"
#include "shell/files/file_dialogs.h"
#include "shell/files/open_file.h"
#include "shell/files/save_file.h"
#include "shell/files/short_path.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/file/document_file.h"
#include "store/file/file_errors.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "store/lines/file_fonts.h"
#include "store/lines/navigation.h"
#include "store/rebuild/backup.h"
#include "store/rebuild/rebuild.h"
#include "store/rebuild/strings.h"
#include "transfer/transfer_state.h"

namespace {

enum PackControl {
    kOldSizeLabel = 101,
    kNewSizeLabel,
    kOldSize,
    kPackedFile = 106,
    kPackingLabel = 109,
    kBackupLine,
    kOlderBackupLine = 112
};
enum ConvertControl { kActivityLabel = 101, kConvertedFile };

constexpr int kPathWidth = 40;

Node CancelButton() { return Buttons{Button{IDCANCEL, "&Cancel"}.Default()}; }

const DialogTemplate kPackDialog{
    "PACK", "Pack a File",
    Column{Form{Label{kPackingLabel, "Packing"}, Label{kPackedFile}.MinChars(kPathWidth),  //
                Label{kOldSizeLabel, "Old File Size"}, Label{kOldSize},                    //
                Label{kNewSizeLabel, "New File Size"}, Label{kPackNewSizeControl},         //
                Label{"Number of Docs"}, Label{kPackCountControl}},
           Custom{kMeterClass, kPackMeterControl}, Label{kBackupLine}, Label{kOlderBackupLine}, CancelButton()}};

Node ConvertLayout(std::string activity, std::string count) {
    return Column{Form{Label{kActivityLabel, std::move(activity)}, Label{kConvertedFile}.MinChars(kPathWidth),
                       Label{std::move(count)}, Label{kTransferCountControl}},
                  Label{kBackupLine}.Hidden(), Label{kOlderBackupLine}.Hidden(), CancelButton()};
}

const DialogTemplate kConvertDialog{"CONVERT", "Convert File", ConvertLayout("Converting", "Documents converted")};
const DialogTemplate kRecoverDialog{"RECOVER", "Recover File", ConvertLayout("Recovering", "Documents recovered")};

// A dialog that runs the engine once it is on screen, and then waits to be closed.
class PACKMSGPROC {
  public:
    explicit PACKMSGPROC(RebuildMode mode) : mode_(mode) {}

    bool operator()(Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) Init(dialog);
        else if (message.IsCommand(IDOK) && state_ == kWaiting) Run(dialog);
        else if (!message.IsCommand(IDCANCEL)) return false;
        else if (state_ == kDone) EndDialog(dialog, 1);
        else fUserCancel = true;
        return true;
    }

  private:
    enum State { kWaiting, kRunning, kDone };

    void Init(Window dialog) const {
        const std::string file = ShortenPath(doc.szDocPath) + '.';
        if (mode_ == RebuildMode::kPack) {
            SetText(dialog, kPackedFile, file);
            SetInt(dialog, kOldSize, doc.header.nextFree);
            SetInt(dialog, kPackNewSizeControl, 0);
            SetInt(dialog, kPackCountControl, 0);
            SetMeterPosition(GetDlgItem(dialog, kPackMeterControl), 0);
            SetMeterRange(GetDlgItem(dialog, kPackMeterControl), doc.header.nextFree);
        } else {
            SetText(dialog, kConvertedFile, file);
            SetInt(dialog, kTransferCountControl, 0);
        }
        SetFocus(dialog, IDCANCEL);
        PostCommand(dialog, IDOK);
    }

    void Run(Window dialog) {
        const ScopedValue progress(hDlgTransfer, dialog);
        state_ = kRunning;
        const RebuildResult result = RunRebuild(mode_);
        if (!result) return EndDialog(dialog, 0);

        state_ = kDone;
        SetText(dialog, IDCANCEL, strings::kCloseButton);
        if (!result.szBackupPath.empty()) {
            ShowLine(dialog, kBackupLine, fmt::format(strings::kCreatedBackup, ShortenPath(result.szBackupPath)));
        }
        if (!result.szOlderBackupPath.empty()) {
            ShowLine(dialog, kOlderBackupLine,
                     fmt::format(strings::kOldBackupRenamed, ShortenPath(result.szOlderBackupPath)));
        }
        if (mode_ == RebuildMode::kPack) ShowPackOutcome(dialog, result);
        if (result.fDamageLogged) ShowMessage(fmt::format(strings::kFileWasCorrupted, PathText(ActivityLogPath())));
    }

    static void ShowLine(Window dialog, int line, const std::string& text) {
        SetText(dialog, line, text);
        Show(dialog, line, true);
    }

    static void ShowPackOutcome(Window dialog, const RebuildResult& result) {
        const Window meter = GetDlgItem(dialog, kPackMeterControl);
        SetMeterPosition(meter, SendMessage(meter, {METER_GETPARTSINJOB}));
        if (result.fDamageLogged) return;
        SetText(dialog, kOlderBackupLine,
                fSaveBak ? fmt::format(strings::kOldBackupRenamed, ShortenPath(rebuild::MakeOlderBackupName()))
                         : strings::kOldBackupDeleted);
    }

    RebuildMode mode_;
    State state_ = kWaiting;
};

void LoadFileTables() {
    LoadFileFontTable();
    LoadHeaderFooterTexts();
}

// A window that holds the file read-only keeps it so, and says why nothing is rebuilt: closing it first would lose the
// user's choice, or the answer that gave it, and the file would be opened anew for writing.
bool IsOpenReadOnly(const Path& path) {
    const Window window = FindDocumentWindow(path);
    if (!window) return false;
    StoreDocumentState(hwndCurDoc);
    if (MayRebuild(*FindDocumentState(window), RebuildMode::kRecover)) return false;
    ShowMessage(strings::kRebuildReadOnly, MB_ICONEXCLAMATION);
    return true;
}

// False when the user keeps it open.
bool CloseWindowOf(const Path& path) {
    if (const Window window = FindDocumentWindow(path)) SendMessage(window, {WM_CLOSE});
    return !FindDocumentWindow(path);
}

// Damage that the open meets is not asked about, since the file is to be rebuilt anyway, but it is known: `damaged`.
// In multi-user mode it is opened shared and then had alone, so that a file that another station has open is refused
// for want of exclusive access, rather than offered to be opened shared, which no rebuild can use.
bool OpenDamagedFile(const Path& path, bool& damaged) {
    const ScopedValue access(bWantedAccess, fMultiUser ? AccessMode::kShared : AccessMode::kExclusive);
    const ScopedValue noQuestion(fPackPending, true);
    const int findings = nDamageFindings;
    const bool opened = OpenDocumentFile(path) && ReopenExclusive();
    damaged = nDamageFindings != findings;
    return opened;
}

// The rebuild takes damage already found as its own, so that the backup is kept as the damaged file's and said so.
bool RunRecoverDialog(Window owner, bool damaged) {
    const ScopedValue known(fPackPending, damaged);
    return DialogBox(kRecoverDialog, owner, PACKMSGPROC(RebuildMode::kRecover));
}

// The file gets no window, and the current window keeps its own file.
bool RecoverAside(Window owner, const Path& path) {
    DocumentFileState& current = doc;
    const ScopedValue keep(current, DocumentFileState());
    const ScopedValue aside(fLongOperation, true);
    const ScopedValue format(doc.newTextFormat, doc.newTextFormat);
    const OnExit close(CloseDocumentFile);
    try {
        bool damaged = false;
        return OpenDamagedFile(path, damaged) && RunRecoverDialog(owner, damaged);
    } catch (const Unwind&) {
        // It has been reported. Passing it on would close the current window, which had no part in it.
        return false;
    }
}

void ShowFirstDocumentAgain() {
    ShowFirstDocument();
    InvalidateViewAndRuler();
    UpdateCaret();
    UpdateCommandStates();
    SetFocus(hwndCurDoc);
}

}  // namespace

void PackFile() {
    const bool packed = DialogBox(kPackDialog, hwndFrame, PACKMSGPROC(RebuildMode::kPack));
    LoadFileTables();  // also after a failure: a file that was found damaged on opening has never had them loaded
    if (packed) KeepFileFromBeingEmpty();
    ReopenShared();
    ShowFirstDocumentAgain();
}

void ShowUnpackedFile() {
    LoadFileTables();
    ShowFirstDocumentAgain();
}

bool RunConvertDialog(Window owner) {
    if (!DialogBox(kConvertDialog, owner, PACKMSGPROC(RebuildMode::kConvert))) return false;
    LoadFileTables();
    return true;
}

void RecoverFile(Window owner) {
    FileDialog request = DocumentFileDialog(owner, cmd::kRecover);
    request.title = strings::kRecoverCaption;
    request.fileMustExist = true;
    const std::optional<FileChoice> choice = GetOpenFileName(request);
    if (!choice || IsOpenReadOnly(choice->path) || !CloseWindowOf(choice->path)) return;
    if (RecoverAside(owner, choice->path)) OpenFileByPath(choice->path, AccessChoice::kDefault);
}
