/*
 * Checks file access, sharing, locks and safe replacement on a real directory that the fixture
 * makes afresh for each test. Conflicts need a second process: an OtherProcess runs a lambda that
 * opens or locks something, and holds it until the object is destroyed and the process killed.
 * Scopes therefore decide when a conflict ends. Failures on writing are brought about by
 * SetWriteFault, which acts on the process that calls it.
 */
#include "platform/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/other_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class Files : public testing::Test {
  protected:
    ~Files() override {
        // The fault outlives the test that set it, so it is cleared here before it can reach the
        // next one.
        SetWriteFault({});
        fs::remove_all(directory);
    }

    // Must stay above path, whose initializer uses it.
    const Path directory = TempPath("files");
    const Path path = MakeFile(directory / "a.kav", "old");
    // Assigned after the fork, so the copy in this process stays empty. Being a member, it keeps
    // the file open there once the lambda has returned.
    File theirs;  // opened only by the other process
};

}  // namespace

TEST_F(Files, TransfersArePositionedAndCopiesShareTheOpenFile) {
    File file = File::Open(path, Access::kReadWrite);
    const File copy = file;
    // Writing at 5 in a file of 3 bytes leaves a gap of two zeros: "old\0\0new", 8 bytes. Reading
    // from 2 therefore gives 6, fewer than the buffer holds.
    ASSERT_TRUE(file.WriteAt(5, "new"));
    char buffer[16];
    EXPECT_EQ(copy.ReadAt(2, buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), std::string("d\0\0new", 6));
    // Copies share one open file, so closing either closes both.
    file.Close();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copy.ReadAt(0, buffer));
    EXPECT_FALSE(File::Open(path, Access::kRead).WriteAt(0, "x"));
}

TEST_F(Files, OnlyRegularFilesOpenAndAWriteProtectedOneOnlyForReading) {
    fs::permissions(path, fs::perms::owner_read);
    // Permission bits do not stop the superuser, so the mode itself has to be examined.
    EXPECT_FALSE(File::Open(path, Access::kReadWrite));  // by the superuser too
    EXPECT_EQ(LastFileError(), FileError::kDenied);
    EXPECT_TRUE(File::Open(path, Access::kRead));

    mkfifo((directory / "pipe").c_str(), 0600);
    // Opening a pipe for reading normally waits for a writer; this must be refused without
    // waiting.
    EXPECT_FALSE(File::Open(directory / "pipe", Access::kRead));
    EXPECT_FALSE(File::Open(directory, Access::kRead));
    EXPECT_FALSE(File::Open(directory / "none", Access::kRead));
    EXPECT_EQ(LastFileError(), FileError::kNotFound);
    EXPECT_FALSE(File::CreateNew(path));
    EXPECT_EQ(LastFileError(), FileError::kExists);
}

TEST_F(Files, TwoProcessesRespectEachOthersShareModes) {
    using Mode = std::pair<Access, Share>;
    // The order fixes the rows and columns of the table below: reading with its three share modes,
    // then reading and writing with the same three.
    std::vector<Mode> modes;
    for (Access access : {Access::kRead, Access::kReadWrite}) {
        for (Share share : {Share::kDenyNone, Share::kDenyWrite, Share::kDenyAll}) modes.emplace_back(access, share);
    }
    // A row for each mode that they hold, a column for each that we try.
    const char* const allowed[] = {"yy-yy-", "yy----", "------", "y--y--", "y-----", "------"};
    for (size_t row = 0; row < modes.size(); ++row) {
        const OtherProcess other([&] { return bool(theirs = File::Open(path, modes[row].first, modes[row].second)); });
        ASSERT_TRUE(other.Succeeded());
        std::string opened;
        // Each File is a temporary that closes at once, so our own attempts do not get in each
        // other's way.
        for (const auto& [access, share] : modes) opened += File::Open(path, access, share) ? 'y' : '-';
        EXPECT_EQ(opened, allowed[row]) << row;
        // The last column is refused in every row, so the last error is from that attempt.
        EXPECT_EQ(LastFileError(), FileError::kInUse);
    }
}

TEST_F(Files, RangeLocksHoldAgainstAnotherProcessUntilItDies) {
    for (Access access : {Access::kReadWrite, Access::kRead}) {
        const File ours = File::Open(path, access);
        {
            // The assignment keeps the file open after the lambda returns; otherwise the lock
            // would go with it.
            const OtherProcess other([&] { return (theirs = File::Open(path, access)).Lock(100, 10); });
            ASSERT_TRUE(other.Succeeded());
            // They hold bytes 100 to 109. Our range from 109 overlaps by one byte, and the one
            // from 110 just touches.
            EXPECT_FALSE(ours.Lock(109, 5));
            EXPECT_TRUE(ours.Lock(110, 5));
            EXPECT_EQ(ours.HasOtherWriters(), access == Access::kReadWrite);
        }
        // The block's end killed the other process, which gave up its lock without unlocking.
        EXPECT_TRUE(ours.Lock(100, 10));
        const auto theyLock = [&] { return File::Open(path, Access::kReadWrite).Lock(105, 1); };
        EXPECT_FALSE(OtherProcess(theyLock).Succeeded());
        ours.Unlock(100, 10);
        EXPECT_TRUE(OtherProcess(theyLock).Succeeded());
    }
}

