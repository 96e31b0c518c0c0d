// The states of the commands by the program's mode.

#include <algorithm>
#include <array>
#include <vector>

#include "editor/format/ruler.h"
#include "editor/window/document_commands.h"
#include "editor/window/document_window.h"
#include "report/design/design_tools.h"
#include "search/engine/command_line.h"
#include "shell/bars/font_boxes.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/files/recent_files.h"
#include "shell/help_mode.h"
#include "shell/menus.h"
#include "shell/routing/command_table.h"
#include "shell/settings.h"
#include "store/file/file_access.h"
#include "store/lines/document_state.h"
#include "store/lines/navigation.h"
#include "store/rebuild/pack.h"

namespace {

using namespace cmd;

enum Mode { kNoDocumentMode, kEntryFormMode, kReportDesignMode, kReadOnlyMode, kDocumentMode, kModeCount };

enum State {
    kGrey,
    kOn,
    kKeep,   // following the selection and the clipboard, or the mode before, where the command may run
    kLeave,  // left exactly as it was, even where the command itself then does nothing
    kIfTagged,
    kIfReports,
    kIfForm,
    kIfStored,
    kIfNewReport,
    kIfEditedReport,
    kIfLetter,
    kIfReportToRun,
    kIfLetterToRun,
    kIfOpenToAdd,  // a read-only file that this station shares with others for writing
    kIfOpenToAddForm,
    kIfAdded,      // the document that this station added to a read-only file, until it is stored
    kIfToolsFree,  // no code waits that holds the report tools
};

struct ModeRow {
    std::array<State, kModeCount> states;
    std::vector<CommandRange> commands;
};

// clang-format off
const ModeRow kModeRows[] = {
    // no document, entry form, report design, read-only, document
    {{kOn, kOn, kOn, kOn, kOn},
     {kNew, kOpen, kClose, kRecover, kExit, kDisplay, kGlobalPreferences, kHelpContents, kHelpOnHelp, kHelpSearch, kHelpKeys,
      kHelpMode}},
    {{kGrey, kOn, kOn, kOn, kOn},
     {kPrintSetup, kPrint, kRepeatFind, kWordWrap, kFind, {kZoom, kZoomOut}, kDial, kHyperOnFile, kCaseSensitive,
      {kLeftTab, kDecimalTab}, kIndex, kAutoSpell}},
    {{kGrey, kOn, kOn, kIfAdded, kOn}, {kSave}},
    {{kGrey, kOn, kOn, kGrey, kOn},
     {kDateTimeFormats, kUndelete, kDelete, kPasteSpecial, kReplace, kFont, {kNormal, cmd::kSubscript},
      {kFirstTextColor, kLastTextColor}, {kFirstBackgroundColor, kLastBackgroundColor}, kSetPageBreak,
      kRemovePageBreak, kSpelling}},
    {{kGrey, kOn, kOn, kIfOpenToAdd, kOn}, {kStampDate, kStampTime, kStampWeekday, kStamp}},
    {{kGrey, kOn, kGrey, kGrey, kOn},
     {kPageSetup, kLinks, kObject, kOutputSeparator, kPassword, kPasteLink, kInsertObject, kAlignLeft, kAlignCenter,
      kAlignRight, kSingleSpacing, kOneAndHalfSpacing, kDoubleSpacing, kTabs, kIndents, kRepaginate, kFilePreferences}},
    {{kGrey, kOn, kGrey, kIfOpenToAdd, kOn}, {kEntryForm}},
    {{kGrey, kGrey, kGrey, kOn, kOn},
     {kExportCurrent, kExportFile, kExportSelected, kTag, kHyperOnSelected, kNextDocument, kPreviousDocument,
      kFirstDocument, kLastDocument, kViewBookmark, kBacktrack, kHistory, kBooleanSearch, kOutputField, kSearchInField,
      kNumericSearch, kShow, kProximitySearch, kDualRangeDate, kDateComparison, kSingleRangeDate, kTotalField,
      kCountWord, kSort, kMultipleRequest}},
    {{kGrey, kGrey, kGrey, kGrey, kOn},
     {kSaveAs, kViewDeleted, kDeleteSelection, kDataEntry, kFollowLink, kAutoField, kOcr, kGlobalReplace,
      kUndeleteDocument, kSetBookmark}},
    {{kGrey, kGrey, kGrey, kIfOpenToAdd, kOn}, {kImport, kPack, kAddDocument}},
    {{kGrey, kGrey, kOn, kGrey, kGrey}, {kFloatingTools, kCloseReport}},
    {{kGrey, kGrey, kIfToolsFree, kGrey, kGrey},
     {kPlaceField, kGroupFooter, kCountDocuments, kPlaceText, kReportSpacing, kResetRow, kReportSettings, kHeader,
      kFooter}},
    {{kGrey, kKeep, kKeep, kKeep, kKeep}, {kCut, kCopy, kPaste}},
    {{kGrey, kKeep, kKeep, kGrey, kOn}, {kSetLink}},
    {{kLeave, kGrey, kLeave, kLeave, kOn}, {kSearchMultipleFiles, kDeleteDuplicates}},
    {{kGrey, kIfTagged, kIfTagged, kIfTagged, kIfTagged}, {kExportTagged}},
    {{kGrey, kGrey, kGrey, kIfTagged, kIfTagged}, {kGotoTagged}},
    {{kGrey, kGrey, kGrey, kIfReports, kIfReports}, {kExportReport}},
    {{kGrey, kIfForm, kGrey, kIfOpenToAddForm, kIfForm}, {kAddWithEntryForm}},
    {{kGrey, kGrey, kGrey, kGrey, kIfStored}, {kDeleteDocument}},
    {{kGrey, kGrey, kIfNewReport, kGrey, kOn}, {kNewReport}},
    {{kGrey, kGrey, kIfReportToRun, kIfReports, kIfReports}, {kRunReport}},
    {{kGrey, kGrey, kIfEditedReport, kGrey, kIfReports}, {kOpenReport}},
    {{kGrey, kGrey, kIfLetter, kGrey, kOn}, {kEditMailMerge}},
    {{kGrey, kGrey, kIfLetterToRun, kGrey, kIfReports}, {kViewMailMerge, kPrintMailMerge}},
};

// Of what the read-only mode greys, what editing the entry form's own text needs: typing, the form's character and
// paragraph formats, and storing it. A station that holds the file read-only but may add to it may edit the form, which
// gives it the file alone; nothing else that the read-only mode greys comes on then, so that it reaches no other
// document, none of the file's settings or passwords, and no report.
const CommandRange kFormTextCommands[] = {
    kSave, kUndelete, kDelete, kReplace, kFont, {kNormal, cmd::kSubscript}, {kFirstTextColor, kLastTextColor},
    {kFirstBackgroundColor, kLastBackgroundColor}, kSetPageBreak, kRemovePageBreak, kAlignLeft, kAlignCenter,
    kAlignRight, kSingleSpacing, kOneAndHalfSpacing, kDoubleSpacing, kTabs, kIndents, kRepaginate};
// clang-format on

Mode CurrentMode() {
    if (!hwndCurDoc) return kNoDocumentMode;
    if (doc.fEntryFormEdit) return kEntryFormMode;
    if (doc.fReportDesign) return kReportDesignMode;
    return IsHeldReadOnly(doc) ? kReadOnlyMode : kDocumentMode;
}

bool IsOn(State state, int id) {
    const bool hasReports = doc.header.reportChain != 0;
    switch (state) {
        case kGrey: return false;
        case kOn: return true;
        case kKeep:
        case kLeave: return IsCommandEnabled(id);
        case kIfTagged: return doc.header.taggedDocument != 0;
        case kIfReports: return hasReports;
        case kIfForm: return doc.header.entryFormChain != 0;
        case kIfStored: return !doc.fEntryFormShown;
        case kIfNewReport: return doc.fNewReport;
        case kIfEditedReport: return doc.fDefineReport;
        case kIfLetter: return doc.fMailMerge;
        case kIfReportToRun: return hasReports && !doc.fMailMerge;
        case kIfLetterToRun: return hasReports && doc.fMailMerge;
        case kIfOpenToAdd: return MayAddToReadOnlyFile(doc);
        case kIfOpenToAddForm: return MayAddToReadOnlyFile(doc) && doc.header.entryFormChain != 0;
        case kIfAdded: return doc.readOnlyLift == ReadOnlyLift::kNewDocument;
        case kIfToolsFree: return !ToolsAreHeld();
    }
    return false;
}

void ShowMenuOf(Mode mode) {
    const Menu menu = mode == kNoDocumentMode ? hMenuNoDoc : hMenuMain;
    if (GetMenu(hwndFrame) == menu) return;
    SetMenu(hwndFrame, menu);
    LabelRecentFileItems();
}

void EnableCommandsOf(Mode mode) {
    for (const ModeRow& row : kModeRows) {
        if (row.states[mode] == kLeave) continue;
        for (const CommandRange& range : row.commands) {
            for (int id = range.first; id <= range.last; ++id) SetCommandEnabled(id, IsOn(row.states[mode], id));
        }
    }
    EnableFontBoxes(mode != kNoDocumentMode && mode != kReadOnlyMode);
    EnableWindow(hwndCommandLine, mode == kReadOnlyMode || mode == kDocumentMode);
}

void CheckSettings() {
    SetCommandChecked(kHelpMode, fHelpMode);
    SetCommandChecked(kShowRuler, nRulerHeight != 0);
    SetCommandChecked(kWordWrap, fWordWrap);
    SetCommandChecked(kShowFormatBar, fShowFormatBar);
    SetCommandChecked(kShowCommandLine, fShowCommandLine);
    SetCommandChecked(kShowStatusBar, fShowStatusBar);
    SetCommandChecked(kAutoSpell, fAutoSpell);
    SetCommandChecked(kAlwaysOnTop, fAlwaysOnTop);
    CheckCommand(kLeftTab + static_cast<int>(bRulerTabKind) - static_cast<int>(TabType::kLeft));
}

void CheckDocumentStates() {
    SetCommandChecked(kDataEntry, doc.wEditState == EditState::kDataEntry);
    SetCommandChecked(kNewReport, doc.fReportDesign && doc.fNewReport);
    SetCommandChecked(kOpenReport, doc.fReportDesign && doc.fDefineReport);
    SetCommandChecked(kEditMailMerge, doc.fReportDesign && doc.fMailMerge);
    SetCommandChecked(kEntryForm, doc.fEntryFormEdit);
    SetCommandChecked(kCaseSensitive, !doc.header.fIgnoreCase);
}

}  // namespace

