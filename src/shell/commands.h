/*
 * Gives the frame's commands their numbers, by which menus, buttons and help refer to them; the
 * Display dialog, for one, passes kDisplay as its help context. All the numbers differ, and a new
 * one must too. A number does not tell the menu: kGlobalReplace is an Edit command among the
 * Actions numbers, and kFloatingTools a Tools command among those of View. Pairs named First and
 * Last bound a range, both ends included.
 */
#pragma once

// The ids of the frame's commands. They are stored in files (hypertext links) and serve as help contexts, so they
// never change.
namespace cmd {

// ---- File
constexpr int kNew = 1100;
// A new id must not be 1234 or 1236, though they look free here: HandleFontBoxNotice takes a
// message with either number for a notice of a font box.
constexpr int kOpen = 1200;
constexpr int kClose = 1300;
constexpr int kSave = 1400;
constexpr int kSaveAs = 1500;
constexpr int kPageSetup = 1600;
constexpr int kPrintSetup = 1650;
constexpr int kPrint = 1700;
constexpr int kImport = 1800;
constexpr int kExportCurrent = 1901;
constexpr int kExportFile = 1902;
constexpr int kExportTagged = 1903;
constexpr int kExportSelected = 1904;
constexpr int kExportReport = 1905;
constexpr int kIndex = 1927;
constexpr int kPack = 1930;
// Four ids, 1931 to 1934. The range can grow by five at most, to 1939, before it meets kExit.
constexpr int kFirstRecentFile = 1931;
constexpr int kLastRecentFile = 1934;
constexpr int kExit = 1940;
constexpr int kOcr = 1941;

// ---- Edit
constexpr int kUndelete = 2050;
constexpr int kCut = 2150;
constexpr int kCopy = 2200;
constexpr int kPaste = 2250;
// The Customize dialog has a control of the same name with the value 6, so the prefix cmd::
// matters there.
constexpr int kDelete = 2300;
constexpr int kPasteLink = 2310;
constexpr int kPasteSpecial = 2320;
constexpr int kInsertObject = 2330;
constexpr int kLinks = 2340;
constexpr int kObject = 2350;
// Ten ids, 2351 to 2360; kObject, just below, is not one of them.
constexpr int kFirstObjectVerb = 2351;
constexpr int kLastObjectVerb = 2360;
constexpr int kFind = 2400;
constexpr int kRepeatFind = 2440;
constexpr int kReplace = 2450;
constexpr int kGlobalReplace = 3350;
constexpr int kStampDate = 3450;
constexpr int kStampTime = 3500;
constexpr int kStampWeekday = 3550;
constexpr int kStamp = 2560;  // the tool button, which stamps what the user chose for it
constexpr int kEntryForm = 2550;

// ---- View
constexpr int kNextDocument = 2610;
constexpr int kPreviousDocument = 2620;
constexpr int kFirstDocument = 2630;
constexpr int kLastDocument = 2640;
constexpr int kGotoTagged = 2650;
constexpr int kViewBookmark = 2655;
constexpr int kFollowLink = 5402;
constexpr int kBacktrack = 2658;
constexpr int kHistory = 2659;
constexpr int kDisplay = 2660;
constexpr int kZoom = 2695;
constexpr int kZoomIn = 2696;
constexpr int kZoomOut = 2697;
// These only name the check marks of the parts that Display switches.
constexpr int kShowFormatBar = 2665;
constexpr int kShowCommandLine = 2670;
constexpr int kShowStatusBar = 2680;
constexpr int kShowRuler = 2690;

// ---- Actions
constexpr int kBooleanSearch = 3050;
constexpr int kSearchInField = 3080;
constexpr int kNumericSearch = 3090;
constexpr int kProximitySearch = 3150;
constexpr int kSingleRangeDate = 3210;
constexpr int kDualRangeDate = 3200;
constexpr int kDateComparison = 3205;
constexpr int kSort = 3300;
constexpr int kMultipleRequest = 3325;
constexpr int kSearchMultipleFiles = 3326;
constexpr int kOutputField = 3075;
constexpr int kTotalField = 3240;
constexpr int kShow = 3100;
constexpr int kCountWord = 3250;
constexpr int kHyperOnSelected = 4363;
constexpr int kHyperOnFile = 4362;

// ---- Document
constexpr int kAddDocument = 4050;
constexpr int kAddWithEntryForm = 4100;
constexpr int kDeleteDocument = 4150;
constexpr int kDeleteSelection = 4152;
constexpr int kDeleteDuplicates = 4153;
constexpr int kViewDeleted = 3600;
constexpr int kUndeleteDocument = 4155;
constexpr int kTag = 4200;
constexpr int kSetBookmark = 4201;
constexpr int kSetLink = 5401;
constexpr int kDataEntry = 4365;

// ---- Format
constexpr int kFont = 5050;
constexpr int kAlignLeft = 5110;
constexpr int kAlignCenter = 5120;
constexpr int kAlignRight = 5130;
constexpr int kNormal = 5251;
constexpr int kBold = 5252;
constexpr int kItalic = 5253;
constexpr int kUnderline = 5254;
constexpr int kStrikeout = 5255;
constexpr int kSuperscript = 5256;
constexpr int kSubscript = 5257;
// Sixteen ids, as many as rgColorTable has colours. Counted from 1 as colour numbers are, 5310 is
// the tenth. The range cannot grow upwards, because kSingleSpacing follows at once.
constexpr int kFirstTextColor = 5301;
constexpr int kLastTextColor = 5316;
// Sixteen ids again, each 150 above the text colour in the same place: 5310 and 5460 are both the
// tenth.
constexpr int kFirstBackgroundColor = 5451;
constexpr int kLastBackgroundColor = 5466;
// The three spacings do not form a range: 5317 to 5318 leaves out kOneAndHalfSpacing, and 5317 to
// 5323 takes in the four tab kinds. CheckCommand finds the members of a group through the button
// catalog, not through these numbers.
constexpr int kSingleSpacing = 5317;
constexpr int kOneAndHalfSpacing = 5323;
constexpr int kDoubleSpacing = 5318;
constexpr int kLeftTab = 5319;
constexpr int kCenterTab = 5320;
constexpr int kRightTab = 5321;
constexpr int kDecimalTab = 5322;
constexpr int kSetPageBreak = 5630;
constexpr int kRemovePageBreak = 5640;
constexpr int kRepaginate = 5645;
constexpr int kTabs = 5550;
constexpr int kIndents = 5600;

// ---- Tools
constexpr int kNewReport = 7050;
constexpr int kOpenReport = 7200;
constexpr int kRunReport = 7100;
constexpr int kCloseReport = 7598;
constexpr int kPlaceField = 7510;
constexpr int kGroupFooter = 7530;
constexpr int kReportSettings = 7595;
constexpr int kCountDocuments = 7550;
constexpr int kPlaceText = 7560;
constexpr int kReportSpacing = 7570;
constexpr int kHeader = 7596;
constexpr int kFooter = 7597;
constexpr int kResetRow = 7575;
constexpr int kFloatingTools = 2692;
constexpr int kEditMailMerge = 7292;
constexpr int kViewMailMerge = 7294;
constexpr int kPrintMailMerge = 7296;
constexpr int kAutoSpell = 6752;
constexpr int kSpelling = 6753;
constexpr int kDial = 3355;
constexpr int kAutoField = 7600;

// ---- Options
constexpr int kFilePreferences = 6500;
constexpr int kPassword = 5750;
constexpr int kDateTimeFormats = 5800;
constexpr int kOutputSeparator = 5650;
constexpr int kGlobalPreferences = 6800;
constexpr int kCustomizeButtons = 6810;
constexpr int kWordWrap = 5400;
constexpr int kAlwaysOnTop = 6751;
constexpr int kCaseSensitive = 6450;

// ---- Window
constexpr int kTile = 18050;
constexpr int kCascade = 18100;
constexpr int kArrangeIcons = 18150;
constexpr int kCloseAll = 18200;
// A first id without a last: numbers counted up from here have 1749 values before they meet
// kCloseRetrieveBar at 19999.
constexpr int kFirstDocumentWindow = 18250;

// ---- Help
constexpr int kHelpMenu = 8000;  // F1 on the eighth title of the menu bar
constexpr int kHelpContents = 8200;
constexpr int kHelpOnHelp = 8050;
constexpr int kHelpSearch = 8100;
constexpr int kHelpKeys = 8150;
constexpr int kHelpMode = 8205;
constexpr int kAbout = 8250;

// ---- Without a menu item
constexpr int kFocusFontBox = 3112;
constexpr int kFocusSizeBox = 3113;
constexpr int kMoveSpellDialog = 6543;  // Message::other is the dialog
constexpr int kSwitchPane = 11111;      // between the document and the Retrieve bar
// The Help button of the Customize dialog has this number too, so a window that handled both could
// not tell them apart.
constexpr int kSpellingHelp = 12345;
constexpr int kCloseRetrieveBar = 19999;
constexpr int kPlaceReportCode = 20500;
// The highest id. Windows carries a command's id in 16 bits of WM_COMMAND, so none may pass 65535.
constexpr int kSearchNextFile = 32123;

}  // namespace cmd
