/*
 * Checks the two button bars: the catalog that their lists index, the help texts of commands, and
 * the way the lists go to the settings and come back. The layout tests work on the global barLists
 * and on the keys T1, F1 and so on in the product's section, one key for an entry.
 */
#include "shell/bars/bar_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/icons.h"
#include "platform/profile.h"
#include "shell/bars/button_catalog.h"
#include "shell/bars/command_help.h"
#include "shell/commands.h"
#include "shell/settings.h"

namespace {

void WriteKey(const char* key, const char* value) { WriteProfileString(kLocalIniFile, kProductSection, key, value); }

TEST(ButtonCatalog, EveryButtonHasItsOwnIconAndAHelpText) {
    std::set<std::string_view> icons;
    // Entry 0 is the gap between groups of buttons and is left out.
    for (const ButtonCatalogEntry& entry : ButtonCatalog().subspan(1)) {
        EXPECT_TRUE(HasIcon(entry.icon)) << entry.name;
        EXPECT_TRUE(icons.insert(entry.icon).second) << entry.name;
        EXPECT_NE(CommandHelpText(entry.command), "") << entry.name;
    }
}

TEST(CommandHelp, CommandsSayWhatTheyDo) {
    const std::pair<int, const char*> cases[] = {
        {cmd::kExportCurrent, "Export current document to a new file"},
        {cmd::kExportFile, "Export entire Kavrel file to a new file"},
        {cmd::kExportTagged, "Export the tagged document to a new file"},
        {cmd::kExportSelected, "Select documents to export"},
        {cmd::kExportReport, "Export report output"},
        {cmd::kLeftTab, "Set left tab"},
        {cmd::kCenterTab, "Set center tab"},
        {cmd::kRightTab, "Set right tab"},
        {cmd::kDecimalTab, "Set decimal tab"},
        {cmd::kEntryForm, "Edit Entry Form of current file"},
    };
    for (const auto& [command, text] : cases) EXPECT_EQ(CommandHelpText(command), text) << "command " << command;
}

// Settings and links hold these numbers.
TEST(ButtonCatalog, KeepsItsIndexes) {
    EXPECT_EQ(DefaultBarList(kToolBarRow),
              (BarList{1,  2,  4,  8, 0,  15, 0, 9,   0, 66, 67, 0, 22,  23, 24,  0, 39,
                       38, 37, 40, 0, 73, 41, 0, 102, 0, 48, 49, 0, 109, 0,  115, 0, 123}));
    EXPECT_EQ(DefaultBarList(kFormatBarRow),
              (BarList{82, 83, 84, 0, 78, 79, 80, 0, 94, 95, 96, 97, 0, 88, 89, 90, 0, 32, 33, 108}));
}

TEST(BarLayout, AFullRowAndAShortenedOneComeBack) {
    // One row of the greatest length and a short one. When the format bar then shrinks from four
    // entries to one, the second save must not leave the old 0, 4 and 5 to be read back.
    barLists = {BarList(kMaxBarEntries, 7), BarList{3, 0, 4, 5}};
    SaveButtonBarLayout();
    barLists[kFormatBarRow] = {9};
    SaveButtonBarLayout();
    // Emptied, so that what is compared can only come from the settings.
    const auto saved = std::exchange(barLists, {});
    LoadButtonBarLayout();
    EXPECT_EQ(barLists, saved);
}

TEST(BarLayout, SettingsThatCannotBeUsedGiveWay) {
    // 125 and -3 are dropped and 255 adds no button, so of the format bar only 124 is left. The
    // tool bar has nothing usable and takes its default.
    WriteKey("Toolbar Version", "2.0B");
    WriteKey("T1", "255");
    WriteKey("F1", "125");
    WriteKey("F2", "-3");
    WriteKey("F3", "124");
    WriteKey("F4", "255");
    LoadButtonBarLayout();
    EXPECT_EQ(barLists[kToolBarRow], DefaultBarList(kToolBarRow));
    EXPECT_EQ(barLists[kFormatBarRow], BarList{124});

    // Under another version the saved numbers are not used, not even the 124 that was good a
    // moment ago.
    WriteKey("Toolbar Version", "1.0");
    LoadButtonBarLayout();
    EXPECT_EQ(barLists[kFormatBarRow], DefaultBarList(kFormatBarRow));
}

}  // namespace
