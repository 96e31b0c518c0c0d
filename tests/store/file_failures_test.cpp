#include <gmock/gmock.h>

#include <utility>

#include "base/bytes.h"
#include "platform/unwind.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/range_lock.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/file/security.h"
#include "store/lines/document_state.h"
#include "store/record_file.h"
#include "support/temp_dir.h"
#include "support/user.h"

using namespace std::literals;

namespace {

using Documents = std::vector<RecordTexts>;

constexpr char kGiveUpWriting[] = "contains box suggest one retry\npress 2\ncontains box Write error on\npress 1";
constexpr char kAgreeToPack[] = "contains box Pack now?\npress 6";

std::string Patched(std::string bytes, size_t at, uint32_t value) {
    PutU32(&bytes[at], value);
    return bytes;
}

Path OpenShared(const Documents& documents) {
    const Path path = CreateRecordFile(documents);
    fMultiUser = true;
    bWantedAccess = AccessMode::kShared;
    ReopenRecordFile();
    return path;
}

TEST(OpeningFiles, ARefusalSaysWhyAndLeavesTheCurrentFileAlone) {
    const Path current = CreateRecordFile({{"a"}});
    const std::string good = FileBytes(current);
    const std::pair<Path, std::string> cases[] = {
        {TempPath("missing.kav"), "contains box missing.kav not found!\npress 1"},
        {MakeFile(TempPath("empty.kav"), ""), "contains box Not a Kavrel file.\npress 1"},
        {MakeFile(TempPath("text.kav"), std::string(999, 'x')), "contains box Not a Kavrel file.\npress 1"},
        {MakeFile(TempPath("newer.kav"), Patched(good, 32, 201)), "contains box requires later version\npress 1"},
        {current, "contains box already in use\npress 1"},
        {MakeFile(TempPath("longer.kav"), good + "x"), "contains box Pack now?\npress 7"},
        {MakeFile(TempPath("dos.kav"), "Kavrel\0"s + good.substr(7) + "x"), "contains box DOS version\npress 1"},
    };
    for (const auto& [path, script] : cases) {
        const ScriptedUser user(script);
        EXPECT_FALSE(OpenDocumentFile(path)) << path;
        EXPECT_EQ(doc.szDocPath, current);
        EXPECT_EQ(FetchRecord(256).text, "a");
        EXPECT_FALSE(fPackPending);
    }
}

TEST(OpeningFiles, AWriteProtectedFileOpensReadOnlyInEitherMode) {
    const Path path = CreateRecordFile({{"a"}});
    CloseDocumentFile();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    for (const bool multiUser : {false, true}) {
        fMultiUser = multiUser;
        bWantedAccess = AccessMode::kShared;
        ASSERT_TRUE(OpenDocumentFile(path)) << multiUser;
        EXPECT_TRUE(doc.fReadOnly);
        EXPECT_TRUE(doc.fOpenedOnRetry);
        EXPECT_EQ(FetchRecord(256).text, "a");
        CloseDocumentFile();
    }
}

TEST(OpeningFiles, ImpossibleHeaderFieldsAreResetForPack) {
    const std::string good = FileBytes(CreateRecordFile({{"a"}}));
    const std::string bad = Patched(Patched(Patched(good, 69, good.size() + 2), 73, 32766), 93, 32767) + "xx";
    const ScriptedUser user(kAgreeToPack);
    ASSERT_TRUE(OpenDocumentFile(MakeFile(TempPath("bad.kav"), bad)));
    EXPECT_TRUE(fPackPending);
    EXPECT_EQ(doc.header.nextFree, bad.size());
    EXPECT_EQ(doc.header.entryFormChain, 0u);
    EXPECT_EQ(doc.header.pictureCount, 32766u);
    EXPECT_EQ(doc.header.objectCount, 0u);
}

TEST(DamagedChains, RaiseThePackQuestionInsteadOfLooping) {
    const std::string good = FileBytes(CreateRecordFile({{"a", "b", "c"}}));  // at 256, 268 and 280
    int number = 0;
    for (const uint32_t link : {256u, 0u, 9999u, 5u}) {
        fPackPending = false;
        ASSERT_TRUE(OpenDocumentFile(MakeFile(TempPath(std::to_string(++number)), Patched(good, 268, link))));
        FetchRecord(256);
        const ScriptedUser user(kAgreeToPack);
        SeekDocumentEnd();
        EXPECT_TRUE(fPackPending) << link;
    }
}

TEST(DamagedChains, ARecordCutShortEndsTheChain) {
    std::string bytes = FileBytes(CreateRecordFile({{"a", "unfinished"}}));
    bytes.resize(bytes.size() - 6);
    ASSERT_TRUE(OpenDocumentFile(MakeFile(TempPath("cut.kav"), Patched(bytes, 241, bytes.size()))));
    {
        const ScriptedUser user("contains box Pack now?\npress 7");
        EXPECT_THROW(FetchRecord(268), Unwind);
    }
    const ScriptedUser user(kAgreeToPack);
    EXPECT_STREQ(FetchRecord(268).text.data(), "unfini");
    EXPECT_TRUE(doc.curRecord.IsLast());
}

TEST(FailedWrites, AFailureAtAnyWriteIsUndoneAndRetryCarriesOn) {
    const Path path = CreateRecordFile({{"a"}, {"b"}, {"c"}});
    const std::string before = FileBytes(path);
    const auto grow = [](int writesBefore) {
        fDriveRetry = true;
        doc.lCurRecAddr = 268;
        SetWriteFault({WriteFault::kFailOnce, writesBefore});
        WriteBackRecord("moved", "");
    };
    for (int writes = 0; writes < 5; ++writes) {  // the record, two links, the old place, the header
        const ScriptedUser user(kGiveUpWriting);
        EXPECT_THROW(grow(writes), Unwind);
        EXPECT_EQ(FileBytes(path), before) << writes;
    }
    const ScriptedUser user("press 4");
    grow(2);
    EXPECT_EQ(CheckedDocuments(path), (Documents{{"a"}, {"moved"}, {"c"}}));
}

TEST(FailedWrites, NothingIsWrittenIntoTheHeaderOrPastTheSizeLimit) {
    CreateRecordFile({});
    const ScriptedUser user(
        "contains box invalid disk address\npress 1\ncontains box has reached the largest size\npress 1\n"
        "expect box \"Insufficient disk space\"\npress 1");
    EXPECT_FALSE(WriteBlockAt(245, "x"));
    EXPECT_FALSE(CheckDiskSpace(kMaxFileSize));
    SetWriteFault({WriteFault::kDiskFull});
    EXPECT_FALSE(CheckDiskSpace());
    SetWriteFault({});
}

TEST(FailedWrites, AFailedCopyHarmsNeitherFile) {
    const Path source = CreateRecordFile({{"a"}});
    doc.fUntitledFile = true;
    const Path target = MakeFile(TempPath("target.kav"), "precious");
    const std::pair<WriteFault, const char*> cases[] = {{{WriteFault::kDiskFull}, "Insufficient disk space"},
                                                        {{WriteFault::kFailOnce, 0}, "Write error on"},
                                                        {{WriteFault::kFailOnce, 1}, "Write error on"}};
    for (const auto& [fault, message] : cases) {
        const ScriptedUser user("contains box "s + message + "\npress 1");
        SetWriteFault(fault);
        EXPECT_FALSE(CopyDocumentFile(target, false));
        SetWriteFault({});
        EXPECT_EQ(FileBytes(target), "precious");
        EXPECT_EQ(doc.szDocPath, source);
    }
    ASSERT_TRUE(CopyDocumentFile(target, false));
    EXPECT_FALSE(FileExists(source));
    ASSERT_TRUE(CopyDocumentFile(target, false));  // over itself
    AddRecords({"b"});
    EXPECT_EQ(CheckedDocuments(target), (Documents{{"a"}, {"b"}}));
}

TEST(Scrambling, HidesAllTextAndIsAllOrNothing) {
    const Path path = CreateRecordFile({{"x"}, {"secret", "secret"}});
    StoreDocumentRecord(Chain::kReports, "secret", "");
    StoreDocumentRecord(Chain::kEntryForms, "secret", "");
    StorePageText(PageText::kFooter, "secret   page\r\ntwo");
    doc.lCurRecAddr = 256;
    WriteBackRecord("secret", "");
    ChangeFileHeader(
        [](FileHeader& header) { header.bookmarkDirectory = AppendFileBlock("\0\1\0\0\0\0\0\0\0mark\0"sv); });
    const std::string plain = FileBytes(path);
    {
        const ScriptedUser user("contains box Write error on\npress 1");
        SetWriteFault({WriteFault::kFailOnce, 3});
        EXPECT_FALSE(ToggleFileScrambling());
        EXPECT_EQ(FileBytes(path), plain);
    }

    ASSERT_TRUE(ToggleFileScrambling());
    EXPECT_THAT(FileBytes(path), testing::Not(testing::HasSubstr("secret")));
    ReopenRecordFile();
    EXPECT_EQ(CheckedDocuments(path), (Documents{{"secret"}, {"secret", "secret"}}));
    EXPECT_EQ(GoToDocumentAddress(256).text, "secret");  // the bookmark's old address
    LoadHeaderFooterTexts();
    EXPECT_EQ(doc.hFooterTextFile, "secret   page\r\ntwo");

    ASSERT_TRUE(ToggleFileScrambling());
    EXPECT_EQ(FileBytes(path), plain);
}

// Locks belong to an open file, so two opens in one process stand for two stations.
TEST(SharedFile, AHeaderChangeKeepsWhatAnotherStationAdded) {
    const Path path = OpenShared({{"a"}});
    const DocumentWindowState first = doc;
    ASSERT_TRUE(OpenDocumentFile(path));
    AddRecords({"b"});
    ChangeFileHeader([](FileHeader& header) { header.tabWidth = 9; });

    const DocumentWindowState second = std::exchange(doc, first);
    ASSERT_TRUE(ChangeFileHeader([](FileHeader& header) { header.bSkipLines = 2; }));
    EXPECT_EQ(doc.header.tabWidth, 9);
    EXPECT_EQ(CheckedDocuments(path).size(), 2u);

    nLockPatienceMs = 10;
    const std::string before = FileBytes(path);
    const HeaderLock held(second.hDocFile);
    const ScriptedUser user("contains box Could not LOCK file header\npress 1");
    EXPECT_FALSE(ChangeFileHeader([](FileHeader& header) { header.bSkipLines = 3; }));
    EXPECT_EQ(FileBytes(path), before);
}

TEST(SharedFile, ALockFollowsItsDocumentAndDiesWithItsOwner) {
    const Path path = OpenShared({{"a"}, {"b"}});
    FetchRecord(256);
    const DocumentWindowState watcher = doc;
    ASSERT_TRUE(OpenDocumentFile(path));
    FetchRecord(256);
    ASSERT_TRUE(LockCurrentDocument());
    WriteBackRecord("moved", "");
    EXPECT_FALSE(IsDocumentLockedElsewhere());

    DocumentWindowState owner = std::exchange(doc, watcher);
    EXPECT_TRUE(IsDocumentLockedElsewhere());
    EXPECT_FALSE(ToggleDocumentDeleted(-1));

    owner.hDocFile.Close();
    ASSERT_TRUE(LockCurrentDocument());
    EXPECT_EQ(doc.curRecord.text, "moved");
    DropDocumentLock();
    EXPECT_FALSE(doc.fDocLockHeld);
    EXPECT_EQ(FetchRecordDirect().flags, kWholeDocument);
}

TEST(SharedFile, AFileOpenedForReadingStaysSoWhenItIsHadAlone) {
    const Path path = CreateRecordFile({{"a"}});
    CloseDocumentFile();
    const std::string before = FileBytes(path);
    fMultiUser = true;
    bWantedAccess = AccessMode::kReadShared;
    ASSERT_TRUE(OpenDocumentFile(path));
    ASSERT_TRUE(ReopenExclusive());
    EXPECT_FALSE(doc.fSharedOpen);
    EXPECT_TRUE(doc.fReadOnly);
    EXPECT_FALSE(ToggleDocumentDeleted(-1));
    doc.lCurRecAddr = 256;
    WriteBackRecord("changed", "");
    ASSERT_TRUE(ReopenShared());
    EXPECT_TRUE(doc.fSharedOpen && doc.fReadOnly);
    EXPECT_EQ(FileBytes(path), before);
}

TEST(SharedFile, AnExclusiveOpenOffersToShare) {
    const Path path = OpenShared({{"a"}});
    const DocumentWindowState other = doc;
    for (const AccessMode wanted : {AccessMode::kExclusive, AccessMode::kReadDenyWrite}) {
        bWantedAccess = wanted;
        const ScriptedUser user("contains box Open in Shareable Mode?\npress 6");
        ASSERT_TRUE(OpenDocumentFile(path));
        EXPECT_TRUE(doc.fSharedOpen);
        EXPECT_EQ(doc.fReadOnly, wanted == AccessMode::kReadDenyWrite);
    }
}

}  // namespace
