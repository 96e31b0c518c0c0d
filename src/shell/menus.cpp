/*
 * Describes the main menu bar, the bar without a document and the context menu as trees of
 * MenuItem values, then turns them into the three global Menu handles. The builder functions
 * return plain values, so a submenu can be built once for a bar and again for the context menu.
 * LoadMenus puts the trees together, passes them through WithIcons, which adds the tool button
 * pictures, and creates the menus. Only then does it insert the items that depend on the settings
 * or on an OCR program. DestroyMenus releases the handles.
 */
#include "shell/menus.h"

#include <utility>

#include "platform/ocr_conversation.h"
#include "shell/bars/button_catalog.h"
#include "shell/colors.h"
#include "shell/commands.h"
#include "shell/settings.h"
#include "store/rebuild/pack.h"

namespace {

using Items = std::vector<MenuItem>;

// The recent files get their texts from LabelRecentFileItems.
Items WithRecentFilesAndExit(Items items) {
    // The tail brings its own separator, so the list passed in must not end with one.
    items.push_back(kMenuSeparator);
    // The ids are consecutive and both ends belong to the range; the first one gets the
    // placeholder "FileName1".
    for (int id = cmd::kFirstRecentFile; id <= cmd::kLastRecentFile; ++id) {
        items.emplace_back(id, "FileName" + std::to_string(id - cmd::kFirstRecentFile + 1));
    }
    items.push_back(kMenuSeparator);
    items.emplace_back(cmd::kExit, "E&xit\tAlt+F4");
    return items;
}

// Gives the colours consecutive ids in the order of rgColorTable, so that id minus firstId is the
// index in the table: the third colour has firstId + 2. The ids reserved from firstId on must be
// at least as many as the table's entries, or they run into other commands.
MenuItem ColorMenu(std::string title, int firstId) {
    Items items;
    // The swatch also keeps WithIcons from giving the item a picture.
    for (const NamedColor& entry : rgColorTable) items.push_back(MenuItem(firstId++, entry.name).Swatch(entry.color));
    return {std::move(title), std::move(items)};
}

// clang-format off

// ---- What several menus share

MenuItem NewItem() { return {cmd::kNew, "&New...\tCtrl+N"}; }
// The text after the tab only shows the key. The key itself comes from GetAccelerators, so the two
// must be changed together.
MenuItem OpenItem() { return {cmd::kOpen, "&Open...\tCtrl+O"}; }
MenuItem CutItem() { return {cmd::kCut, "Cu&t\tCtrl+X"}; }
MenuItem CopyItem() { return {cmd::kCopy, "&Copy\tCtrl+C"}; }
MenuItem PasteItem() { return {cmd::kPaste, "&Paste\tCtrl+V"}; }
// Also on the menu without a file, for a user whose only file no longer opens.
MenuItem RecoverItem() { return {cmd::kRecover, "&Recover..."}; }
MenuItem DisplayItem() { return {cmd::kDisplay, "&Display..."}; }
MenuItem GlobalPreferencesItem() { return {cmd::kGlobalPreferences, "&Global Preferences..."}; }
MenuItem CustomizeItem() { return {cmd::kCustomizeButtons, "&Customize Button Bars..."}; }
MenuItem AlwaysOnTopItem() { return {cmd::kAlwaysOnTop, "Always On &Top"}; }
MenuItem BackgroundMenu() { return ColorMenu("Bac&kground Color", cmd::kFirstBackgroundColor); }

// Built without an id, as the Format menu uses it; ContextMenu adds one to its own copy.
MenuItem AlignmentMenu() {
    return {"&Alignment", {
        {cmd::kAlignLeft, "&Left"},
        {cmd::kAlignCenter, "&Centered"},
        {cmd::kAlignRight, "&Right"},
    }};
}

// The title is a parameter because the two menus that hold this one mark different letters: E on
// the Format menu, T on the context menu.
MenuItem StyleMenu(std::string title) {
    return {std::move(title), {
        {cmd::kNormal, "&Normal"},
        kMenuSeparator,
        {cmd::kBold, "&Bold\tCtrl+B"},
        {cmd::kItalic, "&Italic\tCtrl+I"},
        {cmd::kUnderline, "&Underline\tCtrl+U"},
        {cmd::kStrikeout, "&Strikeout\tCtrl+K"},
        {cmd::kSuperscript, "Su&perscript"},
        {cmd::kSubscript, "Subs&cript"},
    }};
}

MenuItem StampMenu() {
    return {"Sta&mp", {
        {cmd::kStampDate, "&Date\tCtrl+D"},
        {cmd::kStampTime, "&Time\tCtrl+T"},
        {cmd::kStampWeekday, "&Weekday"},
    }};
}

MenuItem SpacingMenu() {
    return {"&Line Spacing", {
        {cmd::kSingleSpacing, "&Single"},
        {cmd::kOneAndHalfSpacing, "&1.5 Lines"},
        {cmd::kDoubleSpacing, "&Double"},
    }};
}

// ---- The menu bar. No title takes N, P or S as its mnemonic: with Alt those are the keys of commands.

MenuItem FileMenu() {
    // LoadMenus names kImport and kPack as the places for the OCR and index items, so both
    // commands have to stay on the main bar.
    return {"&File", WithRecentFilesAndExit({
        NewItem(),
        OpenItem(),
        {cmd::kClose, "&Close"},
        {cmd::kSave, "&Save\tCtrl+S"},
        {cmd::kSaveAs, "Save &As..."},
        kMenuSeparator,
        {cmd::kPageSetup, "Pa&ge Setup..."},
        {cmd::kPrintSetup, "Print Se&tup..."},
        {cmd::kPrint, "&Print...\tCtrl+P"},
        kMenuSeparator,
        {cmd::kImport, "&Import..."},
        {"&Export", {
            {cmd::kExportCurrent, "&Current Document..."},
            {cmd::kExportFile, "&Entire File..."},
            {cmd::kExportTagged, "&Tagged Document..."},
            {cmd::kExportSelected, "&Select Document(s)..."},
            {cmd::kExportReport, "&Report..."},
        }},
        kMenuSeparator,
        {cmd::kPack, "Pac&k..."},
        RecoverItem(),
    })};
}

MenuItem EditMenu() {
    return {"&Edit", {
        {cmd::kUndelete, "&Undelete\tCtrl+Z"},
        kMenuSeparator,
        CutItem(),
        CopyItem(),
        PasteItem(),
        {cmd::kDelete, "&Delete\tDel"},
        kMenuSeparator,
        {cmd::kPasteLink, "Paste &Link"},
        {cmd::kPasteSpecial, "Paste &Special..."},
        {cmd::kInsertObject, "&Insert Object..."},
        {cmd::kLinks, "Lin&ks..."},
        {cmd::kObject, "&Object..."},
        kMenuSeparator,
        {cmd::kFind, "&Find...\tShift+F3"},
        {cmd::kRepeatFind, "Repeat last fi&nd\tF3"},
        {cmd::kReplace, "&Replace..."},
        {cmd::kGlobalReplace, "&Global Replace..."},
        kMenuSeparator,
        StampMenu(),
        {cmd::kEntryForm, "&Entry Form"},
    }};
}

MenuItem ViewMenu() {
    return {"&View", {
        {cmd::kNextDocument, "&Next\tAlt+PgDown"},
        {cmd::kPreviousDocument, "&Previous\tAlt+PgUp"},
        {cmd::kFirstDocument, "&First\tAlt+Home"},
        {cmd::kLastDocument, "&Last\tAlt+End"},
        {cmd::kGotoTagged, "&Goto tagged"},
        {cmd::kViewBookmark, "&Bookmark...\tCtrl+F2"},
        kMenuSeparator,
        {cmd::kFollowLink, "Hyperte&xt Link\tCtrl+Enter"},
        {cmd::kBacktrack, "B&acktrack"},
        {cmd::kHistory, "&History..."},
        kMenuSeparator,
        DisplayItem(),
        {cmd::kZoom, "&Zoom..."},
    }};
}

MenuItem ActionsMenu() {
    return {"&Actions", {
        {cmd::kBooleanSearch, "&Boolean Search..."},
        {cmd::kSearchInField, "Search &In Field..."},
        {cmd::kNumericSearch, "&Numeric Search..."},
        {cmd::kProximitySearch, "&Proximity Search..."},
        {"&Date Search", {
            {cmd::kSingleRangeDate, "&Single Range..."},
            {cmd::kDualRangeDate, "&Dual Range..."},
            {cmd::kDateComparison, "&Comparsion..."},
        }},
        {cmd::kSort, "&Sort..."},
        kMenuSeparator,
        {cmd::kMultipleRequest, "&Multiple Search Request..."},
        {cmd::kSearchMultipleFiles, "Search M&ultiple Files..."},
        kMenuSeparator,
        {cmd::kOutputField, "&Output Field..."},
        {cmd::kTotalField, "Tot&al Field..."},
        {cmd::kShow, "S&how..."},
        {cmd::kCountWord, "&Count word or phrase..."},
        kMenuSeparator,
        {cmd::kHyperOnSelected, "H&yper on selected\tCtrl+Y"},
        {cmd::kHyperOnFile, "Hyper on &file...\tCtrl+F"},
    }};
}

MenuItem DocumentMenu() {
    return {"&Document", {
        {cmd::kAddDocument, "&Add\tCtrl+A"},
        {cmd::kAddWithEntryForm, "Add w/&Entry Form\tF5"},
        kMenuSeparator,
        {cmd::kDeleteDocument, "&Delete"},
        {cmd::kDeleteSelection, "De&lete Selection..."},
        {cmd::kDeleteDuplicates, "Dele&te Duplicates..."},
        {cmd::kViewDeleted, "&View Deleted Documents"},
        {cmd::kUndeleteDocument, "&Undelete"},
        kMenuSeparator,
        {cmd::kTag, "Ta&g\tCtrl+Q"},
        {cmd::kSetBookmark, "&Set Bookmark...\tF2"},
        {cmd::kSetLink, "Set &Hypertext Link...\tF4"},
        kMenuSeparator,
        {cmd::kDataEntry, "Data e&ntry\tCtrl+E"},
    }};
}

// File already has F and Options has O, so this title takes R.
MenuItem FormatMenu() {
    return {"Fo&rmat", {
        {cmd::kFont, "&Font..."},
        AlignmentMenu(),
        StyleMenu("Styl&e"),
        ColorMenu("Foreground C&olor", cmd::kFirstTextColor),
        BackgroundMenu(),
        SpacingMenu(),
        kMenuSeparator,
        {cmd::kSetPageBreak, "&Set Page Break"},
        {cmd::kRemovePageBreak, "&Remove Page Break"},
        {cmd::kRepaginate, "Re&paginate\tCtrl+G"},
        kMenuSeparator,
        {cmd::kTabs, "Ta&bs..."},
        {cmd::kIndents, "&Indents..."},
    }};
}

// The commands under Report Tools, except the floating tool bar, are enabled only in report design
// and only while nothing holds the tools; mode_states.cpp decides this by id, wherever the item
// stands.
MenuItem ToolsMenu() {
    return {"&Tools", {
        {cmd::kNewReport, "&New Report..."},
        {cmd::kOpenReport, "&Open/Edit Report..."},
        {cmd::kRunReport, "&Run Report...\tCtrl+R"},
        {cmd::kCloseReport, "&Close Report\tCtrl+S"},
        {"Report &Tools", {
            {cmd::kPlaceField, "&Place Field...\tAlt+P"},
            {cmd::kGroupFooter, "&Group Footer..."},
            {cmd::kReportSettings, "R&eport Settings..."},
            {cmd::kCountDocuments, "Co&unt Documents"},
            {cmd::kPlaceText, "Place Te&xt..."},
            {cmd::kReportSpacing, "&Spacing..."},
            {cmd::kHeader, "&Header..."},
            {cmd::kFooter, "&Footer..."},
            {cmd::kResetRow, "Rese&t row"},
            kMenuSeparator,
            {cmd::kFloatingTools, "Floating Tool &Bar"},
        }},
        kMenuSeparator,
        {cmd::kEditMailMerge, "Create/Edit &Mail Merge Letter..."},
        {cmd::kViewMailMerge, "&View Mail Merge..."},
        {cmd::kPrintMailMerge, "&Print Mail Merge..."},
        kMenuSeparator,
        {cmd::kAutoSpell, "A&uto Spell Checking"},
        {cmd::kSpelling, "&Spelling...\tF7"},
        kMenuSeparator,
        {cmd::kDial, "&Dial Phone Number...\tCtrl+W"},
        {cmd::kAutoField, "Auto &Field Recognition..."},
    }};
}

MenuItem OptionsMenu() {
    return {"&Options", {
        {cmd::kFilePreferences, "&File Preferences..."},
        {cmd::kPassword, "&Password/Encrypt..."},
        {cmd::kDateTimeFormats, "&Date/Time Formats..."},
        {cmd::kOutputSeparator, "&Output Separator..."},
        kMenuSeparator,
        GlobalPreferencesItem(),
        CustomizeItem(),
        kMenuSeparator,
        {cmd::kWordWrap, "&Word Wrap"},
        AlwaysOnTopItem(),
    }};
}

// MenuItem is spelled out here because WindowList is called on the finished value, and a bare
// braced list has no members to call.
MenuItem WindowMenu() {
    return MenuItem{"&Window", {
        {cmd::kTile, "&Tile"},
        {cmd::kCascade, "&Cascade"},
        {cmd::kArrangeIcons, "Arrange &Icons"},
        {cmd::kCloseAll, "Close &All"},
    }}.WindowList();
}

MenuItem HelpMenu() {
    return {"&Help", {
        {cmd::kHelpContents, "&Contents\tF1"},
        {cmd::kHelpOnHelp, "&How to use Help"},
        {cmd::kHelpSearch, "&Search for Help"},
        {cmd::kHelpKeys, "&Keys Help"},
        {cmd::kHelpMode, "Help &Mode\tShift+F1"},
        kMenuSeparator,
        {cmd::kAbout, "&About Kavrel..."},
    }};
}

// This bar has no View or Options menu, so the display and preference commands that make sense
// without a file stand here.
MenuItem NoDocumentFileMenu() {
    return {"&File", WithRecentFilesAndExit({
        NewItem(), OpenItem(),
        kMenuSeparator,
        RecoverItem(),
        kMenuSeparator,
        DisplayItem(), GlobalPreferencesItem(), CustomizeItem(), AlwaysOnTopItem(),
    })};
}

// Each submenu gets an id from popup, 101 for the stamps up to 106 for the spacing, by which it
// can be told from the others. The builders return new values, so the submenus of the main bar
// keep no trace of these ids.
Items ContextMenu() {
    return {
        CutItem(), CopyItem(), PasteItem(),
        kMenuSeparator,
        {cmd::kHyperOnSelected, "H&yper"},
        {cmd::kHyperOnFile, "Hyper &file..."},
        kMenuSeparator,
        StampMenu().Id(popup::kStamp),
        AlignmentMenu().Id(popup::kAlignment),
        StyleMenu("S&tyle").Id(popup::kStyle),
        ColorMenu("Foreground &Color", cmd::kFirstTextColor).Id(popup::kTextColor),
        BackgroundMenu().Id(popup::kBackgroundColor),
        SpacingMenu().Id(popup::kSpacing),
    };
}

// clang-format on

// An item shows the picture of its tool button, unless that place is needed for a check mark or a swatch.
Items WithIcons(Items items) {
    // Works on its own copy of the list and goes down through all submenus; an empty list ends the
    // recursion.
    for (MenuItem& item : items) {
        // An item whose id is 0 is not looked up. Submenus with an id are, so an id from popup
        // that was also a catalog command would take over that command's picture.
        const ButtonCatalogEntry* button = item.id != 0 ? FindCatalogEntry(item.id) : nullptr;
        if (button && !button->twoState && button->group == ButtonGroup::kNone && !item.swatch)
            item.icon = button->icon;
        // The sublist is moved out and the finished one moved back, which spares a copy of the
        // tree at each level.
        item.items = WithIcons(std::move(item.items));
    }
    return items;
}

// Numbers the titles by position, before the menu is created from them. An id identifies a title
// only together with its bar: 2000 is Edit on the main bar but Help on the bar without a document.
Menu CreateMenuBar(Items titles) {
    int id = 0;
    // The step is added before the assignment, so the first title gets 1000 and not 0. Inserting
    // or moving a title changes the ids of those after it, and with them their help contexts.
    for (MenuItem& title : titles) title.id = id += kMenuTitleIdStep;
    return CreateMenu(WithIcons(std::move(titles)));
}

}  // namespace

