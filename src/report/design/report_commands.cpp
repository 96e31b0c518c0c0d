#include "report/design/report_commands.h"

#include "base/scoped.h"
#include "editor/window/gates.h"
#include "report/design/design_mode.h"
#include "report/design/design_tools.h"
#include "report/design/report_dialogs.h"
#include "report/design/report_manager.h"
#include "report/design/report_windows.h"
#include "report/design/run_report.h"
#include "report/design/strings.h"
#include "report/print/print_commands.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/files/save_file.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "store/file/locks.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"

using namespace reports;

namespace {

constexpr int kNoCommand = 0;

// The search dialogs, the menu's check marks and the lookup of names go by these flags.
void SetWorkflow(int command) {
    doc.fNewReport = command == cmd::kNewReport;
    doc.fDefineReport = command == cmd::kOpenReport;
    doc.fMailMerge = command == cmd::kEditMailMerge;
    doc.fRunReport = false;
}

void EndWorkflow() {
    SetWorkflow(kNoCommand);
    doc.fCancelIsClose = false;
    ReopenShared();
    UpdateCommandStates();
}

// Saves what is to be saved, ends any design, and has the file to this station alone. False stops the command.
bool BeginCommand() {
    if (doc.fReportDesign) return LeaveDesign();
    if (doc.fUntitledFile && !SaveDocumentAsCommand(hwndFrame)) return false;
    if (!ReopenExclusive()) return false;
    if (ConfirmSaveChanges()) return true;
    ReopenShared();
    return false;
}

// False when the user cancelled the Command String box. Printing shows the first document only once it has printed, so
// that a print that fails or is cancelled leaves the user where they were.
bool RunChosenReport(Choice::Action action) {
    ShowStatus(strings::kReportOutput);
    if (action == Choice::kPrint) {
        PrintNamedReport();
        return true;
    }
    ShowFirstDocument();
    return RunReport();
}

// Does what the dialog of a design command ended with.
void Follow(Choice choice) {
    if (choice.action == Choice::kDesign) return EnterDesign(std::move(choice.draft));
    const bool fromNew = doc.fNewReport, fromManager = doc.fDefineReport, letter = doc.fMailMerge;
    EndWorkflow();
    if (choice.action == Choice::kCancel) return;

    doc.fRunReport = fromManager;
    doc.fMailMerge = letter;
    const OnExit endMerge([source = hwndCurDoc] {
        if (DocumentWindowState* state = FindDocumentState(source)) state->fMailMerge = false;
    });
    if (RunChosenReport(choice.action)) return;
    doc.fNewReport = fromNew;
    if (fromNew) PostCommand(hwndFrame, cmd::kNewReport);
    else ReturnToReportManager();
}

void NewReport() {
    if (!BeginCommand()) return;
    const bool resume = doc.fNewReport;
    SetWorkflow(cmd::kNewReport);
    Follow(RunNewReportDialog(resume));
}

void OpenReport() {
    if (!BeginCommand()) return;
    SetWorkflow(cmd::kOpenReport);
    ShowStatus(strings::kReportGenerator);
    Follow(RunReportManager());
}

void MailMerge(int command) {
    const bool closesLetter = doc.fReportDesign && command == cmd::kEditMailMerge;
    if (!BeginCommand()) return;
    if (closesLetter) return EndWorkflow();
    SetWorkflow(cmd::kEditMailMerge);
    Follow(RunMailMergeDialog(command));
}

void CloseReport() {
    doc.wReportCodeReady = false;
    EnableWindow(hwndReportTools, false);
    if (doc.fNewReport) NewReport();
    else if (doc.fDefineReport) OpenReport();
    else MailMerge(cmd::kEditMailMerge);
    ShowToolsHold();  // the user may have kept the layout open, and no code waits now
}

void RunDesignedReport() {
    if (!LeaveDesign()) return;
    EndWorkflow();
    if (FindReport()) RunChosenReport(Choice::kRun);
    else ShowMessage(strings::kNameNotInFile);
}

void RunSavedReport() {
    if (doc.fReportDesign) return RunDesignedReport();
    if (!ConfirmSaveChanges()) return;
    StopChangeTimers();
    ClearChangeNotice();
    const Choice::Action action = RunReportForm(hwndFrame, ReportUse::kRun);
    if (action == Choice::kCancel) RestartChangePoll();
    else RunChosenReport(action);
}

}  // namespace

void RunReportCommand(int command) {
    switch (command) {
        case cmd::kNewReport: return NewReport();
        case cmd::kOpenReport: return OpenReport();
        case cmd::kRunReport: return RunSavedReport();
        case cmd::kEditMailMerge:
        case cmd::kViewMailMerge:
        case cmd::kPrintMailMerge: return MailMerge(command);
        default: break;
    }
    if (!doc.fReportDesign) return;
    if (command == cmd::kCloseReport) CloseReport();
    else if (command == cmd::kFloatingTools) ToggleReportWindows();
    else RunDesignTool(command);
}
