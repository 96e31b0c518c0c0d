/*
 * Runs the installer and its small starter from end to end on a disk made up in a temporary
 * directory, then looks at the files and settings they leave. The fixture writes the disk, a test
 * may spoil a file or change SETUP.INF, and Run plays the user from a script while the installer
 * works. A script has one step to a line, and its steps follow the order in which the dialogs
 * appear.
 */
#include "setup/installer/setup.h"

#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/installation.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "setup/installer/setup_inf.h"
#include "setup/jumpstart/jumpstart.h"
#include "support/temp_dir.h"
#include "support/user.h"

namespace {

using testing::HasSubstr;

const std::string kSucceeds = "contains box successfully installed\npress 1\n";
// The numbers pressed are those of the Windows dialog buttons: 1 OK, 2 Cancel, 4 Retry, 6 Yes, 7
// No. So this cancels, says Yes to "Are you sure" and closes the last message.
const std::string kGivesUp =
    "press 2\ncontains box Are you sure\npress 6\ncontains box You must run Setup again\npress 1\n";
const std::string kCannotCreate = "contains box Cannot create destination file\n";

// A compressed file made of literals alone.
std::string Compressed(std::string_view text, char lastOfName) {
    // Each flag byte of all ones marks the eight bytes behind it as literals, so the text stands
    // unpacked. "the program", 11 bytes, gives a header of 14, two flag bytes and the text: 27
    // bytes. lastOfName is what the "_" of the name stands for: "a.ka_" with 'v' installs as
    // "a.kav", and with 0 "kavrel_" becomes "kavrel".
    constexpr size_t kLiteralsPerFlagByte = 8;
    std::string bytes = std::string("SZDD\x88\xF0\x27\x33") + 'A' + lastOfName;
    AppendU32(bytes, text.size());
    for (size_t at = 0; at < text.size(); at += kLiteralsPerFlagByte)
        (bytes += '\xFF') += text.substr(at, kLiteralsPerFlagByte);
    return bytes;
}

class SetupTest : public testing::Test {
  protected:
    SetupTest() {
        WriteScript();
        EXPECT_TRUE(MakeExecutable(MakeFile(disk / "kavrel_", Compressed("the program", 0))));
        MakeFile(disk / "templates/a.ka_", Compressed("new a", 'v'));
        MakeFile(disk / "templates/b.kav", "new b");
        MakeFile(disk / "templates/c.kav", "new c");
        MakeFile(disk / "WINDOWS/w.txt", "w");
        MakeFile(disk / "SYSTEM/s.txt", "s");
        MakeFile(settings, "mine");
    }

    // With the defaults "[End]" replaces itself and the script stays whole; a test names a piece
    // and its substitute instead. A line of [Files] holds a label, the name, the directory's
    // number in [Dirs], the disk's number, the unpacked size and whether the file is compressed.
    void WriteScript(std::string_view from = "[End]", std::string_view to = "[End]") {
        MakeFile(disk / "SETUP.INF",
                 ReplaceAll("[Application]\nAppName=Test Setup\nDefDir=~/opt\nSpaceNeeded=1\nDefPMGroup=k.grp,Group\n"
                            "[Disks]\n1=Disk One\n[Dirs]\n1=.\n2=templates\n3=WINDOWS\n4=SYSTEM\n"
                            "[Files]\nProgram,kavrel_,1,1,11,Y\nA,a.ka_,2,1,5,Y\nB,b.kav,2,1,5,N\nC,c.kav,2,1,5,N\n"
                            "W,w.txt,3,1,1,N\nS,s.txt,4,1,1,N\n[PM Info]\nkavrel_,Kavrel\n[End]\n",
                            from, to));
    }

    void Run(const std::string& script) {
        const ScriptedUser user(script);
        RunSetup(disk);
    }

    // Says nothing of files already copied, which may remain in the target after a run that is
    // given up.
    void ExpectNothingRegistered() {
        EXPECT_FALSE(FileExists(entries));
        EXPECT_EQ(GetProfileString("WIN.INI", "Extensions", "kav"), "");
        EXPECT_EQ(FileBytes(settings), "mine");
    }

