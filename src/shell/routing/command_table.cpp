#include "shell/routing/command_table.h"

#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/undelete.h"
#include "editor/dialler/dialler.h"
#include "editor/format/character_format.h"
#include "editor/format/paragraph_format.h"
#include "editor/input/fields.h"
#include "editor/input/find_replace.h"
#include "editor/input/spelling.h"
#include "editor/input/stamps.h"
#include "editor/links/bookmarks.h"
#include "editor/links/history.h"
#include "editor/links/hypertext.h"
#include "editor/objects/object_commands.h"
#include "editor/ocr/ocr.h"
#include "editor/view/zoom.h"
#include "editor/window/field_recognition.h"
#include "platform/mdi.h"
#include "report/design/design_tools.h"
#include "report/design/report_commands.h"
#include "report/output/output_separator.h"
#include "report/print/print_commands.h"
#include "search/dialogs/delete_duplicates.h"
#include "search/dialogs/multi_file_search.h"
#include "search/dialogs/search_dialogs.h"
#include "search/engine/retrieve_bar.h"
#include "shell/about.h"
#include "shell/bars/font_boxes.h"
#include "shell/commands.h"
#include "shell/display_dialog.h"
#include "shell/files/hyper_search.h"
#include "shell/files/new_file.h"
#include "shell/files/open_file.h"
#include "shell/files/save_file.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/preferences/preferences.h"
#include "shell/routing/handlers.h"
#include "shell/shutdown.h"
#include "store/file/security.h"
#include "store/index/word_index.h"
#include "store/lines/document_state.h"
#include "store/rebuild/pack.h"
#include "transfer/export/export_file.h"