// Overwrites the three handles without releasing them, so DestroyMenus has to come before any
// second call.
void LoadMenus() {
    // The titles use the letters F, E, V, A, D, R, T, O, W and H, each once; a new title needs a
    // letter that is still free.
    hMenuMain = CreateMenuBar({FileMenu(), EditMenu(), ViewMenu(), ActionsMenu(), DocumentMenu(), FormatMenu(),
                               ToolsMenu(), OptionsMenu(), WindowMenu(), HelpMenu()});
    hMenuNoDoc = CreateMenuBar({NoDocumentFileMenu(), HelpMenu()});
    // The context menu has no titles to number, so it goes to CreateMenu directly.
    hMenuPopup = CreateMenu(WithIcons(ContextMenu()));
    // The optional items go into the finished main menu and do not pass through WithIcons, so they
    // get no picture from the catalog. The place is given by a command id, not by a position, so
    // other items can be added around it.
    if (HasOcrProgram()) InsertMenuItem(hMenuMain, cmd::kImport, {cmd::kOcr, "OC&R..."});
    if (fIndexSet) InsertMenuItem(hMenuMain, cmd::kPack, {cmd::kIndex, "In&dex"});
}

// Each global is emptied before its old handle is destroyed, so none of them refers to a destroyed
// menu. A repeated call passes on empty menus only.
void DestroyMenus() {
    // The loop runs over pointers because the globals themselves must be cleared; a list of values
    // would clear copies.
    for (Menu* menu : {&hMenuMain, &hMenuNoDoc, &hMenuPopup}) DestroyMenu(std::exchange(*menu, {}));
}
