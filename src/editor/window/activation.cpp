/*
 * Keeps the global `doc` in step with the active MDI child and takes a document apart when its
 * window closes. `doc` holds the state of `hwndCurDoc` alone, so a change of window stores the old
 * state before loading the next. Closing makes the window current first, because the steps that
 * follow work on `doc`.
 */
#include "editor/window/activation.h"

#include "editor/view/caret.h"
#include "editor/window/document_window.h"
#include "editor/window/gates.h"
#include "platform/mdi.h"
#include "report/design/report_windows.h"
#include "report/design/run_report.h"
#include "search/engine/retrieve_bar.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/index/word_index.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kDesignCommands[] = {cmd::kOpenReport, cmd::kNewReport, cmd::kEditMailMerge};

void MakeCurrent(Window window) {
    // Deactivate may already have handed over to this window; the later Activate then leaves `doc`
    // untouched.
    if (window == hwndCurDoc) return;
    // Must come before `hwndCurDoc` changes, while `doc` still belongs to the old window.
    StoreDocumentState(hwndCurDoc);
    hwndCurDoc = window;
    ActivateDocumentState(window);
}

void Deactivate(Window next) {
    doc.wReportCodeReady = false;
    if (hwndRetrieveBar) DestroyRetrieveBar();
    StoreDocumentState(hwndCurDoc);
    if (next) MakeCurrent(next);
}

void Activate(Window window) {
    MakeCurrent(window);
    ShowReportWindows(doc.fReportDesign);
    doc.wReportCodeReady = false;
    EnableWindow(hwndReportTools);  // which a code that waited may have held
    PlaceRuler();
    UpdateCommandStates();
    if (!fLongOperation) RefreshCaret();
}

void CloseFile() {
    if (fMultiUser) StopChangeTimers();
    if (doc.hDocFile && !doc.fUntitledFile && !doc.fReadOnly && doc.header.nextFree > kFileHeaderSize) {
        // Page texts were stored when they were changed: what this station has of them may be older than the file's.
        KeepWordIndexAcross([] {
            ChangeFileHeader([](FileHeader&) {});  // stores the settings that were changed in memory
        });
    }
    CloseDocumentFile();
    // The file is closed first, since Windows does not normally remove one that is open.
    if (doc.fUntitledFile) RemoveFile(doc.szDocPath);
}

}  // namespace

void OnMdiActivate(Window window, bool activating, Window other) {
    if (activating) Activate(window);
    else if (window == hwndCurDoc) Deactivate(other);
}

bool CloseDocumentWindow(Window window) {
    ActivateMdiChild(window);
    MakeCurrent(window);
    {
        const ScopedValue closing(fWindowClosing, true);
        // Asked before anything is released, so a refusal leaves the document whole; ScopedValue
        // puts the flag back on this way out too.
        if (!ConfirmSaveChanges()) return false;
        if (hwndRetrieveBar) DestroyRetrieveBar();
        CloseFile();
        if (doc.fReportDesign) {
            DestroyReportTools();
            for (const int command : kDesignCommands) UncheckCommand(command);
        }
        FreeAllLines();
        // Cleared before DestroyWindow, so a deactivation message for this window no longer
        // matches in OnMdiActivate and cannot store the emptied state.
        hwndCurDoc = {};
        doc = {};
        DestroyWindow(window);
    }
    // Runs after the block, when `fWindowClosing` has its former value again.
    if (const Window next = GetActiveMdiChild(hwndMDIClient)) Activate(next);
    if (window == hwndReportResults) {
        hwndReportResults = {};
        if (hwndCurDoc && hwndCurDoc == hwndReportSource && !doc.fSharedOpen) ReturnToReportManager();
    }
    UpdateCommandStates();
    RefreshStatusIndicators();
    return true;
}