TEST_F(Files, AnOpenFileIsNotEmptiedReplacedMovedOrRemoved) {
    const File own = File::Open(path, Access::kReadWrite);
    // New contents go to a separate file, and path keeps its old bytes until Commit.
    FileReplacement replacement(path);
    ASSERT_TRUE(replacement.file().WriteAt(0, "new"));
    {
        const OtherProcess other([&] { return bool(theirs = File::Open(path, Access::kRead)); });
        EXPECT_FALSE(File::Create(path));
        EXPECT_FALSE(RemoveFile(path));
        EXPECT_FALSE(RenameFile(MakeFile(directory / "b", "b"), path));
        EXPECT_FALSE(RenameFile(path, directory / "c"));
        EXPECT_EQ(LastFileError(), FileError::kInUse);
        // Commit is told of our own open file, which it disregards, but the other process's
        // counts. A refused Commit leaves the replacement usable, as the second one below shows.
        EXPECT_FALSE(replacement.Commit(own));
        EXPECT_EQ(LastFileError(), FileError::kInUse);
        EXPECT_EQ(ReadWholeFile(path), "old");
    }
    EXPECT_TRUE(replacement.Commit(own));
    EXPECT_EQ(FileBytes(path), "new");
}

TEST_F(Files, ReplacingKeepsModeAndLinksAndRespectsWriteProtection) {
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    fs::create_symlink("a.kav", directory / "link");
    // Writing by way of the link must replace the file it points to. Replacing the link itself
    // would leave a.kav with the old bytes.
    ASSERT_TRUE(WriteWholeFile(directory / "link", "new"));
    EXPECT_TRUE(fs::is_symlink(directory / "link"));
    EXPECT_EQ(fs::status(path).permissions(), mode);

    fs::permissions(path, fs::perms::owner_read);
    // Renaming over a file needs rights to its directory only, so write protection has to be
    // checked separately.
    EXPECT_FALSE(WriteWholeFile(path, "newer"));
    EXPECT_EQ(LastFileError(), FileError::kDenied);
    EXPECT_EQ(FileBytes(path), "new");
}

TEST_F(Files, AReplacementThatFailsOrDiesLeavesTheOldBytes) {
    for (int writes : {0, 1}) {
        SetWriteFault({WriteFault::kFailOnce, writes});
        EXPECT_FALSE(WriteWholeFile(path, "new"));
        EXPECT_THAT(ListFiles(directory, "*"), testing::ElementsAre(path));
    }
    // The fault is set inside the child and does not touch this process. Dying there sends no
    // result back, which counts as not succeeded.
    const OtherProcess dying([&] {
        SetWriteFault({WriteFault::kDie, 1});
        return WriteWholeFile(path, "new");
    });
    EXPECT_FALSE(dying.Succeeded());
    EXPECT_EQ(FileBytes(path), "old");
}

// What runs that have ended left goes; what runs still going have open, or may be making, stays. Names tell the
// process and its start, or in their older form only the process.
TEST_F(Files, TemporaryFilesOfEndedRunsAreRemoved) {
    const OtherProcess dead([&] {
        SetWriteFault({WriteFault::kDie, 1});
        return WriteWholeFile(path, "new");
    });
    const OtherProcess living([&] {
        // Static, so that it is not destroyed when the lambda returns and its temporary file stays
        // in use.
        static FileReplacement replacement(path);
        return bool(replacement.file());
    });
    ASSERT_TRUE(living.Succeeded());
    // Listed before the made-up names are added, so exactly the dead and the living process's
    // files are found.
    const std::vector<Path> made = ListFiles(directory, ".kavrel-*");
    ASSERT_THAT(made, testing::SizeIs(2));
    const std::string own = std::to_string(getpid());
    // One above the largest id the system gives out, so no process can have it.
    const std::string noProcess = std::to_string(std::stoll(*ReadWholeFile("/proc/sys/kernel/pid_max")) + 1);
    const struct {
        std::string name;
        bool stays;
    } names[] = {
        {".kavrel-" + own + "-4.tmp", true},            // an older run's name, and its process is there
        {".kavrel-" + noProcess + "-4.tmp", false},     // and it is not
        {".kavrel-" + own + "-1-4.tmp", false},         // a process that has the id since
        {".kavrel-" + noProcess + "-1-4.tmp", false},   //
        {".kavrel-" + noProcess + "-x.tmp", true},      // not ours
        {".kavrel-" + noProcess + "-1-2-3.tmp", true},  //
        {".kavrel-" + noProcess + ".tmp", true},        //
        {"kavrel-" + noProcess + "-4.tmp", true},       //
    };
    for (const auto& [name, stays] : names) MakeFile(directory / name, "left");
    // By its name this one could go, but another process has it open, and that must be enough to
    // keep it.
    const Path held = MakeFile(directory / (".kavrel-" + noProcess + "-5.tmp"), "");
    const OtherProcess holding([&] { return bool(theirs = File::Open(held, Access::kReadWrite, Share::kDenyAll)); });
    ASSERT_TRUE(holding.Succeeded());

    RemoveLeftReplacements(directory);
    for (const auto& [name, stays] : names) EXPECT_EQ(fs::exists(directory / name), stays) << name;
    EXPECT_TRUE(fs::exists(held));
    // The listing does not tell which file is whose, so the check is that exactly one remains.
    EXPECT_NE(fs::exists(made[0]), fs::exists(made[1]));  // the living one's stays
    EXPECT_EQ(FileBytes(path), "old");
}

TEST_F(Files, OnAFullDiskFilesChangeButDoNotGrow) {
    const File file = File::Open(path, Access::kReadWrite);
    // For a path that does not exist yet, the space is that of the disk it would be on.
    EXPECT_GT(FreeDiskSpace(directory / "not/yet/there"), 0u);
    SetWriteFault({WriteFault::kDiskFull});
    EXPECT_EQ(file.FreeDiskSpace(), 0u);
    // Three bytes at 0 fit in the file's three; at 1 they would make it four, which needs space.
    EXPECT_TRUE(file.WriteAt(0, "new"));
    EXPECT_FALSE(file.WriteAt(1, "new"));
    EXPECT_EQ(LastFileError(), FileError::kDiskFull);
}