bool IsGreyedInReadOnlyMode(int id) {
    if (!hwndFrame) return false;
    const Mode mode = CurrentMode();
    const bool editsForm = mode == kEntryFormMode && IsHeldReadOnly(doc);
    if (mode != kReadOnlyMode && !editsForm) return false;
    if (editsForm && std::ranges::any_of(kFormTextCommands, [id](CommandRange range) { return range.Contains(id); }))
        return false;
    for (const ModeRow& row : kModeRows) {
        const State state = row.states[kReadOnlyMode];
        for (const CommandRange& range : row.commands) {
            if (!range.Contains(id)) continue;
            // The form is edited only where the station may add to the file, though it has the file alone meanwhile. A
            // document made from the form while the form is edited would be stored as the form.
            if (editsForm && state == kIfOpenToAdd) return false;
            if (editsForm && state == kIfOpenToAddForm) return true;
            return state != kKeep && state != kLeave && !IsOn(state, id);
        }
    }
    return false;
}

void UpdateCommandStates() {
    if (!hwndFrame) return;
    const Mode mode = CurrentMode();
    ShowMenuOf(mode);
    EnableCommandsOf(mode);
    CheckSettings();
    if (mode == kNoDocumentMode) return;

    CheckDocumentStates();
    if (!doc.fReportDesign && !fWindowClosing) {
        UpdateTagCheck();
        UpdateDeletedDocumentState();
    }
}
