/*
 * Works out where the user's settings file lies and, when there is none, builds it from the
 * master's bytes and the desktop's own conventions. LocateSettingsFile must run first: it sets
 * szIniPath, the path that CreateSettingsFile tests and that the writes here go to. The
 * conventions are written after the copy, so they replace the master's entries of the same name.
 * Each failure shows one message and comes back as false.
 */
#include "shell/settings_file.h"

#include <fmt/format.h>

#include <optional>

#include "base/text.h"
#include "platform/file.h"
#include "platform/profile.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"
#include "shell/strings.h"

namespace {

constexpr size_t kMaxDesktopCurrencySymbol = kMaxCurrencySymbol - 1;  // leaves room for a blank
constexpr size_t kMaxLongDatePattern = 84;
constexpr size_t kLongestDayNumber = 2;  // "dd"; a longer run of d names the weekday
constexpr size_t kAbbreviatedMonth = 3;  // "MMM"

bool Fail(fmt::format_string<std::string> text, const Path& path) {
    ShowMessage(fmt::format(text, PathText(path)), MB_ICONHAND);
    return false;
}

// A missing master counts as success and leaves `bytes` empty, so the new file starts out empty. A
// short read is a failure.
bool ReadMaster(const Path& master, std::string& bytes) {
    if (!FileExists(master)) return true;
    const File file = File::Open(master, Access::kRead);
    if (!file) return Fail(strings::kCouldNotOpen, master);
    bytes.resize(file.Size());
    return file.ReadAt(0, bytes) == bytes.size() || Fail(strings::kMasterReadError, master);
}

char FirstCharacter(std::string_view text) { return text.empty() ? '\0' : text.front(); }

// The symbol is cut first, so that the blank still fits within kMaxCurrencySymbol. With spacing
// on, "kr" becomes " kr" after the amount and "kr " before it; a blank already there is not
// doubled.
NumberFormat DesktopNumberFormat(const InternationalSettings& conventions) {
    std::string symbol = conventions.currencySymbol.substr(0, kMaxDesktopCurrencySymbol);
    if (conventions.currencySpaced) {
        if (conventions.currencyAfter && !symbol.starts_with(' ')) symbol.insert(0, " ");
        if (!conventions.currencyAfter && !symbol.ends_with(' ')) symbol += ' ';
    }
    return {symbol, !conventions.currencyAfter, FirstCharacter(conventions.decimalPoint),
            FirstCharacter(conventions.thousandsSeparator)};
}

const char* DateOrderText(InternationalSettings::DateOrder order) {
    if (order == InternationalSettings::kDayMonthYear) return "DMY";
    return order == InternationalSettings::kYearMonthDay ? "YMD" : "MDY";
}

// Length of the run of one letter that starts at `at`, which must be a valid index: 3 for "MMM D"
// at 0.
size_t RunAt(std::string_view text, size_t at) {
    const size_t end = text.find_first_not_of(text[at], at);
    return (end == std::string_view::npos ? text.size() : end) - at;
}

// The letter of the long date form that the desktop's long date pattern comes nearest: by whether the month or the
// day comes first, and whether the month is abbreviated. None for a pattern that starts at the year.
std::optional<char> LongDateCode(std::string_view pattern) {
    const std::string text = ToUpper(pattern.substr(0, kMaxLongDatePattern));
    size_t at = 0;
    // Steps over a leading weekday. "dddd, d. MMMM yyyy" starts with a run of 4, so `at` moves to
    // the D at 6; the month at 9 is a run of 4, which gives 'E'. "MMM d, yyyy" gives 'S'.
    if (!text.empty() && text[0] == 'D' && RunAt(text, 0) > kLongestDayNumber)
        at = text.find_first_of("DMY", RunAt(text, 0));
    // Covers an empty pattern and, since npos is the largest size_t, one that holds nothing after
    // the weekday.
    if (at >= text.size()) return std::nullopt;
    if (text[at] == 'M') return RunAt(text, at) == kAbbreviatedMonth ? 'S' : 'L';
    if (text[at] != 'D') return std::nullopt;
    const size_t month = text.find('M', at);
    if (month == std::string::npos) return std::nullopt;
    return RunAt(text, month) == kAbbreviatedMonth ? 'M' : 'E';
}

}  // namespace

Path MasterSettingsPath() { return ProgramDirectory() / kMasterIniFile; }

void LocateSettingsFile(const Path& master) {
    const std::string named = GetProfileString(master, kNetworkSection, "INI Directory", "0");
    szIniPath = (named.starts_with('0') ? SettingsDirectory() : SettingsDirectory() / named) / kLocalIniFile;
}

bool CreateSettingsFile(const Path& master) {
    // An existing file is left as it is, so the desktop's conventions are not written over it
    // here.
    if (FileExists(szIniPath)) return true;
    std::string bytes;
    if (!ReadMaster(master, bytes)) return false;

    FileReplacement copy(szIniPath);
    if (!copy.file()) return Fail(strings::kUnableToCreate, szIniPath);
    // An exact fit counts as too little space; the file is then created empty.
    if (copy.file().FreeDiskSpace() <= bytes.size()) bytes.clear();  // the defaults will serve
    if (!copy.file().WriteAt(0, bytes) || !copy.Commit()) return Fail(strings::kSettingsWriteError, szIniPath);
    File(copy.file()).Close();

    CopyIntlSettings(GetInternationalSettings());
    return true;
}

void CopyIntlSettings(const InternationalSettings& conventions) {
    const ProfileBatch batch;
    SaveNumberFormat(DesktopNumberFormat(conventions));
    WriteProfileInt(szIniPath, kProductSection, "CM", conventions.metric);
    WriteProfileString(szIniPath, kFileDefaultsSection, "Order of date", DateOrderText(conventions.dateOrder));
    WriteProfileString(szIniPath, kFileDefaultsSection, "Date separator", conventions.dateSeparator.substr(0, 1));
    // Without a code the entry is not written, and one that came with the master stands.
    if (const std::optional<char> code = LongDateCode(conventions.longDateFormat)) {
        WriteProfileString(szIniPath, kFileDefaultsSection, "Date code", std::string(1, *code));
    }
}
