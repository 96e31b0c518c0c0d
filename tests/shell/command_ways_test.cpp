// Every command, given each way the user can give it: its menu item, its button on a bar, its keys. Each way starts
// from the same fresh copy of the sample file, and must show the same effect.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "platform/automation/automation.h"
#include "platform/controls.h"
#include "platform/mdi.h"
#include "shell/bars/bar_layout.h"
#include "shell/bars/button_bar.h"
#include "shell/bars/button_catalog.h"
#include "shell/colors.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/menus.h"
#include "shell/routing/command_table.h"
#include "store/lines/document_state.h"
#include "store/rebuild/pack.h"
#include "support/temp_dir.h"
#include "support/user.h"

namespace {

// One row of the table and the parameter of one CommandWays test. item, button and keys name the
// ways, and each that is present becomes a run of its own: the row for Tag has a menu item, a
// button and one key, which makes three; Undelete with two keys makes four. mode and prepare set
// the scene for a run, seen and holds judge it.
struct Way {
    // Serves in a "command" step for the menu and in a "press" step as the number of the bar's
    // button.
    int command;
    std::string item;             // as the menu shows it, with the text of its key; empty when no menu has it
    std::string keys;             // ", " between two
    bool button;                  // whether a bar can carry it
    std::string mode;             // steps that make the command meaningful: a selection, a tag, report design
    std::string seen;             // steps that check its effect, and close what it opened
    // Plain functions, null in most rows. prepare runs before the command is given, holds after
    // the steps in seen.
    void (*prepare)() = nullptr;  // what steps cannot do, after the mode's steps
    bool (*holds)() = nullptr;    // what steps cannot look at
};

// Googletest finds this by the type's namespace and prints the number in its messages, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Way& way, std::ostream* out) { *out << way.command; }

constexpr bool kButton = true, kNoButton = false;

// The sample opens at Ann Keller's order, in data entry, with the caret behind "Name[ ".
constexpr char kSelectName[] = "key Shift+End";
// Makes a report named Fresh and ends by checking that the command is ticked, so that a failure to
// get into report design shows here, and not as a fault of the command that follows.
constexpr char kDesign[] = "command 7050\nset 430 Fresh\npress 102\nexpect ticked 7050 true";
// Command 1300 closes the document, which asks about saving only when something was changed. The
// question is thus the proof of the change, and Cancel keeps the document open. It serves rows,
// such as Set Page Break, that have no other sign to read.
constexpr char kChanged[] = "command 1300\nexpect box \"Save changes to document?\"\npress 2";
// Whatever is stamped at the caret parts "Name[ " from "Ann Keller", so the whole is gone while
// the name remains. This proves an insertion without knowing the date or time of the test run; the
// rows add a "/" or ":" that tells the stamps apart.
constexpr char kInsertedBeforeName[] = "lacks document Name[ Ann Keller\ncontains document Ann Keller";
// Put on the clipboard before each run. Paste must insert it, and Cut and Copy must replace it by
// the name, so an old "Ann Keller" cannot pass for a new one.
constexpr char kClipboardText[] = "Zed";
// Leaves the caret on a link from Ann Keller's name to a bookmark in the last document, Mateo Pinto's.
constexpr char kOnLink[] =
    "command 2640\ncommand 4201\nset 101 End\npress 1\ncommand 1400\ncommand 2630\nkey Shift+End\nkey F4\n"
    "select 301 1\npress 1\ncommand 1400\nkey Home\nkey Right";

// Two steps: the dialog in front has this caption, and it is closed. Cancel is the default, so
// that the run ends without the dialog's work being done. The caption is given with its blanks, as
// in " Sort ".
std::string Dialog(std::string_view caption, int closeWith = IDCANCEL) {
    return fmt::format("expect dialog \"{}\"\npress {}", caption, closeWith);
}

// A line break within the text has to be written as a backslash and an "n", as in the row for
// Dial, because a real one would end the step.
std::string Box(std::string_view text, int closeWith = IDOK) {
    return fmt::format("expect box \"{}\"\npress {}", text, closeWith);
}

std::string Help(std::string_view text) { return fmt::format("contains control 8306 {}\nkey Escape", text); }

// The menu's check mark, and the button, which stands on the bar in every way.
std::string Ticked(int command, bool ticked) {
    // The second step is added only for a command in the button catalog; for the Floating Tool Bar
    // the menu alone is looked at. The table calls this before main starts, so FindCatalogEntry
    // has to work that early.
    const std::string menu = fmt::format("expect ticked {} {}", command, ticked);
    return FindCatalogEntry(command) ? fmt::format("{}\nexpect checked {} {}", menu, command, ticked) : menu;
}

// The Multiple Search Request dialog serves three commands, and tells which by its check box.
std::string SearchRequest(std::string_view checkBox) {
    return fmt::format("expect control 454 \"{}\"\n{}", checkBox, Dialog("Multiple Search Request"));
}

// So does the Run Report dialog, which prints only for Run Report itself.
std::string RunReport(bool printable) {
    return fmt::format("expect usable 460 {}\n{}", printable, Dialog("Run Report"));
}

std::string Zoomed(int percent) {
    // Zoomed(125) opens the Zoom dialog, reads "125" in control 110 and cancels, which leaves the
    // zoom as the button set it.
    return fmt::format("command {}\nexpect control 110 \"{}\"\npress 2", cmd::kZoom, percent);
}

// Two document windows, the second on a new file.
constexpr char kSecondFile[] = "second.kav";
// Must stand above kFixedWays: both are filled at run time in the order of their definition, and
// the rows for the Window menu copy this text.
const std::string kTwoWindows = fmt::format("command 1100\nset 1152 {}\npress 1", kSecondFile);

// With fewer than two windows the call of at throws, and the test fails instead of reading past
// the list. AreCascaded depends on the order in which the windows are listed; the other two checks
// give the same answer either way round.
std::pair<Rect, Rect> TwoWindowRects() {
    const std::vector<Window> children = GetMdiChildren(hwndMDIClient);
    return {GetWindowRect(children.at(0)), GetWindowRect(children.at(1))};
}

bool AreTiled() {
    const auto [first, second] = TwoWindowRects();
    // An empty rectangle meets no other, so without the widths a window squeezed to nothing could
    // pass as tiled.
    return !first.Intersects(second) && first.Width() > 0 && second.Width() > 0;
}

bool AreCascaded() {
    const auto [first, second] = TwoWindowRects();
    return first.Intersects(second) && second.left > first.left && second.top > first.top;
}

// Both windows shown as icons, one of them high up in the middle. Restored first: while one window is maximized, the
// other is maximized when it becomes active.
void MinimizeTwoWindows() {
    const std::vector<Window> children = GetMdiChildren(hwndMDIClient);
    for (const Window child : children) SetWindowState(child, WindowState::kNormal);
    for (const Window child : children) SetWindowState(child, WindowState::kMinimized);
    const Rect icon = GetWindowRect(children.at(0));
    const Rect client = GetClientRect(hwndMDIClient);
    // The icon keeps its size and goes to the top of the area, half the area's width from the
    // left. Icons just minimized might already stand in a row at the bottom, and then the check
    // would hold without the command.
    MoveWindow(children.at(0), Rect{0, 0, icon.Width(), icon.Height()}.Offset(client.Width() / 2, 0));
}

// In a row along the bottom of the area.
bool AreArrangedAsIcons() {
    const auto [first, second] = TwoWindowRects();
    const Rect area = GetWindowRect(hwndMDIClient);
    // The icon that MinimizeTwoWindows moved to the top fails this until the command brings it
    // down to the lower edge.
    return !first.Intersects(second) && first.bottom == area.bottom && second.bottom == area.bottom;
}

// Joins steps or whole groups of them with line breaks. The views may point to strings made in the
// call, such as Dialog("New Report"), since those live until the call is over; a list kept for
// later would not hold. An empty piece still gets its line break, which Drive has to accept: the
// row for Tile has nothing in seen.
std::string Lines(std::initializer_list<std::string_view> steps) { return fmt::format("{}", fmt::join(steps, "\n")); }

// clang-format off
const Way kFixedWays[] = {
    // ---- File
    {cmd::kNew, "&New...\tCtrl+N", "Ctrl+N", kButton, "", Dialog("New File")},
    {cmd::kOpen, "&Open...\tCtrl+O", "Ctrl+O", kButton, "", Dialog("Open")},
    {cmd::kClose, "&Close", "", kButton, "", "expect title null"},
    {cmd::kSave, "&Save\tCtrl+S", "Ctrl+S", kButton, "type x",
     "expect pane 0 \"Document saved\"\ncommand 1300\nexpect title null"},
    {cmd::kSaveAs, "Save &As...", "", kButton, "", Dialog("Save As")},
    {cmd::kPageSetup, "Pa&ge Setup...", "", kButton, "", Dialog("Page Setup")},
    {cmd::kPrintSetup, "Print Se&tup...", "", kButton, "", Dialog("Print Setup")},
    {cmd::kPrint, "&Print...\tCtrl+P", "Ctrl+P", kButton, "", Dialog("Print")},
    {cmd::kImport, "&Import...", "", kButton, "", Dialog("Import - End of File")},
    {cmd::kExportCurrent, "&Current Document...", "", kButton, "", Dialog("Export - Current Document")},
    {cmd::kExportFile, "&Entire File...", "", kButton, "", Dialog("Export - Entire File")},
    {cmd::kExportTagged, "&Tagged Document...", "", kButton, "key Ctrl+Q", Dialog("Export - Tagged Document")},
    {cmd::kExportSelected, "&Select Document(s)...", "", kButton, "", SearchRequest("&Sort selected documents...")},
    {cmd::kExportReport, "&Report...", "", kButton, "", RunReport(false)},
    {cmd::kPack, "Pac&k...", "", kButton, "", Dialog("Pack a File")},
    {cmd::kRecover, "&Recover...", "", kNoButton, "", Dialog("Recover File")},
    {cmd::kFirstRecentFile, "&1 ", "", kButton, "command 1300", "contains title s.kav"},
    {cmd::kFirstRecentFile + 1, "&2 ", "", kButton, "command 1300", "expect title null"},
    {cmd::kFirstRecentFile + 2, "&3 ", "", kButton, "command 1300", "expect title null"},
    {cmd::kLastRecentFile, "&4 ", "", kButton, "command 1300", "expect title null"},
    {cmd::kExit, "E&xit\tAlt+F4", "", kButton, "type x", Box("Save changes to document?", IDCANCEL)},

    // ---- Edit
    {cmd::kUndelete, "&Undelete\tCtrl+Z", "Ctrl+Z, Alt+Backspace", kButton,
     "key Shift+End\nkey Delete\nlacks document Ann Keller", "contains document Name[ Ann Keller"},
    {cmd::kCut, "Cu&t\tCtrl+X", "Ctrl+X, Shift+Delete", kButton, kSelectName,
     "lacks document Ann Keller\nexpect clipboard text/plain \"Ann Keller\""},
    {cmd::kCopy, "&Copy\tCtrl+C", "Ctrl+C, Ctrl+Insert", kButton, kSelectName,
     "contains document Name[ Ann Keller\nexpect clipboard text/plain \"Ann Keller\""},
    {cmd::kPaste, "&Paste\tCtrl+V", "Ctrl+V, Shift+Insert", kButton, "", "contains document Name[ ZedAnn Keller"},
    {cmd::kDelete, "&Delete\tDel", "Delete", kButton, kSelectName, "contains document \"Name[ \""},
    {cmd::kPasteSpecial, "Paste &Special...", "", kButton, "", Dialog("Paste Special")},
    {cmd::kInsertObject, "&Insert Object...", "", kButton, "", Dialog("Insert New Object")},
    {cmd::kFind, "&Find...\tShift+F3", "Shift+F3", kButton, "", Dialog("Find")},
    {cmd::kRepeatFind, "Repeat last fi&nd\tF3", "F3", kButton, kSelectName, Box("End of document.")},
    {cmd::kReplace, "&Replace...", "", kButton, "", Dialog("Replace")},
    {cmd::kGlobalReplace, "&Global Replace...", "", kButton, "", Dialog("Global Replace ")},
    {cmd::kStampDate, "&Date\tCtrl+D", "Ctrl+D", kButton, "", Lines({kInsertedBeforeName, "contains document /"})},
    {cmd::kStampTime, "&Time\tCtrl+T", "Ctrl+T", kButton, "", Lines({kInsertedBeforeName, "contains document :"})},
    {cmd::kStampWeekday, "&Weekday", "", kButton, "", Lines({kInsertedBeforeName, "lacks document /"})},
    {cmd::kEntryForm, "&Entry Form", "", kButton, "",
     Lines({Ticked(cmd::kEntryForm, true), "expect pane 0 \"Edit Entry Form of current file\"",
            "contains document Name[ ", "lacks document Ann Keller"})},

    // ---- View
    {cmd::kNextDocument, "&Next\tAlt+PgDown", "Alt+PageDown, F9", kButton, "", "contains document Bruno Ferri"},
    {cmd::kPreviousDocument, "&Previous\tAlt+PgUp", "Alt+PageUp, Shift+F9", kButton, "command 2640",
     "contains document Laura Greco"},
    {cmd::kFirstDocument, "&First\tAlt+Home", "Alt+Home, Shift+F8", kButton, "command 2640",
     "contains document Ann Keller"},
    {cmd::kLastDocument, "&Last\tAlt+End", "Alt+End, F8", kButton, "", "contains document Mateo Pinto"},
    {cmd::kGotoTagged, "&Goto tagged", "", kButton, "command 2610\nkey Ctrl+Q\ncommand 2630",
     "contains document Bruno Ferri"},
    {cmd::kViewBookmark, "&Bookmark...\tCtrl+F2", "Ctrl+F2", kButton, "", Dialog("View Bookmark")},
    {cmd::kFollowLink, "Hyperte&xt Link\tCtrl+Enter", "Ctrl+Enter", kButton, kOnLink, "contains document Mateo Pinto"},
    {cmd::kBacktrack, "B&acktrack", "", kButton, Lines({kOnLink, "key Ctrl+Enter", "contains document Mateo Pinto"}),
     "contains document Ann Keller"},
    {cmd::kHistory, "&History...", "", kButton, "", Dialog("Hypertext History")},
    {cmd::kDisplay, "&Display...", "", kButton, "", Dialog("Display")},
    {cmd::kZoom, "&Zoom...", "", kButton, "", Dialog("Zoom")},
    {cmd::kZoomIn, "", "", kButton, "", Zoomed(125)},
    {cmd::kZoomOut, "", "", kButton, "", "command 2695\nexpect checked 106 true\npress 2"},

    // ---- Actions
    {cmd::kBooleanSearch, "&Boolean Search...", "", kButton, "", Dialog("Boolean Search")},
    {cmd::kSearchInField, "Search &In Field...", "", kButton, "", Dialog("Search in Field ")},
    {cmd::kNumericSearch, "&Numeric Search...", "", kButton, "", Dialog("Numeric Search")},
    {cmd::kProximitySearch, "&Proximity Search...", "", kButton, "", Dialog("Proximity Search")},
    {cmd::kSingleRangeDate, "&Single Range...", "", kButton, "", Dialog("Date Search")},
    {cmd::kDualRangeDate, "&Dual Range...", "", kButton, "", Dialog("Date Range")},
    {cmd::kDateComparison, "&Comparsion...", "", kButton, "", Dialog("Date Comparison")},
    {cmd::kSort, "&Sort...", "", kButton, "", Dialog(" Sort ")},
    {cmd::kMultipleRequest, "&Multiple Search Request...", "", kButton, "", SearchRequest("Coun&t selected documents")},
    {cmd::kSearchMultipleFiles, "Search M&ultiple Files...", "", kButton, "", Dialog("Search Multiple Files")},
    {cmd::kOutputField, "&Output Field...", "", kButton, "", Dialog("Output Field")},
    {cmd::kTotalField, "Tot&al Field...", "", kButton, "", Dialog(" Total Field")},
    {cmd::kShow, "S&how...", "", kButton, "", Dialog("Show")},
    {cmd::kCountWord, "&Count word or phrase...", "", kButton, "", Dialog("Count Word")},
    {cmd::kHyperOnSelected, "H&yper on selected\tCtrl+Y", "Ctrl+Y", kButton, kSelectName,
     "expect pane 0 \"2 hit(s) in this document\""},
    {cmd::kHyperOnFile, "Hyper on &file...\tCtrl+F", "Ctrl+F", kButton, kSelectName, Dialog("Hyper On File")},

    // ---- Document
    {cmd::kAddDocument, "&Add\tCtrl+A", "Ctrl+A", kButton, "",
     "expect pane 0 \"Document added\"\nexpect document [\"\"]"},
    {cmd::kAddWithEntryForm, "Add w/&Entry Form\tF5", "F5", kButton, "",
     "expect pane 0 \"Document added with an Entry Form\"\ncontains document Name[ \nlacks document Ann Keller"},
    {cmd::kDeleteDocument, "&Delete", "", kButton, "",
     Lines({Box("Are you sure you want to Delete this Document?", IDYES), "expect pane 0 \"DELETED\"",
            "expect enabled 4155 true"})},
    {cmd::kDeleteSelection, "De&lete Selection...", "", kButton, "", SearchRequest("V&iew deleted docs")},
    {cmd::kDeleteDuplicates, "Dele&te Duplicates...", "", kButton, "", Dialog("Delete Duplicate Documents")},
    {cmd::kViewDeleted, "&View Deleted Documents", "", kButton, "", Box("No matches found")},
    {cmd::kUndeleteDocument, "&Undelete", "", kButton, "command 4150\npress 6",
     Lines({Box("Are you sure you want to UnDelete this Document?", IDYES), "expect enabled 4155 false"})},
    {cmd::kTag, "Ta&g\tCtrl+Q", "Ctrl+Q", kButton, "", Lines({Ticked(cmd::kTag, true), "expect enabled 2650 true"})},
    {cmd::kSetBookmark, "&Set Bookmark...\tF2", "F2", kButton, "", Dialog("Set Bookmark")},
    {cmd::kSetLink, "Set &Hypertext Link...\tF4", "F4", kButton, kSelectName, Dialog("Hypertext Links")},
    {cmd::kDataEntry, "Data e&ntry\tCtrl+E", "Ctrl+E", kButton, "",
     Lines({Ticked(cmd::kDataEntry, false), "expect pane 7 \"\""})},

    // ---- Format
    {cmd::kFont, "&Font...", "", kButton, "", Dialog("Font")},
    {cmd::kAlignLeft, "&Left", "", kButton, "command 5130",
     Lines({Ticked(cmd::kAlignLeft, true), Ticked(cmd::kAlignRight, false), kChanged})},
    {cmd::kAlignCenter, "&Centered", "", kButton, "",
     Lines({Ticked(cmd::kAlignCenter, true), Ticked(cmd::kAlignLeft, false), kChanged})},
    {cmd::kAlignRight, "&Right", "", kButton, "",
     Lines({Ticked(cmd::kAlignRight, true), Ticked(cmd::kAlignLeft, false), kChanged})},
    {cmd::kNormal, "&Normal", "", kButton, "key Shift+End\ncommand 5252\nexpect ticked 5252 true",
     Ticked(cmd::kBold, false)},
    {cmd::kBold, "&Bold\tCtrl+B", "Ctrl+B", kButton, kSelectName, Lines({Ticked(cmd::kBold, true), kChanged})},
    {cmd::kItalic, "&Italic\tCtrl+I", "Ctrl+I", kButton, kSelectName, Lines({Ticked(cmd::kItalic, true), kChanged})},
    {cmd::kUnderline, "&Underline\tCtrl+U", "Ctrl+U", kButton, kSelectName,
     Lines({Ticked(cmd::kUnderline, true), kChanged})},
    {cmd::kStrikeout, "&Strikeout\tCtrl+K", "Ctrl+K", kButton, kSelectName,
     Lines({Ticked(cmd::kStrikeout, true), kChanged})},
    {cmd::kSuperscript, "Su&perscript", "", kButton, kSelectName, Lines({Ticked(cmd::kSuperscript, true), kChanged})},
    {cmd::kSubscript, "Subs&cript", "", kButton, kSelectName, Lines({Ticked(cmd::kSubscript, true), kChanged})},
    {cmd::kSingleSpacing, "&Single", "", kButton, "command 5318",
     Lines({Ticked(cmd::kSingleSpacing, true), Ticked(cmd::kDoubleSpacing, false), kChanged})},
    {cmd::kOneAndHalfSpacing, "&1.5 Lines", "", kButton, "",
     Lines({Ticked(cmd::kOneAndHalfSpacing, true), Ticked(cmd::kSingleSpacing, false), kChanged})},
    {cmd::kDoubleSpacing, "&Double", "", kButton, "",
     Lines({Ticked(cmd::kDoubleSpacing, true), Ticked(cmd::kSingleSpacing, false), kChanged})},
    {cmd::kLeftTab, "", "", kButton, "press 5322", Lines({Ticked(cmd::kLeftTab, true), Ticked(cmd::kDecimalTab, false)})},
    {cmd::kCenterTab, "", "", kButton, "", Lines({Ticked(cmd::kCenterTab, true), Ticked(cmd::kLeftTab, false)})},
    {cmd::kRightTab, "", "", kButton, "", Lines({Ticked(cmd::kRightTab, true), Ticked(cmd::kLeftTab, false)})},
    {cmd::kDecimalTab, "", "", kButton, "", Lines({Ticked(cmd::kDecimalTab, true), Ticked(cmd::kLeftTab, false)})},
    {cmd::kSetPageBreak, "&Set Page Break", "", kButton, "", kChanged},
    {cmd::kRemovePageBreak, "&Remove Page Break", "", kButton, "command 5630\ncommand 1400", kChanged},
    {cmd::kRepaginate, "Re&paginate\tCtrl+G", "Ctrl+G", kButton, "", "expect pane 2 \"Col 1\""},
    {cmd::kTabs, "Ta&bs...", "", kButton, "", Dialog("Tabs")},
    {cmd::kIndents, "&Indents...", "", kButton, "", Dialog("Indents")},

    // ---- Tools
    {cmd::kNewReport, "&New Report...", "", kButton, "", Dialog("New Report")},
    {cmd::kOpenReport, "&Open/Edit Report...", "", kButton, "", Dialog("Report Manager")},
    {cmd::kRunReport, "&Run Report...\tCtrl+R", "Ctrl+R", kButton, "", RunReport(true)},
    {cmd::kCloseReport, "&Close Report\tCtrl+S", "Ctrl+S", kButton, kDesign,
     Lines({"expect ticked 7050 false", "expect ticked 2692 false", Dialog("New Report")})},
    {cmd::kPlaceField, "&Place Field...\tAlt+P", "Alt+P", kNoButton, kDesign, Dialog("Field Placement")},
    {cmd::kGroupFooter, "&Group Footer...", "", kNoButton, kDesign, Dialog("Group Footer")},
    {cmd::kReportSettings, "R&eport Settings...", "", kNoButton, kDesign, Dialog("Report Settings")},
    {cmd::kCountDocuments, "Co&unt Documents", "", kNoButton, kDesign,
     "expect pane 0 \"Position Drag'n'Drop cursor, then click left mouse button\""},
    {cmd::kPlaceText, "Place Te&xt...", "", kNoButton, kDesign, Dialog("Place Text")},
    {cmd::kReportSpacing, "&Spacing...", "", kNoButton, kDesign, Dialog("Relative Spacing")},
    {cmd::kHeader, "&Header...", "", kNoButton, kDesign, Dialog("Header")},
    {cmd::kFooter, "&Footer...", "", kNoButton, kDesign, Dialog("Footer")},
    {cmd::kResetRow, "Rese&t row", "", kNoButton, kDesign,
     "expect pane 0 \"Position Drag'n'Drop cursor, then click left mouse button\""},
    {cmd::kFloatingTools, "Floating Tool &Bar", "", kNoButton, kDesign, Ticked(cmd::kFloatingTools, false)},
    {cmd::kEditMailMerge, "Create/Edit &Mail Merge Letter...", "", kButton, "",
     Dialog("Create/Edit Mail Merge Letter")},
    {cmd::kViewMailMerge, "&View Mail Merge...", "", kButton, "", Box("Mailmerge Reports do not exist")},
    {cmd::kPrintMailMerge, "&Print Mail Merge...", "", kButton, "", Box("Mailmerge Reports do not exist")},
    {cmd::kAutoSpell, "A&uto Spell Checking", "", kButton, "", Lines({Ticked(cmd::kAutoSpell, true), "command 6752"})},
    {cmd::kSpelling, "&Spelling...\tF7", "F7, Ctrl+L", kButton, "",
     "contains box Words Checked: 15,  Incorrect Words: 0\npress 1"},
    {cmd::kDial, "&Dial Phone Number...\tCtrl+W", "Ctrl+W", kButton, "",
     Box("No phone number selected\\n or selected phone number exceeds 50 characters")},
    {cmd::kAutoField, "Auto &Field Recognition...", "", kButton, "", Dialog("Automatic Field Recognition")},

    // ---- Options
    {cmd::kFilePreferences, "&File Preferences...", "", kButton, "", Dialog("File Preferences")},
    {cmd::kPassword, "&Password/Encrypt...", "", kButton, "", Dialog("Security")},
    {cmd::kDateTimeFormats, "&Date/Time Formats...", "", kButton, "", Dialog("Date/Time Formats")},
    {cmd::kOutputSeparator, "&Output Separator...", "", kButton, "", Dialog("Output Separator")},
    {cmd::kGlobalPreferences, "&Global Preferences...", "", kButton, "", Dialog("Global Preferences")},
    {cmd::kCustomizeButtons, "&Customize Button Bars...", "", kNoButton, "", Dialog("Customize Button Bars")},
    {cmd::kWordWrap, "&Word Wrap", "", kButton, "", Lines({Ticked(cmd::kWordWrap, false), "expect pane 8 \"\"", "command 5400"})},
    {cmd::kAlwaysOnTop, "Always On &Top", "", kButton, "", Lines({Ticked(cmd::kAlwaysOnTop, true), "command 6751"})},
    {cmd::kCaseSensitive, "", "", kButton, "", Ticked(cmd::kCaseSensitive, true)},

    // ---- Window
    {cmd::kTile, "&Tile", "", kButton, Lines({kTwoWindows, "command 18100"}), "", nullptr, AreTiled},
    {cmd::kCascade, "&Cascade", "", kButton, Lines({kTwoWindows, "command 18050"}), "", nullptr, AreCascaded},
    {cmd::kArrangeIcons, "Arrange &Icons", "", kButton, kTwoWindows, "", MinimizeTwoWindows, AreArrangedAsIcons},
    {cmd::kCloseAll, "Close &All", "", kButton, "", "expect title null"},

    // ---- Help
    {cmd::kHelpContents, "&Contents\tF1", "F1", kNoButton, "", Help("Kavrel manual")},
    {cmd::kHelpOnHelp, "&How to use Help", "", kNoButton, "", Help("Using Help")},
    {cmd::kHelpSearch, "&Search for Help", "", kNoButton, "", "expect focus 8303\nkey Escape"},
    {cmd::kHelpKeys, "&Keys Help", "", kNoButton, "", Help("Ctrl+N, Ctrl+O")},
    {cmd::kHelpMode, "Help &Mode\tShift+F1", "Shift+F1", kButton, "",
     Lines({Ticked(cmd::kHelpMode, true), "command 1100", "expect dialog null", Help("Choose a template")})},
    {cmd::kAbout, "&About Kavrel...", "", kButton, "", Dialog("About Kavrel", IDOK)},

    // ---- Keys without a menu item
    {cmd::kFocusFontBox, "", "Alt+N", kNoButton, "", "expect focus 1234"},
    {cmd::kFocusSizeBox, "", "Alt+S", kNoButton, "", "expect focus 1236"},
    {cmd::kSwitchPane, "", "F6", kNoButton, "search Oslo\nexpect focus 200", "expect focus 0"},
};
// clang-format on

std::vector<Way> ColorWays() {
    // The colours lie at consecutive commands from each of the two starts, in the order of
    // rgColorTable: the text colour at index 2 is kFirstTextColor + 2 and its menu item is
    // rgColorTable[2].name. They have no button and no key, so each makes one run. That the
    // document changed is all that is checked, not which colour it got.
    std::vector<Way> ways;
    for (const int first : {cmd::kFirstTextColor, cmd::kFirstBackgroundColor}) {
        for (int index = 0; index < kColorCount; ++index) {
            ways.push_back({first + index, rgColorTable[index].name, "", kNoButton, kSelectName, kChanged});
        }
    }
    return ways;
}

const std::vector<Way>& AllWays() {
    static const std::vector<Way> ways = [] {
        std::vector<Way> all(std::begin(kFixedWays), std::end(kFixedWays));
        for (Way& way : ColorWays()) all.push_back(std::move(way));
        return all;
    }();
    return ways;
}

std::vector<std::string> Split(const std::string& keys) {
    std::vector<std::string> names;
    // "Ctrl+Z, Alt+Backspace" has its ", " at 6, so the first name is 6 long and the next begins
    // at 8. There find gives npos, the minimum makes it the length 21, and the start moves to 23,
    // which ends the loop. Empty text gives no names, so a command without keys gets no key runs.
    for (size_t start = 0; start < keys.size();) {
        const size_t end = std::min(keys.find(", ", start), keys.size());
        names.push_back(keys.substr(start, end - start));
        start = end + 2;
    }
    return names;
}

// Spells a key as the table does, with the modifiers in the fixed order Ctrl, Shift, Alt. The
// table must keep to it, since the names are compared as text.
std::string KeyName(const Accelerator& key) {
    std::string name;
    if (key.modifiers & kCtrl) name += "Ctrl+";
    if (key.modifiers & kShift) name += "Shift+";
    if (key.modifiers & kAlt) name += "Alt+";
    if (key.key >= VK_F1 && key.key <= VK_F12) return name + fmt::format("F{}", key.key - VK_F1 + 1);
    static const std::map<int, std::string> kNames = {
        {VK_DELETE, "Delete"}, {VK_INSERT, "Insert"}, {VK_BACK, "Backspace"}, {VK_HOME, "Home"},
        {VK_END, "End"},       {VK_PRIOR, "PageUp"},  {VK_NEXT, "PageDown"}};
    const auto named = kNames.find(key.key);
    // The code of a letter or digit key is its ASCII character, with letters as capitals, so such
    // a key needs no entry in the map.
    return name + (named != kNames.end() ? named->second : std::string(1, static_cast<char>(key.key)));
}

// Each test that opens the sample sets this before StartProgram, as OpenFreshSample writes to it
// and opens it again.
Path sample;

// Every way starts from the same state: one window on a fresh copy of the sample, no other file, and "Zed" on the
// clipboard.
void OpenFreshSample() {
    // With the mark for changes cleared the close asks nothing. It is cleared again for each
    // window, because after one is closed another may be the current one; the loop ends when none
    // is left.
    while (hwndCurDoc) {
        doc.fDocChanged = false;
        Drive("command 1300");
    }
    // The file from kTwoWindows has to go, as the next run makes it anew. Removing a file that is
    // not there is no error, so runs without a second window need no check.
    std::filesystem::remove(TempPath(kSecondFile));
    // Comes after the windows are closed, since it overwrites the file they had open. What the run
    // before saved is lost with it.
    std::filesystem::copy_file(SourcePath("data/Sample.kav"), sample,
                               std::filesystem::copy_options::overwrite_existing);
    // The open dialog takes the file name in control 1152. The last step compares the whole first
    // document, so that a run that does not start from the known text fails here.
    Drive(
        fmt::format("command 1200\nset 1152 {}\npress 1\nexpect document [\"Name[ Ann Keller\", \"City[ Rome\", "
                    "\"Amount[ 120.50\", \"Date[ 1-8-2025\", \"Note[ Two oak chairs, waxed. Paid in cash.\"]",
                    sample.string()));
    // Set again for each run, because Cut and Copy leave the name there and Paste counts on "Zed".
    automation::PutOnClipboard("text/plain", kClipboardText);
}

// Alone on the tool bar, so that the bar is short enough for every button to be seen.
void PutOnToolBar(int command) {
    // A bar list holds places in the catalog, and the distance from its first entry is that place.
    // The command must have an entry, as the pointer is not checked; the test calls this only for
    // rows with a button.
    const ButtonCatalogEntry* entry = FindCatalogEntry(command);
    barLists[kToolBarRow] = {static_cast<int>(entry - ButtonCatalog().data())};
    BuildBarButtons();
    UpdateCommandStates();
}

class CommandWays : public testing::TestWithParam<Way> {};

TEST_P(CommandWays, EachWayDoesTheCommandsJob) {
    const Way& way = GetParam();
    sample = TempPath("s.kav");
    // Without an option copy_file fails when the target exists, so the temporary directory has to
    // be without s.kav when a test begins.
    std::filesystem::copy_file(SourcePath("data/Sample.kav"), sample);
    StartProgram(sample);

    const auto give = [&](const std::string& how, const std::string& step) {
        SCOPED_TRACE(how);
        OpenFreshSample();
        // Done for the menu and the keys as well, because Ticked looks at the button too.
        if (way.button) PutOnToolBar(way.command);
        Drive(way.mode);
        if (way.prepare) way.prepare();
        // One script for both, as a dialog that the command opens has to be read and closed by the
        // steps of seen.
        Drive(Lines({step, way.seen}));
        if (way.holds) {
            EXPECT_TRUE(way.holds());
        }
    };
    if (!way.item.empty()) {
        // A recent file's item begins with its number, and the path follows.
        const bool recent = way.command >= cmd::kFirstRecentFile && way.command <= cmd::kLastRecentFile;
        if (recent) EXPECT_THAT(GetMenuItemText(hMenuMain, way.command), testing::StartsWith(way.item));
        else EXPECT_EQ(GetMenuItemText(hMenuMain, way.command), way.item);
        give("menu", fmt::format("command {}", way.command));
    }
    // Fails both ways: for a button promised but not in the catalog, and for one in the catalog
    // that the row denies.
    EXPECT_EQ(FindCatalogEntry(way.command) != nullptr, way.button);
    if (way.button) give("button", fmt::format("press {}", way.command));
    for (const std::string& key : Split(way.keys)) give(key, "key " + key);
}

// Googletest demands names that are unique and made of letters, digits and underscores; the number
// meets this while each command has one row.
std::string NameOf(const testing::TestParamInfo<Way>& info) { return std::to_string(info.param.command); }

// The prefix makes this suite All/CommandWays. The plain tests below, under CommandWays, do not
// use the fixture, and googletest does not let one suite mix fixtures.
INSTANTIATE_TEST_SUITE_P(All, CommandWays, testing::ValuesIn(AllWays()), NameOf);

// A button that no menu item stands for is there in every mode with a document: the zoom buttons as Zoom is, the tab
// kinds but on a deleted document, the case-sensitive searches always.
bool ButtonAloneIsEnabled(int id, bool deletedDocument) {
    if (id == cmd::kZoomIn || id == cmd::kZoomOut) return IsMenuItemEnabled(hMenuMain, cmd::kZoom);
    // The range is right only while the four tab commands lie next to each other, the left one
    // first and the decimal one last.
    return !(deletedDocument && id >= cmd::kLeftTab && id <= cmd::kDecimalTab);
}

// In every mode a button can be pressed exactly when its menu item can be chosen. Where the menu in place lacks the
// item, the button is greyed unless its command needs no document.
TEST(CommandWays, ButtonsAreGreyedWhereTheirItemsAre) {
    sample = TempPath("s.kav");
    std::filesystem::copy_file(SourcePath("data/Sample.kav"), sample);
    StartProgram(sample);
    for (BarList& list : barLists) list.clear();
    // Puts each catalog entry but the gap on a bar. They are split between the two, as a full row
    // has kMaxBarEntries: of 125 entries, 1 to 62 would go to the tool bar and 63 to 124 to the
    // format bar.
    for (int index = kGapEntry + 1; index < kButtonCatalogSize; ++index)
        barLists[index <= kButtonCatalogSize / 2 ? kToolBarRow : kFormatBarRow].push_back(index);
    BuildBarButtons();

    // Each mode starts from the fresh sample, so the modes do not add up. "read-only" closes it
    // and opens it once more with 1040 pressed in the dialog. The name "deleted document" is also
    // compared in the loop below and must be changed in both places.
    const std::pair<std::string, std::string> kModes[] = {
        {"document", ""},
        {"selection", kSelectName},
        {"tagged", "key Ctrl+Q"},
        {"deleted document", "command 4150\npress 6"},
        {"entry form", "command 2550"},
        {"report design", kDesign},
        {"read-only", fmt::format("command 1300\ncommand 1200\npress 1040\nset 1152 {}\npress 1", sample.string())},
        {"no document", "command 1300"},
    };
    for (const auto& [name, steps] : kModes) {
        SCOPED_TRACE(name);
        OpenFreshSample();
        Drive(steps);
        // Plays the message that comes before a menu opens, the moment for the frame to set its
        // items. Without it the menu could still show the states of an earlier moment. The menu is
        // fetched in each mode, since the one in place can differ.
        SendMessage(hwndFrame, {.id = WM_INITMENU});
        const Menu menu = GetMenu(hwndFrame);
        for (int index = kGapEntry + 1; index < kButtonCatalogSize; ++index) {
            const int id = ButtonCatalog()[index].command;
            // May be null, so it is tested before use. The expected state comes from the menu item
            // if there is one; failing that, with a document open, from ButtonAloneIsEnabled; and
            // with none open, from the command's own mark that it needs no document.
            const Command* command = FindCommand(id);
            // Delete Duplicates, which does nothing without a document, is left as it was in the document mode.
            const bool expected = HasMenuItem(menu, id) ? IsMenuItemEnabled(menu, id)
                                  : hwndCurDoc
                                      ? ButtonAloneIsEnabled(id, name == "deleted document")
                                      : id == cmd::kDeleteDuplicates || (command && command->Has(kWithoutDocument));
            EXPECT_EQ(IsEnabled(hwndButtonBar, id), expected) << id;
        }
    }
}

// A command that works on the document in view keeps the Retrieve bar (200 is its Next button); one that leaves the
// document closes it first.
TEST(CommandWays, TheRetrieveBarStaysForCopyAndClosesForNext) {
    sample = TempPath("s.kav");
    std::filesystem::copy_file(SourcePath("data/Sample.kav"), sample);
    StartProgram(sample);
    // The search leaves the focus on the bar, so F6 moves it to the document first; otherwise the
    // selection and the copy would not reach the text. F9 then steps from document 4, where the
    // search had stopped, to document 5, the next in the file, and 200 is no longer usable.
    Drive(
        "search Oslo\nexpect pane 1 \"Doc 4 of 38\"\nkey F6\nkey Shift+End\nkey Ctrl+C\ncommand 2200\n"
        "expect usable 200 true\nkey F9\nexpect usable 200 false\nexpect pane 1 \"Doc 5 of 38\"");
}

// The table above leaves out only what it cannot show here.
TEST(CommandWays, TheTableHoldsEveryMenuItemButtonAndKey) {
    StartProgram();
    std::set<int> listed;
    std::map<int, std::set<std::string>> keys;
    for (const Way& way : AllWays()) {
        listed.insert(way.command);
        for (const std::string& key : Split(way.keys)) keys[way.command].insert(key);
    }
    // These need what the sample lacks: objects of another program, a word index, a scanner.
    const std::set<int> kElsewhere = {cmd::kIndex, cmd::kOcr, cmd::kPasteLink, cmd::kLinks, cmd::kObject};
    // Multiples of kMenuTitleIdStep are the ids of menu titles, which are no commands. A catalog
    // entry counts whatever its number. The check goes from the program to the table; a row whose
    // item or button has gone fails in EachWayDoesTheCommandsJob.
    for (int id = 1; id < kMenuTitleIdStep * 40; ++id) {
        const bool offered = (HasMenuItem(hMenuMain, id) && id % kMenuTitleIdStep != 0) || FindCatalogEntry(id);
        if (offered && !kElsewhere.contains(id)) {
            EXPECT_TRUE(listed.contains(id)) << id;
        }
    }
    for (const Accelerator& key : GetAccelerators(false)) {
        // For a command without a row the index makes an empty set, so its missing key is reported
        // like any other.
        EXPECT_TRUE(keys[key.command].contains(KeyName(key))) << key.command << " " << KeyName(key);
    }
}

}  // namespace
