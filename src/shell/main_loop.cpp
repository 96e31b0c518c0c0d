/*
 * Runs the program from start to exit. WinMain starts it, pumps messages through RunMessageLoop
 * and shuts it down. A failure thrown as Unwind leaves whatever was running and lands in
 * RunMessageLoop; Recover then puts the shared state in order and the pumping goes on.
 */
#include "shell/main_loop.h"

#include <optional>

#include "editor/input/find_replace.h"
#include "editor/window/document_window.h"
#include "platform/dialog.h"
#include "platform/mdi.h"
#include "platform/unwind.h"
#include "report/design/report_windows.h"
#include "search/engine/retrieve_bar.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/help/viewer.h"
#include "shell/menus.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "store/file/file_errors.h"
#include "store/lines/document_state.h"
#include "store/memory/sub_allocator.h"
#include "transfer/transfer_state.h"

namespace {

bool TakeAsKeystroke(const Message& message) {
    // The first taker wins, so the order matters: the help window and the find dialog see a key
    // before the frame's accelerators, the retrieve bar and the field list after them.
    return IsHelpWindowMessage(message) || IsDialogMessage(hwndFindDlg, message) ||
           TranslateMDISysAccel(hwndMDIClient, message) ||
           TranslateAccelerator(hwndFrame, GetAccelerators(bool(hwndRetrieveBar)), message) ||
           IsDialogMessage(hwndRetrieveBar, message) || IsDialogMessage(hwndFieldListPopup, message);
}

int DispatchUntilQuit() {
    Message message;
    while (GetMessage(message)) {
        if (!TakeAsKeystroke(message)) DispatchMessage(message);
    }
    // GetMessage has returned false for the quit message, whose value is the exit code.
    return static_cast<int>(message.value);
}

// Writes nothing more: the file has just failed, or what is in memory cannot be trusted.
void AbandonDocumentFile() {
    while (doc.hDocFile && !doc.hDocFile.Close() && AskRetryDrive(doc.szDocPath)) {
    }
    // Let go even if closing failed, and before an untitled file is removed.
    doc.hDocFile = {};
    if (doc.fUntitledFile) RemoveFile(doc.szDocPath);
}

void AbandonDocument() {
    DestroyWindow(std::exchange(hDlgTransfer, {}));
    if (hwndCurDoc) {
        AbandonDocumentFile();
        DestroyRetrieveBar();
        if (std::exchange(doc.fReportDesign, false)) DestroyReportTools();
        const ScopedValue closing(fWindowClosing, true);
        DestroyWindow(hwndCurDoc);
    }
    fDriveRetry = true;
    fMemoryError = false;
    UpdateCommandStates();
    RefreshStatusIndicators();  // as a Close leaves them, when no window is left to take over
}

void Recover(Unwind::Code code) {
    fLongOperation = false;
    fPackPending = false;
    EnableWindow(hwndFrame);
    if (code == Unwind::kPackFile) {
        // The document stays open here. Packing is posted as a command, so that it runs from the
        // message loop, inside the try block again.
        PostCommand(hwndFrame, cmd::kPack);
    } else {
        AbandonDocument();
    }
}

}  // namespace

int RunMessageLoop() {
    std::optional<Unwind::Code> failure;
    for (;;) {
        try {
            // Recovery happens inside the try block rather than in the handler, so that an Unwind
            // thrown by it is caught as well and starts another recovery.
            if (failure) Recover(*failure);
            return DispatchUntilQuit();
        } catch (const Unwind& unwind) {
            failure = unwind.code;
        }
    }
}

int WinMain(const Path& file) {
    // A start that does not end in kStartedUp returns here, without ExitInstance.
    if (const int result = InitInstance(file); result != kStartedUp) return result;
    const int exitCode = RunMessageLoop();
    ExitInstance();
    return exitCode;
}