    const Path disk = TempPath("disk");
    const Path target = HomeDirectory() / "opt";
    const Path entries = UserDataDirectory() / "applications";
    const Path settings = SettingsDirectory() / "KAVREL.INI";
};

TEST(SetupInfTest, ReadsLooseScriptsAndSkipsWhatIsIncomplete) {
    // Names of sections and keys match in any case, blanks around them are dropped, and only the
    // first "=" divides a line. "[Other]" and the commented DefDir count for nothing, a file line
    // with too few parts is skipped, and "[end]" stops the reading before Late.
    const SetupInf script = ParseSetupInf(
        "[application]\r\n \tappname = My = Setup \r\nSpaceNeeded=2000K\r\nDefPMGroup=g.grp, A, "
        "B\r\n;DefDir=x\r\nDefDir\r\n"
        "[Other]\r\nAppName=no\r\n[FILES]\r\nOne , a ,1,2,30,yes\r\nTwo,b,1,1,-4,\r\nShort,c,1\r\n"
        "[PM Info]\r\na,Item\r\nb,Other,a,3\r\nalone\r\n[end]\r\n[Files]\r\nLate,d,1,1,1,N");
    EXPECT_EQ(script.appName, "My = Setup");
    EXPECT_EQ(script.defaultDirectory, "");
    EXPECT_EQ(script.kilobytesNeeded, 2000u);
    EXPECT_EQ(script.groupName, "A, B");
    ASSERT_EQ(script.files.size(), 2u);
    EXPECT_EQ(script.files[0].name, "a");
    EXPECT_TRUE(script.files[0].compressed);
    EXPECT_FALSE(script.files[1].compressed);
    EXPECT_EQ(script.TotalSize(), 30u);
    ASSERT_EQ(script.items.size(), 2u);
    EXPECT_EQ(script.items[0].iconFile, "");
    EXPECT_EQ(script.items[1].iconIndex, 3);
}

TEST_F(SetupTest, InstallsEverythingAndKeepsTheOldSettings) {
    Run("expect dialog \"Test Setup\"\nset 101 \nexpect usable 1 false\nset 101 ~/x/../100% $a\npress 1\n" + kSucceeds);
    const Path chosen = HomeDirectory() / "100% $a";
    EXPECT_EQ(FileBytes(chosen / "kavrel"), "the program");
    EXPECT_TRUE(GetFileInfo(chosen / "kavrel")->executable);
    EXPECT_EQ(FileBytes(chosen / "templates/a.kav"), "new a");
    EXPECT_FALSE(GetFileInfo(chosen / "templates/a.kav")->executable);
    EXPECT_EQ(FileBytes(SettingsDirectory() / "w.txt"), "w");
    EXPECT_EQ(FileBytes(SettingsDirectory() / "system/s.txt"), "s");
    EXPECT_FALSE(FileExists(chosen / "WINDOWS"));
    EXPECT_EQ(GetProfileString(chosen / "KAVREL.ORI", "Kavrel", "Kavrel Template Dir"), chosen / "templates");
    EXPECT_EQ(GetProfileString("WIN.INI", "Extensions", "kav"), (chosen / "kavrel").native() + " ^.KAV");
    // A desktop entry needs "%" doubled, and "$" escaped by a backslash that is itself written
    // twice: "100% $a" becomes "100%% \\$a".
    EXPECT_THAT(FileBytes(entries / "kavrel.desktop"), HasSubstr(R"(/100%% \\$a/kavrel" %f)"));
    EXPECT_FALSE(FileExists(settings));
    EXPECT_EQ(FileBytes(SettingsDirectory() / "KAVREL.INI.old"), "mine");
}

TEST_F(SetupTest, AsksBeforeOverwritingDocumentFilesOnly) {
    for (const char* name : {"kavrel", "templates/a.kav", "templates/b.kav", "templates/c.kav"})
        MakeFile(target / name, "old");
    // Control 106 is switched off, and with it the program's own desktop entry. The No for a.kav
    // keeps the old file; 107 for b.kav answers for the rest too, so c.kav is replaced unasked.
    Run("press 106\npress 1\ncontains control 104 a.kav exists\npress 7\ncontains control 104 b.kav\npress 107\n" +
        kSucceeds);
    EXPECT_EQ(FileBytes(target / "kavrel"), "the program");
    EXPECT_EQ(FileBytes(target / "templates/a.kav"), "old");
    EXPECT_EQ(FileBytes(target / "templates/b.kav"), "new b");
    EXPECT_EQ(FileBytes(target / "templates/c.kav"), "new c");
    EXPECT_FALSE(FileExists(entries / "kavrel.desktop"));
    EXPECT_TRUE(FileExists(entries / "kavrel-document.desktop"));
}

TEST_F(SetupTest, AsksForAMissingDisk) {
    std::filesystem::copy(disk, TempPath("second"), std::filesystem::copy_options::recursive);
    RemoveFile(disk / "templates/b.kav");
    const std::string asks = "expect control 102 \"Disk One\"\n";
    Run("press 1\n" + asks + kGivesUp);
    ExpectNothingRegistered();
    // The run before has already installed a.kav, so the first 6 allows it to be overwritten. Then
    // the disk question is cancelled, the cancelling is taken back with 7, and the copy, made
    // while b.kav was still there, is named as the disk.
    Run("press 1\npress 6\n" + asks + "press 2\npress 7\n" + asks + "set 105 " + TempPath("second").native() +
        "\npress 1\n" + kSucceeds);
    EXPECT_EQ(FileBytes(target / "templates/b.kav"), "new b");
}

TEST_F(SetupTest, DamagedFilesAndFailedWritesNeverEndInSuccess) {
    MakeFile(target / "kavrel", "old");
    Run("fault always 0\npress 1\n" + kCannotCreate + "press 4\n" + kCannotCreate + "fault none 0\n" + kGivesUp);
    const std::string whole = Compressed("the program", 0);
    // 26 of 27 bytes lack the last character, 10 end within the header, and 0 is an empty file.
    for (const size_t kept : {whole.size() - 1, size_t{10}, size_t{0}}) {
        MakeFile(disk / "kavrel_", whole.substr(0, kept));
        Run("press 1\n" + kCannotCreate + kGivesUp);
    }
    EXPECT_EQ(FileBytes(target / "kavrel"), "old");
    EXPECT_EQ(ListFiles(target, "*.*").size(), 1u);
    ExpectNothingRegistered();
}

TEST_F(SetupTest, CanBeCancelledBeforeAndWhileCopying) {
    Run("press 2");
    EXPECT_FALSE(FileExists(target));
    MakeFile(target / "templates/a.kav", "old");
    Run("press 1\npress 7\nduring press 2\ncontains box Are you sure\npress 6\ncontains box You must run Setup "
        "again\npress 1");
    ExpectNothingRegistered();
}

TEST_F(SetupTest, RefusesNamesThatLeadOutside) {
    for (const auto& [from, to] : {std::pair{"2=templates", "2=..\\up"},
                                   {"2=templates", "2=/tmp"},
                                   {"b.kav", "../b.kav"},
                                   {"b.kav,2", "b.kav,9"}}) {
        WriteScript(from, to);
        Run("contains box SETUP.INF file is damaged\npress 1");
    }
    // The last character comes from the compressed file itself, so "._" turns into ".." only when
    // it is copied; the failure therefore shows as a file that cannot be created.
    WriteScript("a.ka_", "._");
    MakeFile(disk / "templates/._", Compressed("new a", '.'));
    Run("press 1\n" + kCannotCreate + kGivesUp);
}

TEST_F(SetupTest, ExplainsWhyItCannotBegin) {
    Run("set 101 " + (settings / "below").native() +
        "\npress 1\ncontains box directory cannot be created\npress 1\npress 2");
    WriteScript("SpaceNeeded=1", "SpaceNeeded=2000000000");
    Run("fault full 0\npress 1\ncontains box The disk of " + target.native() +
        " contains 0K of free disk space.\\nSetup requires a minimum of 2000000000K\npress 1\nfault none 0\npress 2");
    RemoveFile(disk / "SETUP.INF");
    Run("contains box SETUP.INF file cannot be found\npress 1");
}

TEST_F(SetupTest, WaitsForTheProgramToBeClosed) {
    ASSERT_TRUE(ClaimSingleInstance());
    Run("contains box Please exit Kavrel\npress 1");
}

int Jumpstart(std::string_view script) {
    const ScriptedUser user(script);
    return RunJumpstart(TempPath("disk"));
}

TEST(JumpstartTest, RunsAPrivateCopyAndRemovesIt) {
    // The script runs on only if the library lies beside it, and then writes its own path, $0, to
    // a file named after its first argument. As the test looks for that file beside the shipped
    // installer, the copy must be given the shipped one's path.
    const Path installer = MakeFile(TempPath("disk") / kShippedInstaller,
                                    "#!/bin/sh\ntest -f \"${0%/*}/libx.so\" && printf %s \"$0\" >\"$1.ran\"\n");
    MakeFile(TempPath("disk/libx.so"), "library");
    EXPECT_EQ(Jumpstart(""), kSetupWasRun);
    const Path copy = FileBytes(installer.native() + ".ran");
    EXPECT_EQ(copy.parent_path(), TempDirectory());
    EXPECT_FALSE(FileExists(copy));
}

TEST(JumpstartTest, ReportsEachFailure) {
    EXPECT_EQ(Jumpstart("contains box Could not open setup.exe\npress 1"), kSetupNotRun);
    MakeFile(TempPath("disk") / kShippedInstaller, "");
    EXPECT_EQ(Jumpstart("contains box Could not run\npress 1"), kSetupNotRun);
    MakeFile(TempPath("disk") / kShippedInstaller, "bytes");
    // The failing write hits the private copy, of which nothing may remain afterwards.
    SetWriteFault({WriteFault::kFailOnce});
    EXPECT_EQ(Jumpstart("contains box Bad File Write\npress 1"), kSetupNotRun);
    EXPECT_FALSE(FileExists(TempDirectory() / kShippedInstaller));
}

}  // namespace
