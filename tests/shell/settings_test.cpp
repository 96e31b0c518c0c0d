/*
 * Checks how settings travel between the profile file and the globals. The path in szIniPath ties
 * the steps together: LocateSettingsFile chooses it, CreateSettingsFile fills a new file there,
 * CopyIntlSettings writes regional conventions into it, and the load and save functions move
 * values between it and the globals. The activity log, which takes its size limit from the same
 * file, and the font table are covered too.
 */
#include "shell/settings.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/profile.h"
#include "shell/activity_log.h"
#include "shell/files/recent_files.h"
#include "shell/font_table.h"
#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace {

// Points szIniPath into the temporary directory before each test, since LoadSettings and
// SaveSettings take no path and use that global.
class Settings : public testing::Test {
  protected:
    Settings() { szIniPath = TempPath("KAVREL.INI"); }
    // An absent key gives "missing", which tells it from a key that is present with an empty
    // value.
    std::string Setting(std::string_view key, std::string_view section = kProductSection) {
        return GetProfileString(szIniPath, section, key, "missing");
    }

    Path master_ = TempPath("KAVREL.ORI");
    Path log_ = TempPath("Kavrel.log");
};

TEST(MoneyExample, HandWrittenOnesAreGuessed) {
    // The thousands separator follows from the decimal sign: "1 234,56 kr" has a space between its
    // groups, yet gives a point. Without a decimal sign, as in "Dollars 1234", comma and point are
    // assumed; the currency text there is cut to four characters.
    const std::pair<const char*, NumberFormat> cases[] = {
        {"$1,234.56", {"$", true, '.', ','}},       {"1 234,56 kr", {" kr", false, ',', '.'}},
        {"Fr. 1'234.56", {"Fr. ", true, '.', ','}}, {"Dollars 1234", {"Doll", true, ',', '.'}},
        {"none", {"none", true, ',', '.'}},         {"234", {"", false, ',', '.'}},
    };
    for (const auto& [example, format] : cases) EXPECT_EQ(ParseMoneyExample(example), format) << example;
}

TEST_F(Settings, EveryNumberFormatSurvivesARestart) {
    const NumberFormat formats[] = {
        {"Fr. ", true, '.', ','}, {"$", true, '.', '\0'},     {" kr.", false, ',', ' '},
        {"\xA3", true, '.', ','}, {" \x80", false, ',', '.'}, {"", false, ',', '\0'},
    };
    for (const NumberFormat& format : formats) {
        SaveNumberFormat(format);
        LoadMoneyAndDateFormats();
        EXPECT_EQ(numberFormat, format) << MoneyExample(format);
    }
}

TEST_F(Settings, TheMasterNamesTheDirectoryAndIsCopiedOnce) {
    const Path directory = TempPath("my settings");
    ASSERT_TRUE(MakeDirectories(directory));
    MakeFile(master_, "[Network]\r\nINI Directory=" + directory.string() + "\r\n[Kavrel]\r\nFont Size=14\r\n");
    LocateSettingsFile(master_);
    EXPECT_EQ(szIniPath, directory / "KAVREL.INI");
    ASSERT_TRUE(CreateSettingsFile(master_));
    EXPECT_EQ(Setting("Font Size"), "14");
    EXPECT_NE(Setting("Example money"), "missing");

    // The settings file exists by now, so the changed master must not overwrite it: Font Size
    // stays 14, and the call still succeeds.
    MakeFile(master_, "[Network]\r\nINI Directory=0abc\r\n[Kavrel]\r\nFont Size=20\r\n");
    ASSERT_TRUE(CreateSettingsFile(master_));
    EXPECT_EQ(Setting("Font Size"), "14");
    // Comes after the font size has been read, because it moves szIniPath. 0abc is not accepted as
    // a directory, so the default one is used.
    LocateSettingsFile(master_);
    EXPECT_EQ(szIniPath, SettingsDirectory() / "KAVREL.INI");
}

TEST_F(Settings, AMissingMasterLeavesTheDesktopsConventions) {
    ASSERT_TRUE(CreateSettingsFile(master_));
    CopyIntlSettings({.decimalPoint = ",",
                      .thousandsSeparator = ".",
                      .currencySymbol = "DM",
                      .currencyAfter = true,
                      .currencySpaced = true,
                      .dateOrder = InternationalSettings::kDayMonthYear,
                      .dateSeparator = ".",
                      .metric = true});
    EXPECT_EQ(Setting("Example money"), "1.234,45 DM");
    LoadSettings();
    EXPECT_TRUE(fMetricUnits);
    EXPECT_EQ(dateFormatSettings.order, DateFormatSettings::kDayMonthYear);
    EXPECT_EQ(dateFormatSettings.separator, '.');
}

TEST_F(Settings, TheDesktopsLongDateGivesTheDateCode) {
    // The place and length of the month decide: before the day, MMMM gives L and MMM gives S;
    // after it, MMMM gives E and MMM gives M. A weekday makes no difference, but a leading year or
    // a missing month gives no code.
    const std::pair<const char*, const char*> cases[] = {
        {"dddd, MMMM dd, yyyy", "L"}, {"MMM d, yyyy", "S"},  {"d MMMM yyyy", "E"}, {"dd MMM yyyy", "M"},
        {"yyyy MMMM d", "missing"},   {"dddd d", "missing"}, {"ddd", "missing"},   {"", "missing"},
        {"dddd, d. MMMM yyyy", "E"},  {"dddd, MMM d", "S"},
    };
    for (const auto& [pattern, code] : cases) {
        // Otherwise the code of the previous pattern would still be there where "missing" is
        // expected.
        std::filesystem::remove(szIniPath);
        CopyIntlSettings({.longDateFormat = pattern});
        EXPECT_EQ(Setting("Date code", kFileDefaultsSection), code) << pattern;
    }
}

