/*
 * Maps a help context, which is a command id, a menu title or a part of the window, to the page of
 * the manual that explains it. The table kPages lists the contexts under their page, singly or as
 * runs of consecutive ids, and HelpPageOf searches it from the top. A context without an entry
 * gives no page, and ShowHelp then opens the contents page. The page names are not compared with
 * the manual here; the viewer does that when it looks for the page.
 */
#include "shell/help/contexts.h"

#include <algorithm>
#include <vector>

#include "shell/commands.h"
#include "shell/help.h"
#include "shell/help/manual.h"
#include "shell/menus.h"
#include "store/rebuild/pack.h"

namespace {

using namespace cmd;

// One context, or a run of them.
struct Contexts {
    // Not explicit, so that a bare id can stand in kPages. The outer braces of a page make a list:
    // {kImport, kOcr} under import.md is two single contexts, while the inner braces in
    // {help::kExport, {kExportCurrent, kExportReport}} make a run from the first id to the second.
    Contexts(int only) : first(only), last(only) {}
    Contexts(int first, int last) : first(first), last(last) {}

    // Both ends belong to the run.
    int first, last;
};

// The page names are views of literals and constants that last as long as the program, so the view
// that HelpPageOf returns stays valid.
struct PageContexts {
    std::string_view page;
    std::vector<Contexts> contexts;
};

// The titles of the menu bar, in its order. The eighth has the id kHelpMenu.
enum MenuTitle { kFile = 1, kEdit, kView, kActions, kDocument, kFormat, kTools, kWindow = 9, kHelp };

// A title's id is its place in the menu bar times the step: kFile gives one step, kEdit two and
// kWindow nine, because the enumeration skips the eighth place.
constexpr int Title(MenuTitle title) { return title * kMenuTitleIdStep; }

// Each document window has an id of its own in the Window menu.
constexpr int kLastDocumentWindow = kFirstDocumentWindow + 250;

// clang-format off
const PageContexts kPages[] = {
    {kContentsPage, {kHelpContents, kAbout, Title(kTools)}},
    {kUsingHelpPage, {Title(kHelp), kHelpMenu, kHelpOnHelp, kHelpSearch, kHelpMode}},
    {"window.md", {help::kMaximizeBox, help::kMinimizeBox, help::kSystemMenu, help::kCaption, help::kSizingBorder,
                   help::kButtonBar, help::kStatusLine, Title(kView), Title(kWindow), kDisplay, kZoom, kZoomIn, kZoomOut,
                   kShowFormatBar, kShowCommandLine, kShowStatusBar, kShowRuler, kCustomizeButtons, kAlwaysOnTop, kTile,
                   kCascade, kArrangeIcons, kCloseAll, {kFirstDocumentWindow, kLastDocumentWindow}}},
    {"files.md", {Title(kFile), kNew, kOpen, kClose, kSave, kSaveAs, {kFirstRecentFile, kLastRecentFile}, kExit}},
    {"documents.md", {Title(kDocument), kAddDocument, kNextDocument, kPreviousDocument, kFirstDocument, kLastDocument,
                      kTag, kGotoTagged, kDeleteDocument, kDeleteSelection, kDeleteDuplicates, kViewDeleted,
                      kUndeleteDocument}},
    {"fields.md", {kEntryForm, kAddWithEntryForm, kDataEntry, kAutoField}},
    {"editing.md", {help::kDocumentText, Title(kEdit), kUndelete, kCut, kCopy, kPaste, kDelete, kFind, kRepeatFind,
                    kReplace, kGlobalReplace, kStampDate, kStampTime, kStampWeekday, kStamp, kWordWrap}},
    {"formatting.md", {help::kRuler, Title(kFormat), kFont, kFocusFontBox, kFocusSizeBox, kAlignLeft, kAlignCenter,
                       kAlignRight, {kNormal, kSubscript}, {kFirstTextColor, kLastTextColor},
                       {kFirstBackgroundColor, kLastBackgroundColor}, kSingleSpacing, kOneAndHalfSpacing, kDoubleSpacing,
                       {kLeftTab, kDecimalTab}, kTabs, kIndents}},
    {"objects.md", {kPasteLink, kPasteSpecial, kInsertObject, kLinks, {kObject, kLastObjectVerb}}},
    {"links.md", {kSetBookmark, kViewBookmark, kSetLink, kFollowLink, kBacktrack, kHistory, kDial, help::kDialSetup}},
    {"spelling.md", {kSpelling, kAutoSpell, kSpellingHelp, kMoveSpellDialog}},
    {"searching.md", {help::kCommandLine, help::kRetrieveBar, Title(kActions), kBooleanSearch, kSearchInField,
                      kNumericSearch, kProximitySearch, kSingleRangeDate, kDualRangeDate, kDateComparison,
                      kMultipleRequest, kSearchMultipleFiles, kSearchNextFile, kHyperOnSelected, kHyperOnFile,
                      kCaseSensitive, kSwitchPane, kCloseRetrieveBar, help::kPromptDialog, help::kWordDialog, help::kDateChooser}},
    {"lists.md", {kSort, kOutputField, kTotalField, kShow, kCountWord, kOutputSeparator}},
    {"reports.md", {kNewReport, kOpenReport, kRunReport, kCloseReport, kPlaceField, kGroupFooter, kReportSettings,
                    kCountDocuments, kPlaceText, kReportSpacing, kResetRow, kFloatingTools, kPlaceReportCode,
                    help::kReportName}},
    {"mail-merge.md", {kEditMailMerge, kViewMailMerge, kPrintMailMerge}},
    {"printing.md", {kPrint, kPrintSetup, kPageSetup, kHeader, kFooter, kSetPageBreak, kRemovePageBreak, kRepaginate,
                     help::kPrinting}},
    {"import.md", {kImport, kOcr}},
    {"export.md", {help::kExport, {kExportCurrent, kExportReport}}},
    {"passwords.md", {kPassword}},
    {"upkeep.md", {kPack, kRecover, kIndex}},
    {"preferences.md", {kFilePreferences, kGlobalPreferences, kDateTimeFormats}},
    {"keys.md", {kHelpKeys}},
};
// clang-format on

}  // namespace

// The first page that holds the context wins, so if an id lay in two entries the earlier one would
// decide. An id inside a run matches whether or not a command uses it.
std::optional<std::string_view> HelpPageOf(int context) {
    const auto holds = [&](const Contexts& run) { return context >= run.first && context <= run.last; };
    for (const PageContexts& entry : kPages) {
        if (std::ranges::any_of(entry.contexts, holds)) return entry.page;
    }
    return {};
}
