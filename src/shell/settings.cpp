#include "shell/settings.h"

#include <fmt/format.h>

#include <variant>

#include "base/text.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "shell/files/recent_files.h"
#include "shell/font_table.h"

namespace {

constexpr char kFontKey[] = "Font Index";
constexpr size_t kMaxHistoryEntry = 254;

// Nothing uses these; they are carried from start to exit.
int nSkipLines = 0;
uint8_t bFillLinesWith = '#';
bool fIntoDataOnAdd = false;

struct NumericSetting {
    const char* key;
    std::variant<bool*, int*, uint8_t*, StampButtonType*> variable;
    const char* section = kProductSection;
};

// Read at start-up and written back at exit.
const NumericSetting kSavedSettings[] = {
    {"Request Dialog", &fRequestDialog},
    {"Drag & Drop", &fDragAndDrop},
    {"Main Window Maximized", &fMainMaximized},
    {"Show Will Delete File Dialog", &fShowWillDeleteFile},
    {"Stamp button type", &stampButtonType},
    {"Status Bar", &fShowStatusBar},
    {"Tool Bar", &fShowToolBar},
    {"Format Bar", &fShowFormatBar},
    {"Command Line", &fShowCommandLine},
    {"Font Size", &defaultCharFormat.size},
    {"Font Color", &defaultCharFormat.color},
    {"Font Bk Color", &defaultCharFormat.backgroundColor},
    {"Alignment", &defaultCharFormat.alignment},
    {"Line Leftmargin", &defaultCharFormat.leftMargin},
    {"Line RightMargin", &defaultCharFormat.rightMargin},
    {"Bold", &defaultCharFormat.bold},
    {"Italic", &defaultCharFormat.italic},
    {"Underline", &defaultCharFormat.underline},
    {"Stikeout", &defaultCharFormat.strikeout},
    {"Skip n lines", &nSkipLines},
    {"File lines with", &bFillLinesWith},
    {"Stop Sound", &fWarningBeep},
    {"Into Data On Doc Add", &fIntoDataOnAdd},
    {"Autosave in Dataentry", &fAutosaveInDataEntry},
    {"Word Wrap", &fWordWrap},
    {"Save BAK", &fSaveBak},
    {"Always On Top", &fAlwaysOnTop},
    {"Auto Spell Check", &fAutoSpell},
    {"CM", &fMetricUnits},
    {"Import Type", &nImportType, kImportExportSection},
    {"File Access", &fDefaultShared, kNetworkSection},
    {"Search Status Pos X", &nSearchStatusX},
    {"Search Status Pos Y", &nSearchStatusY},
};

// Only read; the dialog that changes one writes it at once.
const NumericSetting kReadSettings[] = {
    {"Max File On Start", &fMaxFileOnStart},
    {"Do Background Repagination", &fBackgroundRepaginate},
    {"AutoSaveMin", &wAutoSaveMin, kFileDefaultsSection},
};

int ValueOf(const NumericSetting& setting) {
    return std::visit([](const auto* variable) { return static_cast<int>(*variable); }, setting.variable);
}

// A missing key leaves the variable at its default.
void Load(const NumericSetting& setting) {
    const int value = GetProfileInt(szIniPath, setting.section, setting.key, ValueOf(setting));
    std::visit([value]<class T>(T* variable) { *variable = static_cast<T>(value); }, setting.variable);
}

std::string ReadText(std::string_view key, std::string_view fallback = {}) {
    return GetProfileString(szIniPath, kProductSection, key, fallback);
}

void WriteText(std::string_view key, std::string_view value) {
    WriteProfileString(szIniPath, kProductSection, key, value);
}

std::string HistoryKey(int index) { return fmt::format("STR{}", index + 1); }
std::string RecentFileKey(int index) { return fmt::format("File Name {}", index + 1); }

}  // namespace

void LoadSettings() {
    for (const NumericSetting& setting : kSavedSettings) Load(setting);
    for (const NumericSetting& setting : kReadSettings) Load(setting);
    for (int i = 0; i < kSearchHistorySize; ++i)
        rgszSearchHistory[i] = ReadText(HistoryKey(i)).substr(0, kMaxHistoryEntry);
    for (int i = 0; i < kRecentFileCount; ++i) rgszRecentFiles[i] = ReadText(RecentFileKey(i));

    szTemplateDir = ReadText("Kavrel Template Dir", (ProgramDirectory() / "templates").native());
    nRulerHeight = ReadText(kRulerKey).starts_with('0') ? 0 : kRulerHeight;
    fIndexSet = EqualsIgnoringCase(ReadText("Index Set"), "index");
    fAutoSave = GetProfileString(szIniPath, kFileDefaultsSection, "AutoSave").starts_with('1');
    defaultCharFormat.font = FindInstalledFont(ReadText(kFontKey)).value_or(wCourierFont);

    LoadMoneyAndDateFormats();
    LoadSortTable();
    LoadArticles();
}

void SaveSettings() {
    const ProfileBatch batch;
    for (int i = 0; i < kSearchHistorySize; ++i) WriteText(HistoryKey(i), rgszSearchHistory[i]);
    for (int i = 0; i < kRecentFileCount; ++i) WriteText(RecentFileKey(i), rgszRecentFiles[i].native());
    for (const NumericSetting& setting : kSavedSettings) {
        WriteProfileInt(szIniPath, setting.section, setting.key, ValueOf(setting));
    }
    WriteText(kFontKey, GetFontEntry(defaultCharFormat.font).name);
    SaveNumberFormat(numberFormat);
}