// The toolkit's own locale data stand in for the desktop's, so no system locale needs to be installed.
TEST_F(Settings, FirstStartTakesTheDateFormsOfTheLocale) {
    const struct {
        const char* locale;
        const char* order;
        const char* separator;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "DMY", ".", "E"},
                 {"en_US.UTF-8", "MDY", "/", "L"},
                 {"C", "MDY", "/", "L"},
                 {"POSIX", "MDY", "/", "L"},
                 {"en_GB", "DMY", "/", "E"}};
    for (const auto& [locale, order, separator, code] : cases) {
        std::filesystem::remove(szIniPath);
        CopyIntlSettings(GetInternationalSettings(locale));
        EXPECT_EQ(Setting("Order of date", kFileDefaultsSection), order) << locale;
        EXPECT_EQ(Setting("Date separator", kFileDefaultsSection), separator) << locale;
        EXPECT_EQ(Setting("Date code", kFileDefaultsSection), code) << locale;
    }
}

TEST_F(Settings, AreReadAndWrittenBackUnderTheirKeys) {
    // Must come before LoadSettings, which resolves the name under Font Index to an installed
    // font.
    EnumInstalledFonts({{"Courier New"}, {"Arial"}});
    MakeFile(szIniPath,
             "[Kavrel]\nStikeout=1\nFont Index=Arial\nSkip n lines=3\nIndex Set=INDEX\nKV_Ruler=0\nSTR2=cats\n"
             "File Name 1=/home/zo\xC3\xAB/My Notes.kav\n[File Defaults]\nAutoSave=1\nAutoSaveMin=120\n");
    LoadSettings();
    EXPECT_TRUE(defaultCharFormat.strikeout && fIndexSet && fAutoSave);
    EXPECT_EQ(GetFontEntry(defaultCharFormat.font).name, "Arial");
    EXPECT_EQ(wAutoSaveMin, 120);
    EXPECT_EQ(nRulerHeight, 0);
    EXPECT_EQ(rgszRecentFiles[0], Path("/home/zo\xC3\xAB/My Notes.kav"));

    fDefaultShared = false;
    SaveSettings();
    EXPECT_EQ(Setting("File Access", kNetworkSection), "0");
    EXPECT_EQ(Setting("Skip n lines"), "3");
    EXPECT_EQ(Setting("STR2"), "cats");
    // STR20 was not in the file and is written with an empty value, whereas the next key is not
    // written at all.
    EXPECT_EQ(Setting("STR20"), "");
    EXPECT_EQ(Setting("Max File On Start"), "missing");
}

TEST_F(Settings, TheSortTableRanksListedCharactersFirst) {
    LoadSortTable();
    EXPECT_THAT(sortCollation, testing::Each(0));

    MakeFile(szIniPath, "[Kavrel]\nSort table=zyx\n");
    LoadSortTable();
    int rank = 0;
    // Space ranks first although it is not listed, then z, y and x get 2, 3 and 4, and the
    // unlisted characters go on from '!' with 5.
    for (const char c : std::string(" zyx!\"")) EXPECT_EQ(sortCollation[c - ' '], ++rank) << c;
    EXPECT_EQ(sortCollation.back(), 224);
}

TEST_F(Settings, TheLogStartsAfreshOnlyBeyondItsLimit) {
    MakeFile(szIniPath, "[Kavrel]\nLog File Size=1\n");
    // A limit of 1 means 1024 bytes: a log of just that size is continued, and one byte more makes
    // it start anew.
    for (const size_t size : {1024, 1025}) {
        MakeFile(log_, std::string(size, 'x'));
        OpenActivityLog();
        EXPECT_EQ(ReadWholeFile(log_)->starts_with('x'), size == 1024);
    }
}

TEST_F(Settings, ADeletedLogComesBackUntilTheProgramStops) {
    OpenActivityLog();
    ASSERT_TRUE(RemoveFile(log_));
    // Creates the file again with the stop line as its only content, and ends logging, so the line
    // after it is dropped.
    LogProgramStop();
    WriteActivityLog("too late");
    EXPECT_THAT(*ReadWholeFile(log_),
                testing::MatchesRegex("../../.. \\| ..:..:.. \\| Kavrel for Windows stopped\r\n"));
}

TEST(FontTable, HoldsEachFaceOnceUpToItsLimit) {
    // Arial and Courier New take places 0 and 1, and their repeats in other case take none. Face
    // 247 therefore lands at 249, the last of 250 places, and Face 248 finds no room.
    std::vector<FontFace> faces = {{"Arial"}, {"Courier New"}, {"ARIAL"}, {"courier new"}};
    for (int n = 0; n < kMaxFonts; ++n) faces.push_back({"Face " + std::to_string(n)});
    EnumInstalledFonts(faces);
    EXPECT_EQ(wCourierFont, 1);
    EXPECT_EQ(FindInstalledFont("face 247"), kMaxFonts - 1);
    EXPECT_EQ(FindInstalledFont("Face 248"), std::nullopt);
}

}  // namespace
