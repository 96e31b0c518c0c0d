#include "shell/bars/command_help.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "shell/colors.h"
#include "shell/commands.h"
#include "store/rebuild/pack.h"

namespace {

struct CommandHelp {
    int command;
    const char* text;
};

constexpr CommandHelp kCommandHelp[] = {
    {cmd::kNew, "Create a new file"},
    {cmd::kOpen, "Open an existing file"},
    {cmd::kClose, "Close the current file"},
    {cmd::kSave, "Save the current document"},
    {cmd::kSaveAs, "Save the file under a new name"},
    {cmd::kPageSetup, "Set the margins, header and footer of printed pages"},
    {cmd::kPrintSetup, "Choose the printer and the paper"},
    {cmd::kPrint, "Print documents"},
    {cmd::kImport, "Add documents from a file of another format"},
    {cmd::kExportCurrent, "Export current document to a new file"},
    {cmd::kExportFile, "Export entire Kavrel file to a new file"},
    {cmd::kExportTagged, "Export the tagged document to a new file"},
    {cmd::kExportSelected, "Select documents to export"},
    {cmd::kExportReport, "Export report output"},
    {cmd::kPack, "Remove deleted documents, reclaim space and repair the file"},
    {cmd::kRecover, "Rescue the documents of a damaged file"},
    {cmd::kFirstRecentFile, "Open the file used last"},
    {cmd::kFirstRecentFile + 1, "Open the second most recent file"},
    {cmd::kFirstRecentFile + 2, "Open the third most recent file"},
    {cmd::kLastRecentFile, "Open the fourth most recent file"},
    {cmd::kExit, "Close all files and quit Kavrel"},
    {cmd::kUndelete, "Undelete the previous deletion"},
    {cmd::kCut, "Move the selection to the clipboard"},
    {cmd::kCopy, "Copy the selection to the clipboard"},
    {cmd::kPaste, "Insert the contents of the clipboard"},
    {cmd::kDelete, "Delete the selection"},
    {cmd::kPasteSpecial, "Insert the contents of the clipboard in a format of your choice"},
    {cmd::kPasteLink, "Insert a link to the object on the clipboard"},
    {cmd::kFind, "Find text in this document"},
    {cmd::kRepeatFind, "Find the same text again"},
    {cmd::kReplace, "Replace text in this document"},
    {cmd::kGlobalReplace, "Replace text throughout the file"},
    {cmd::kStampDate, "Insert today's date"},
    {cmd::kStampTime, "Insert the time"},
    {cmd::kStampWeekday, "Insert the day of the week"},
    {cmd::kInsertObject, "Insert an object of another program"},
    {cmd::kEntryForm, "Edit Entry Form of current file"},
    {cmd::kNextDocument, "Show the next document"},
    {cmd::kPreviousDocument, "Show the previous document"},
    {cmd::kFirstDocument, "Show the first document"},
    {cmd::kLastDocument, "Show the last document"},
    {cmd::kGotoTagged, "Show the tagged document"},
    {cmd::kViewBookmark, "Go to a bookmark"},
    {cmd::kFollowLink, "Follow the link at the caret"},
    {cmd::kBacktrack, "Return to where the last link was followed"},
    {cmd::kHistory, "Return to a place visited before"},
    {cmd::kDisplay, "Show or hide the bars and the ruler"},
    {cmd::kZoom, "Choose the magnification"},
    {cmd::kZoomIn, "Show the document larger"},
    {cmd::kZoomOut, "Show the document smaller"},
    {cmd::kBooleanSearch, "Search for words joined by AND, OR and NOT"},
    {cmd::kSearchInField, "Search within one field"},
    {cmd::kNumericSearch, "Search by comparing numbers"},
    {cmd::kProximitySearch, "Search for words that stand near each other"},
    {cmd::kSingleRangeDate, "Search for dates before, on or after a day"},
    {cmd::kDualRangeDate, "Search for dates between two days"},
    {cmd::kDateComparison, "Search by comparing dates"},
    {cmd::kSort, "Sort documents by their fields"},
    {cmd::kMultipleRequest, "Combine several searches and actions"},
    {cmd::kSearchMultipleFiles, "Search several files at once"},
    {cmd::kOutputField, "List the contents of fields"},
    {cmd::kTotalField, "Add up the numbers in a field"},
    {cmd::kShow, "Show the text around a word or phrase"},
    {cmd::kCountWord, "Count how often a word or phrase occurs"},
    {cmd::kHyperOnSelected, "Search this file for the selected text"},
    {cmd::kHyperOnFile, "Search another open file for the selected text"},
    {cmd::kAddDocument, "Add an empty document"},
    {cmd::kAddWithEntryForm, "Add a document that starts from the entry form"},
    {cmd::kDeleteDocument, "Delete the current document"},
    {cmd::kDeleteSelection, "Delete the documents that match a request"},
    {cmd::kDeleteDuplicates, "Delete documents that repeat another's fields"},
    {cmd::kViewDeleted, "Show the documents deleted since the last Pack"},
    {cmd::kUndeleteDocument, "Bring this deleted document back"},
    {cmd::kTag, "Tag this document, to return to it quickly"},
    {cmd::kSetBookmark, "Put a bookmark on this line"},
    {cmd::kSetLink, "Make the selected text a link"},
    {cmd::kDataEntry, "Step from field to field as you type"},
    {cmd::kFont, "Choose the font of the selection"},
    {cmd::kAlignLeft, "Align lines at the left margin"},
    {cmd::kAlignCenter, "Center lines between the margins"},
    {cmd::kAlignRight, "Align lines at the right margin"},
    {cmd::kNormal, "Remove all styles from the selection"},
    {cmd::kBold, "Turn bold on or off"},
    {cmd::kItalic, "Turn italic on or off"},
    {cmd::kUnderline, "Turn underlining on or off"},
    {cmd::kStrikeout, "Turn strikeout on or off"},
    {cmd::kSuperscript, "Raise text above the line"},
    {cmd::kSubscript, "Lower text below the line"},
    {cmd::kSingleSpacing, "Use single line spacing"},
    {cmd::kOneAndHalfSpacing, "Use one-and-a-half line spacing"},
    {cmd::kDoubleSpacing, "Use double line spacing"},
    {cmd::kSetPageBreak, "Break the page at this line"},
    {cmd::kRemovePageBreak, "Remove the page breaks of the selected lines"},
    {cmd::kRepaginate, "Work out where the pages break"},
    {cmd::kLeftTab, "Set left tab"},
    {cmd::kCenterTab, "Set center tab"},
    {cmd::kRightTab, "Set right tab"},
    {cmd::kDecimalTab, "Set decimal tab"},
    {cmd::kTabs, "Set and clear tab stops"},
    {cmd::kIndents, "Set the indents of paragraphs"},
    {cmd::kNewReport, "Design a new report"},
    {cmd::kOpenReport, "Change a saved report"},
    {cmd::kRunReport, "Run a saved report"},
    {cmd::kCloseReport, "Close Report Layout"},
    {cmd::kEditMailMerge, "Write or change a mail merge letter"},
    {cmd::kViewMailMerge, "Show the merged letters"},
    {cmd::kPrintMailMerge, "Print the merged letters"},
    {cmd::kAutoSpell, "Check the spelling of each word as you type"},
    {cmd::kSpelling, "Spell check current document"},
    {cmd::kDial, "Dial the selected phone number"},
    {cmd::kAutoField, "Turn labels in the documents into fields"},
    {cmd::kFilePreferences, "Change the settings of this file"},
    {cmd::kPassword, "Protect this file with passwords"},
    {cmd::kDateTimeFormats, "Choose how this file writes dates and times"},
    {cmd::kOutputSeparator, "Choose what stands between documents in output"},
    {cmd::kCaseSensitive, "Make searches tell capitals from small letters"},
    {cmd::kGlobalPreferences, "Change the settings of the program"},
    {cmd::kWordWrap, "Wrap lines at the right margin as you type"},
    {cmd::kAlwaysOnTop, "Keep Kavrel above other windows"},
    {cmd::kTile, "Arrange the windows side by side"},
    {cmd::kCascade, "Arrange the windows so that they overlap"},
    {cmd::kArrangeIcons, "Line up the minimized windows"},
    {cmd::kCloseAll, "Close all files"},
    {cmd::kHelpMode, "Show help on the next thing that you click"},
    {cmd::kAbout, "Show the version, and figures about the file and the system"},
    {cmd::kIndex, "Build the word index, which speeds up searches"},
    {cmd::kOcr, "Scan a page and insert its text"},
    {cmd::kLinks, "Update or change the links to objects"},
    {cmd::kObject, "Work with the selected object"},
    {cmd::kFloatingTools, "Show or hide the floating report tools"},
    {cmd::kCustomizeButtons, "Choose the buttons of the tool bar and the format bar"},
    {cmd::kPlaceField, "Place field in report"},
    {cmd::kGroupFooter, "Insert group footer"},
    {cmd::kCountDocuments, "Count selected documents"},
    {cmd::kPlaceText, "Place text in report"},
    {cmd::kReportSpacing, "Relative spacing between field output"},
    {cmd::kResetRow, "Reset row for columnar reports"},
    {cmd::kReportSettings, "Report settings for current report"},
    {cmd::kHeader, "Enter report header"},
    {cmd::kFooter, "Enter report footer"},
    {cmd::kHelpOnHelp, "Explain how to use help"},
    {cmd::kHelpSearch, "Search the help for a topic"},
    {cmd::kHelpKeys, "List the keys and what they do"},
    {cmd::kHelpContents, "Show the contents of the help"},
};

constexpr char kTextColorHelp[] = "Make the text {}";
constexpr char kBackgroundColorHelp[] = "Make the background of the text {}";
constexpr char kObjectVerbHelp[] = "Do this with the selected object";
constexpr char kWindowHelp[] = "Switch to this window";
constexpr int kListedWindows = 250;

std::string ColorName(int index) { return ToLower(rgColorTable[index].name); }

}  // namespace

std::string CommandHelpText(int command) {
    const auto within = [command](int first, int last) { return command >= first && command <= last; };
    if (within(cmd::kFirstTextColor, cmd::kLastTextColor))
        return fmt::format(kTextColorHelp, ColorName(command - cmd::kFirstTextColor));
    if (within(cmd::kFirstBackgroundColor, cmd::kLastBackgroundColor))
        return fmt::format(kBackgroundColorHelp, ColorName(command - cmd::kFirstBackgroundColor));
    if (within(cmd::kFirstObjectVerb, cmd::kLastObjectVerb)) return kObjectVerbHelp;
    if (within(cmd::kFirstDocumentWindow, cmd::kFirstDocumentWindow + kListedWindows)) return kWindowHelp;
    const auto entry = std::ranges::find(kCommandHelp, command, &CommandHelp::command);
    return entry == std::end(kCommandHelp) ? "" : entry->text;
}
