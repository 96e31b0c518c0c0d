/*
 * Runs the open and save dialogs against a scripted user and checks the path that comes back. The
 * fixture fills a directory with awkward names, and a test adjusts the request before it calls
 * Open or Save. In the scripts, control 1120 lists files, 1121 lists directories and 1152 takes
 * the typed name, while "press 1" accepts or dismisses a box.
 */
#include "platform/file_dialog.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"
#include "support/user.h"

using testing::ElementsAre;

namespace {

class FileDialogs : public testing::Test {
  protected:
    // The members below are initialized before this body runs, so the directory's path is known
    // here.
    FileDialogs() {
        for (const char* name :
             {"b c.kav", "A.KAV", "notes.txt", ".hidden.kav", "sub dir/日本.kav", "odd/\xFF\".kav"}) {
            MakeFile(directory / name, "");
        }
    }

    // The script must be in place before the dialog starts and stay until it returns. A cancelled
    // dialog gives an empty path; the whole answer stays in choice for tests that need more than
    // the path.
    Path Open(std::string_view script) {
        const ScriptedUser user(script);
        choice = GetOpenFileName(request).value_or(FileChoice{});
        return choice.path;
    }

    Path Save(std::string_view script) {
        const ScriptedUser user(script);
        return GetSaveFileName(request).value_or(FileChoice{}).path;
    }

    // Must stay above request, whose initializer copies it.
    const Path directory = TempPath("docs");
    FileDialog request{
        .directory = directory, .filters = {{"Ours", "*.kav"}, {"All", "*.*"}}, .defaultExtension = ".kav"};
    FileChoice choice;
};

}  // namespace

TEST_F(FileDialogs, BrowsesByTypePatternDirectoryAndPlace) {
    // This directory does not exist, so the dialog has to start in the nearest one that does,
    // docs.
    request.directory /= "gone/since";
    // A typed pattern filters the list instead of closing the dialog, and it outlasts a change of
    // directory. Entry 0 of the directory list is "..", so entry 2 is "sub dir".
    EXPECT_EQ(Open(R"(expect control 1120 ["A.KAV", "b c.kav"]
expect control 1121 ["..", "odd", "sub dir"]
select 1136 1
expect control 1120 ["A.KAV", "b c.kav", "notes.txt"]
set 1152 *.txt
press 1
expect control 1120 ["notes.txt"]
select 1137 0
contains control 1121 docs
set 1152 docs/odd/*.kav
press 1
open 1121 0
select 1121 2
key Enter
expect control 1120 ["日本.kav"]
open 1120 0)"),
              directory / "sub dir/日本.kav");
    // The type chosen from the list, counted from 0; typed patterns do not alter it.
    EXPECT_EQ(choice.filterIndex, 1);
}

TEST_F(FileDialogs, OpenResolvesWhatIsTyped) {
    request.fileMustExist = true;
    // A name without an extension gets the default one, and "A" finds A.KAV whatever the case of
    // the extension. Trailing spaces are dropped.
    const std::pair<std::string, Path> cases[] = {{"b c", "b c.kav"},
                                                  {"A", "A.KAV"},
                                                  {"notes.txt ", "notes.txt"},
                                                  {"~/docs/odd/../sub dir/日本", "sub dir/日本.kav"},
                                                  {directory / "A.KAV", "A.KAV"}};
    for (const auto& [typed, name] : cases) EXPECT_EQ(Open("set 1152 " + typed + "\npress 1"), directory / name);

    // Accepting an empty name does nothing, and each error box returns to the dialog, so it takes
    // the final "press 2" to leave, with no path.
    EXPECT_EQ(Open(R"(press 1
set 1152 missing
press 1
contains box missing.kav\nFile not found.
press 1
set 1152 nowhere/a
press 1
contains box directory does not exist
press 1
press 2)"),
              "");
}

TEST_F(FileDialogs, ANameThatCannotBeSpelledCanStillBePicked) {
    // The name holds a byte that is not UTF-8 and a quote, so it must come back from the list's
    // entry and not from its displayed text.
    EXPECT_EQ(Open("open 1121 1\nselect 1120 0\npress 1"), directory / "odd/\xFF\".kav");
}

TEST_F(FileDialogs, SeveralFilesAreTypedInQuotesOrAllSelected) {
    request.multiSelect = true;
    Open("set 1152 \"b c\" \"notes.txt\"\npress 1");
    EXPECT_THAT(choice.paths, ElementsAre(directory / "b c.kav", directory / "notes.txt"));

    // Button 1038 reaches the hook as WM_DIALOGHELP. Selecting all takes just the files listed
    // under the current type, so notes.txt is not among them.
    request.hook = [](Window dialog, const Message& message) {
        if (message.id == WM_DIALOGHELP) SelectAllFiles(dialog, true);
        return false;
    };
    Open("press 1038\npress 1");
    EXPECT_THAT(choice.paths, ElementsAre(directory / "A.KAV", directory / "b c.kav"));
}

TEST_F(FileDialogs, SaveAsksTheCallerAndThenTheUser) {
    request.overwritePrompt = true;
    // The path arrives with its extension already added, hence the comparison with the stem.
    request.accept = [](Window, Path& path) { return path.stem() != "vetoed"; };
    std::filesystem::permissions(MakeFile(directory / "odd/locked.kav", ""), std::filesystem::perms::owner_read);
    // A veto, a read-only file and a refused replacement (7) each leave the dialog open, still in
    // docs. The typed "b c" survives the move to "sub dir", where no such file exists and so no
    // question follows.
    EXPECT_EQ(Save(R"(set 1152 vetoed
press 1
set 1152 odd/locked
press 1
contains box read-only
press 1
set 1152 b c
press 1
contains box Replace existing file?
press 7
open 1121 2
expect dialog "Save As"
press 1)"),
              directory / "sub dir/b c.kav");
}
