#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/path.h"

// The user's settings: read once at start-up and written back at exit. The initial values are the defaults.

// ---- The files

// The user's KAVREL.INI, in the directory that the master file names.
inline Path szIniPath;
// The KAVREL.INI of the settings directory, whatever the master says. It keeps what belongs to this desktop: the
// frame's place, the button bars and the command line's history.
constexpr char kLocalIniFile[] = "KAVREL.INI";
// The master settings beside the program, from which a new user's KAVREL.INI is made.
constexpr char kMasterIniFile[] = "KAVREL.ORI";

constexpr char kProductSection[] = "Kavrel";
constexpr char kFileDefaultsSection[] = "File Defaults";
constexpr char kNetworkSection[] = "Network";
constexpr char kImportExportSection[] = "Import Export";

// ---- Parts of the frame

constexpr char kRulerKey[] = "KV_Ruler";
constexpr int kRulerHeight = 25;
inline int nRulerHeight = kRulerHeight;  // 0 hides the ruler
inline bool fShowToolBar = true;
inline bool fShowFormatBar = true;
inline bool fShowCommandLine = true;
inline bool fShowStatusBar = true;
inline bool fMainMaximized = false;
inline bool fMaxFileOnStart = true;  // document windows open maximised
inline bool fAlwaysOnTop = false;
inline int nSearchStatusX = 300;
inline int nSearchStatusY = 10;

// ---- Editing

inline bool fWordWrap = true;
inline bool fDragAndDrop = true;
inline bool fAutoSpell = false;
inline bool fWarningBeep = true;
inline bool fMetricUnits = false;  // centimetres rather than inches
inline bool fBackgroundRepaginate = true;

enum class StampButtonType { kDate = 1, kTime, kWeekday, kTimeThenDate, kDateThenTime };
inline StampButtonType stampButtonType = StampButtonType::kDate;

// The format of new text where a file has none of its own.
struct DefaultCharFormat {
    uint8_t font = 0;  // index into the installed-font table
    uint8_t size = 10;
    uint8_t color = 1;  // see colors.h
    uint8_t backgroundColor = 16;
    uint8_t alignment = 2;  // 2 left, 3 centred, 4 right
    bool bold = false, italic = false, underline = false, strikeout = false;
    uint8_t leftMargin = 0;  // serves the first line too
    uint8_t rightMargin = 96;
    uint8_t lineSpacing = 2;  // in half lines
};
inline DefaultCharFormat defaultCharFormat;

// ---- Files

inline Path szTemplateDir;
inline bool fAutoSave = false;
inline int wAutoSaveMin = 10;
inline bool fAutosaveInDataEntry = false;  // Add w/Entry Form saves without asking
inline bool fShowWillDeleteFile = true;    // ask before an untitled file is thrown away
inline bool fSaveBak = true;
inline bool fDefaultShared = true;  // files open shareable rather than exclusive
inline bool fIndexSet = false;      // the word index is on offer
inline int nImportType = 0;         // the import format chosen last

// ---- Searching and sorting

inline bool fRequestDialog = false;  // dialogs show the request that they built

constexpr int kSearchHistorySize = 20;
inline std::array<std::string, kSearchHistorySize> rgszSearchHistory;  // newest first

// Entry c - 32 is the rank of character c. All zero while the user has set no sort table.
using SortCollation = std::array<uint8_t, 224>;
inline SortCollation sortCollation{};
inline std::string szArticles = "A AN THE";  // upper case; a sort may skip them at the start of a key

// ---- Numbers and dates

constexpr size_t kMaxCurrencySymbol = 4;

struct NumberFormat {
    std::string currencySymbol = "$";  // with any blank between it and the number
    bool symbolBefore = true;
    char decimalSeparator = '.';
    char thousandsSeparator = ',';  // 0 for none
    bool operator==(const NumberFormat&) const = default;
};
inline NumberFormat numberFormat;

// The date format of new files.
struct DateFormatSettings {
    enum Order : uint8_t { kDayMonthYear = 1, kMonthDayYear = 2, kYearMonthDay = 3 };
    Order order = kMonthDayYear;
    char code = 'N';
    char separator = '-';
};
inline DateFormatSettings dateFormatSettings;

// The amount 1234.45 in that format, which is how the format is stored.
std::string MoneyExample(const NumberFormat& format);
NumberFormat ParseMoneyExample(std::string_view example);

// ---- Reading and writing

// The installed-font table must have been filled.
void LoadSettings();
void SaveSettings();

void SaveNumberFormat(const NumberFormat& format);
void LoadMoneyAndDateFormats();
void LoadSortTable();
void LoadArticles();