namespace {

using namespace handlers;

constexpr unsigned kChangesDocument = kChangesFile | kLocksDocument;
constexpr unsigned kEditsInPlace = kChangesDocument | kKeepsRetrieveBar;
constexpr unsigned kLeavesDocument = kNotInDesign | kPassesGate;
constexpr unsigned kMoves = kLeavesDocument | kShowsHourglass;
constexpr unsigned kJumps = kNotInDesign | kNotInFormEdit;

void ReportCommand(const Message& message) { RunReportCommand(message.command); }
void CutOrCopy(const Message& message) { CutOrCopySelection(message.command); }

void Paste() {
    if (PrepareClipboardCommand()) PasteFromClipboard();
}

// clang-format off
const Command kCommands[] = {
    // ---- File
    {cmd::kNew, kWithoutDocument, NewFileCommand},
    {cmd::kOpen, kWithoutDocument, OpenFileCommand},
    {cmd::kClose, kWithoutDocument, [] { SendMessage(hwndCurDoc, {WM_CLOSE}); }},
    {cmd::kSave, kChangesFile | kKeepsRetrieveBar, Save},
    {cmd::kSaveAs, kNotInDesign, [] { return SaveDocumentAsCommand(hwndFrame); }},
    {cmd::kPageSetup, kEditsInPlace, RunPageSetupDialog},
    {cmd::kPrintSetup, kKeepsRetrieveBar, RunPrintSetup},
    {cmd::kPrint, kKeepsRetrieveBar, PrintDocuments},
    {cmd::kImport, kChangesFile | kNotInDesign, Import},
    {cmd::kExportCurrent, kPassesGate, ExportCurrentDocument},
    {cmd::kExportFile, kPassesGate, ExportEntireFile},
    {cmd::kExportTagged, kPassesGate, ExportTaggedDocument},
    {cmd::kExportSelected, kPassesGate, ExportSelectedDocuments},
    {cmd::kExportReport, kPassesGate, ExportReport},
    {cmd::kIndex, kOnlyDocument, BuildWordIndex},
    {cmd::kPack, kChangesFile | kLeavesDocument, Pack},
    {cmd::kRecover, kWithoutDocument, RecoverFile},
    {{cmd::kFirstRecentFile, cmd::kLastRecentFile}, kWithoutDocument,
     [](const Message& m) { OpenRecentFile(hwndFrame, m.command); }},
    {cmd::kExit, kWithoutDocument, [] { SendMessage(hwndFrame, {WM_CLOSE}); }},
    {cmd::kOcr, kChangesFile, RunOcrCommand},

    // ---- Edit
    {cmd::kUndelete, kEditsInPlace, [] { RestoreUndeleteSnapshot(hwndCurDoc); }},
    {cmd::kCut, kEditsInPlace, CutOrCopy},
    {cmd::kCopy, kKeepsRetrieveBar, CutOrCopy},
    {cmd::kPaste, kEditsInPlace, Paste},
    {cmd::kDelete, kEditsInPlace, [] { SendMessage(hwndCurDoc, {.id = WM_KEYDOWN, .key = VK_DELETE}); }},
    {cmd::kPasteLink, kChangesDocument | kNotInDesign, PasteObjectLink},
    {cmd::kPasteSpecial, kChangesDocument, RunPasteSpecialDialog},
    {cmd::kInsertObject, kChangesDocument | kNotInDesign, InsertNewObject},
    {cmd::kLinks, kChangesDocument | kNotInDesign, RunLinksDialog},
    {{cmd::kFirstObjectVerb, cmd::kLastObjectVerb}, kKeepsRetrieveBar,
     ActivateSelectedObject},
    {cmd::kFind, kKeepsRetrieveBar, RunFindDialog},
    {cmd::kRepeatFind, kKeepsRetrieveBar, FindNextInDocument},
    {cmd::kReplace, kEditsInPlace, RunReplaceDialog},
    {cmd::kGlobalReplace, kChangesFile | kNeedsFileAlone | kPassesGate, RunGlobalReplace},
    {cmd::kStampDate, kEditsInPlace, StampDate},
    {cmd::kStampTime, kEditsInPlace, StampTime},
    {cmd::kStampWeekday, kEditsInPlace, StampWeekday},
    {cmd::kStamp, kEditsInPlace, StampByButtonType},
    {cmd::kEntryForm, kChangesFile | kNotInDesign, ToggleEntryForm},

    // ---- View
    {cmd::kNextDocument, kMoves, MoveToNext},
    {cmd::kPreviousDocument, kMoves, MoveToPrevious},
    {cmd::kFirstDocument, kMoves, MoveToFirst},
    {cmd::kLastDocument, kMoves, MoveToLast},
    {cmd::kGotoTagged, kMoves, MoveToTagged},
    {cmd::kViewBookmark, kNotInDesign, RunViewBookmarkDialog},
    {cmd::kFollowLink, kJumps, FollowHypertextLink},
    {cmd::kBacktrack, kJumps, [] { GoToHistoryEntry(0); }},
    {cmd::kHistory, kJumps, RunHistoryDialog},
    {cmd::kDisplay, kWithoutDocument | kKeepsRetrieveBar, RunDisplayDialog},
    {cmd::kZoom, kKeepsRetrieveBar, RunZoomDialog},
    {cmd::kZoomIn, kKeepsRetrieveBar, ZoomIn},
    {cmd::kZoomOut, kKeepsRetrieveBar, ZoomOut},

    // ---- Actions
    {cmd::kBooleanSearch, kPassesGate, RunBooleanSearch},
    {cmd::kSearchInField, kPassesGate, RunSearchInField},
    {cmd::kNumericSearch, kPassesGate, RunNumericSearch},
    {cmd::kProximitySearch, kPassesGate, RunProximitySearch},
    {cmd::kSingleRangeDate, kPassesGate, RunSingleRangeDateSearch},
    {cmd::kDualRangeDate, kPassesGate, RunDualRangeDateSearch},
    {cmd::kDateComparison, kPassesGate, RunDateComparisonSearch},
    {cmd::kSort, kPassesGate, RunSortCommand},
    {cmd::kMultipleRequest, kPassesGate, MultipleSearchRequest},
    {cmd::kSearchMultipleFiles, kWithoutDocument, SearchMultipleFiles},
    {cmd::kOutputField, kPassesGate, RunOutputFieldRequest},
    {cmd::kTotalField, kPassesGate, RunTotalField},
    {cmd::kShow, kPassesGate, RunShowRequest},
    {cmd::kCountWord, kPassesGate, RunCountWord},
    {cmd::kHyperOnSelected, kLeavesDocument, HyperOnSelection},
    {cmd::kHyperOnFile, kNotInDesign, RunHyperOnFileDialog},

    // ---- Document
    {cmd::kAddDocument, kChangesFile | kLeavesDocument, AddDocument},
    {cmd::kAddWithEntryForm, kChangesFile | kNotInDesign, AddDocumentFromForm},
    {cmd::kDeleteDocument, kEditsInPlace | kNotInDesign, DeleteDocument},
    {cmd::kDeleteSelection, kChangesFile | kNeedsFileAlone | kLeavesDocument, DeleteSelection},
    // A read-only file may be searched for its duplicates, though they cannot be deleted there.
    {cmd::kDeleteDuplicates, kNeedsFileAlone | kLeavesDocument, DeleteDuplicateDocuments},
    {cmd::kViewDeleted, kPassesGate, ViewDeletedDocuments},
    {cmd::kUndeleteDocument, kEditsInPlace | kNotInDesign, UndeleteDocument},
    {cmd::kTag, kLeavesDocument | kKeepsRetrieveBar, TagDocument},
    {cmd::kSetBookmark, kChangesDocument | kJumps | kPassesGate, RunSetBookmarkDialog},
    {cmd::kSetLink, kChangesDocument | kNotInDesign, RunSetLinkDialog},
    {cmd::kDataEntry, kKeepsRetrieveBar, ToggleDataEntry},

    // ---- Format
    {cmd::kFont, kEditsInPlace, ChooseFontForSelection},
    {cmd::kAlignLeft, kEditsInPlace, [] { SetAlignment(Alignment::kLeft); }},
    {cmd::kAlignCenter, kEditsInPlace, [] { SetAlignment(Alignment::kCenter); }},
    {cmd::kAlignRight, kEditsInPlace, [] { SetAlignment(Alignment::kRight); }},
    {cmd::kNormal, kEditsInPlace, SetNormalStyle},
    {cmd::kBold, kEditsInPlace, ToggleBold},
    {cmd::kItalic, kEditsInPlace, ToggleItalic},
    {cmd::kUnderline, kEditsInPlace, ToggleUnderline},
    {cmd::kStrikeout, kEditsInPlace, ToggleStrikeout},
    {cmd::kSuperscript, kChangesDocument, ToggleSuperscript},
    {cmd::kSubscript, kChangesDocument, ToggleSubscript},
    {{cmd::kFirstTextColor, cmd::kLastTextColor}, kEditsInPlace,
     [](const Message& m) { SetTextColor(m.command - cmd::kFirstTextColor + 1); }},
    {{cmd::kFirstBackgroundColor, cmd::kLastBackgroundColor}, kChangesDocument,
     [](const Message& m) { SetBackgroundColor(m.command - cmd::kFirstBackgroundColor + 1); }},
    {cmd::kSingleSpacing, kEditsInPlace, [] { ApplyLineSpacing(LineSpacing::kSingle); }},
    {cmd::kOneAndHalfSpacing, kEditsInPlace, [] { ApplyLineSpacing(LineSpacing::kOneAndAHalf); }},
    {cmd::kDoubleSpacing, kEditsInPlace, [] { ApplyLineSpacing(LineSpacing::kDouble); }},
    {{cmd::kLeftTab, cmd::kDecimalTab}, kLocksDocument | kKeepsRetrieveBar, ChooseTabKind},
    {cmd::kSetPageBreak, kEditsInPlace, SetPageBreak},
    {cmd::kRemovePageBreak, kEditsInPlace, RemovePageBreaks},
    {cmd::kRepaginate, kEditsInPlace | kShowsHourglass, RepaginateDocument},
    {cmd::kTabs, kEditsInPlace, RunTabsDialog},
    {cmd::kIndents, kEditsInPlace, RunIndentsDialog},

    // ---- Tools
    {cmd::kNewReport, kChangesFile, ReportCommand},
    {cmd::kOpenReport, kChangesFile, ReportCommand},
    {cmd::kRunReport, kOnlyDocument, ReportCommand},
    {{cmd::kPlaceField, cmd::kCloseReport}, kChangesFile, ReportCommand},
    {cmd::kFloatingTools, kOnlyDocument, ReportCommand},
    {{cmd::kEditMailMerge, cmd::kPrintMailMerge}, kChangesFile, ReportCommand},
    {cmd::kAutoSpell, kSpells, ToggleAutoSpell},
    {cmd::kSpelling, kChangesDocument | kSpells, RunSpellingSession},
    {cmd::kDial, kKeepsRetrieveBar, DialPhoneNumber},
    {cmd::kAutoField, kChangesFile | kNeedsFileAlone | kPassesGate, RunFieldRecognitionDialog},

    // ---- Options
    {cmd::kFilePreferences, kChangesFile | kKeepsRetrieveBar, RunFilePreferencesDialog},
    {cmd::kPassword, kChangesFile | kNeedsFileAlone | kPassesGate, RunSecurityDialog},
    {cmd::kDateTimeFormats, kChangesFile | kKeepsRetrieveBar, RunDateTimeFormatsDialog},
    {cmd::kOutputSeparator, kChangesFile, EditOutputSeparator},
    {cmd::kGlobalPreferences, kWithoutDocument, RunGlobalPreferencesDialog},
    {cmd::kCustomizeButtons, kWithoutDocument, CustomizeButtonBars},
    {cmd::kWordWrap, kLocksDocument | kKeepsRetrieveBar, ToggleWordWrap},
    {cmd::kAlwaysOnTop, kWithoutDocument, ToggleAlwaysOnTop},
    {cmd::kCaseSensitive, kKeepsRetrieveBar, ToggleCaseSensitive},

    // ---- Window
    {cmd::kTile, kWithoutDocument, [] { TileMdiChildren(hwndMDIClient); }},
    {cmd::kCascade, kWithoutDocument, [] { CascadeMdiChildren(hwndMDIClient); }},
    {cmd::kArrangeIcons, kWithoutDocument, [] { ArrangeMdiIcons(hwndMDIClient); }},
    {cmd::kCloseAll, kWithoutDocument, CloseAllDocuments},

    // ---- Help
    {cmd::kHelpContents, kWithoutDocument, ShowHelpContents},
    {cmd::kHelpOnHelp, kWithoutDocument, ShowHelpOnHelp},
    {cmd::kHelpMenu, kWithoutDocument, ShowHelpOnHelp},
    {cmd::kHelpSearch, kWithoutDocument, ShowHelpSearch},
    {cmd::kHelpKeys, kWithoutDocument, [] { ShowHelpKeyword("keys"); }},
    {cmd::kHelpMode, kWithoutDocument, [] { SetHelpMode(!fHelpMode); }},
    {cmd::kAbout, kWithoutDocument, RunAboutDialog},

    // ---- Without a menu item
    {cmd::kFocusFontBox, kChangesDocument, FocusFontBox},
    {cmd::kFocusSizeBox, kChangesDocument, FocusSizeBox},
    {cmd::kMoveSpellDialog, kOnlyDocument, [](const Message& m) { MoveFindDialogOffSelection(m.other); }},
    {cmd::kSwitchPane, kKeepsRetrieveBar, SwitchPane},
    {cmd::kSpellingHelp, kWithoutDocument, [] { ShowHelp(cmd::kSpelling); }},
    {cmd::kCloseRetrieveBar, kWithoutDocument | kKeepsRetrieveBar, DestroyRetrieveBar},
    {cmd::kPlaceReportCode, kChangesFile, InsertReportCode},
    {cmd::kSearchNextFile, kWithoutDocument | kKeepsRetrieveBar, StepMultiFileSearch},
};
// clang-format on

}  // namespace

const Command* FindCommand(int id) {
    for (const Command& command : kCommands) {
        if (command.ids.Contains(id)) return &command;
    }
    return nullptr;
}
