/*
 * Damages, edits or cuts off document files on purpose and checks what a pack, a recovery, a
 * conversion or an export makes of them. Many tests take a snapshot as plain text, run the rebuild
 * and compare with a second snapshot, because addresses and font numbers change on the way. The
 * file's old bytes are compared with its backup: documents.bak after a sound pack, documents.crp
 * after a damaged one. Where the log may hold earlier entries, its length is noted before the
 * reopening and only the part behind it is searched.
 */
#include "editor/links/bookmarks.h"
#include "rebuild_fixture.h"
#include "search/engine/request.h"
#include "store/file/block_io.h"
#include "store/file/bookmark_directory.h"
#include "store/file/passwords.h"
#include "store/file/record_writer.h"
#include "store/file/security.h"
#include "store/lines/record_text.h"
#include "store/rebuild/pack.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Rebuild : public RebuildTest {
  protected:
    // Gives the current document a last line with a picture, an object and a link.
    static void AddItems(int seed) {
        // The two anchors take columns 0 and 1 for the picture and the object; the link's run
        // begins at column 3, behind the blank.
        WorkingLine line = Plain(std::string{kItemAnchor, kItemAnchor} + " link");
        // Two pixels of 24 bits fill the 6 bytes of the only row. The seed sets their value, the
        // picture's width, the object's length and the link's name, so that items of two documents
        // can be told apart.
        const Bitmap bitmap = Bitmap::FromBits(
            {.size = {2, 1}, .widthBytes = 6, .planes = 1, .bitsPerPixel = 24, .bytes = std::string(6, char(seed))});
        AddItemRuns(line, 0, RunCode::kPicture, *doc.pictures->Add({.bitmap = bitmap, .points = {seed + 1, 9}}));
        AddItemRuns(line, 1, RunCode::kObject, *doc.objects->Add({.name = "object", .data = std::string(seed, 'o')}));
        line.runs.push_back({3, RunCode::kLink, uint8_t(*doc.links->Add({.name = std::to_string(seed)}))});
        NormalizeRuns(line);
        ++doc.wLastLine;
        AppendLine(line);
    }

    static void StoreRandomDocument(LineDice& dice) {
        std::vector<WorkingLine> lines;
        // Three in four documents draw fewer than 8 lines, the others up to 299, which can need
        // several records. The draw can be 0.
        for (int count = dice.Below(dice.OneIn(4) ? 300 : 8); count > 0; --count)
            lines.push_back(dice.Line(NewLineFormat()));
        // Pack drops empty lines at a document's end, and empty documents; a last line with text
        // keeps the snapshots equal.
        lines.push_back(Plain("end"));
        lines.back().bookmark = "name " + std::to_string(dice.Below(30));
        SetLines(lines);
        doc.pictures->Clear(), doc.objects->Clear(), doc.links->Clear();
        if (dice.OneIn(2)) AddItems(dice.Below(200));
        ASSERT_TRUE(SaveCurrentDocument());
    }

    static void EditAtRandom(LineDice& dice) {
        for (int step = 0; step < 60; ++step) {
            // Below three live documents a step always adds one, so the walk further down has
            // something to choose from.
            if (doc.header.liveDocuments < 3 || dice.OneIn(3)) {
                ResetDocument();
                StoreRandomDocument(dice);
                continue;
            }
            GoToFirstDocument();
            for (int skip = dice.Below(doc.header.liveDocuments); skip > 0; --skip) NextDocument();
            LoadDocumentIntoView();
            if (dice.OneIn(4)) ToggleDocumentDeleted(-1);
            else StoreRandomDocument(dice);
        }
    }

    static void AddToChain(Chain chain, const std::string& text) {
        doc.lCurRecAddr = chain == Chain::kReports ? doc.header.reportChain : 0;
        const std::vector<RecordLine> lines(40, {text + std::string(90, '.')});
        ASSERT_TRUE(StoreDocumentRecords(lines, chain, StoreMode::kAdd));
    }

    static void DescribeDocument(Texts& all) {
        // The tag is noted as a mark in place of its address, since Pack moves documents.
        all.push_back(doc.lDocStartAddr == doc.header.taggedDocument ? "== tagged" : "==");
        for (int index = 0; index <= doc.wLastLine; ++index) all.push_back(Describe(ViewLine(index)));
        for (auto& [slot, picture] : *doc.pictures)
            all.push_back(picture.bitmap.ToBits().bytes + std::to_string(picture.points.width));
        for (auto& [slot, object] : *doc.objects) all.push_back(object.name + object.data);
        for (auto& [slot, link] : *doc.links) all.push_back(link.name);
    }

    static Texts Everything() {
        Texts all{doc.hHeaderTextFile, doc.hFooterTextFile};
        ForEachDocument([&] { DescribeDocument(all); });
        // ReadDocumentLines leaves its last record as the current one, so the link from there
        // leads to the next document of the chain, not to the next record of the same one.
        for (FileAddress link : {doc.header.entryFormChain, doc.header.reportChain})
            for (; link != 0; link = doc.curRecord.next)
                for (const RecordLine& line : ReadDocumentLines(link)) all.push_back(line.text);
        return all;
    }

    // The names whose entries lead to a live document that has them, each with that document's length.
    static std::map<std::string, size_t> WorkingBookmarks() {
        std::map<std::string, size_t> names;
        for (const BookmarkRecord& record : ReadBookmarkDirectory()) {
            // An entry can be left from an earlier state: its document may be deleted by now or
            // may have lost the name.
            if (GoToDocumentAddress(record.document).IsDeleted()) continue;
            LoadDocumentIntoView();
            if (FindBookmarkLine(record.name)) names[record.name] = Shown().size();
        }
        return names;
    }

    // Five documents, of which "c" has three records, made of `cLines` lines; the others have two. Returns the
    // addresses of all seven.
    std::vector<FileAddress> AddFive(const std::string& line = std::string(100, 'x'), size_t cLines = 40) {
        StartAfresh();
        for (const std::string name : {"a", "b", "c", "d", "e"}) {
            Texts lines(name == "c" ? cLines : 2, line);
            lines.front() = name;
            Add(lines);
        }
        std::vector<FileAddress> records;
        // Follows the links across document bounds: 0 is a, 1 is b, 2 to 4 are the records of c, 5
        // is d and 6 is e. The tests pick their records by these numbers.
        for (FileAddress at = doc.header.firstRecord; at != 0; at = FetchRecord(at).next) records.push_back(at);
        return records;
    }

    // Two documents, an entry form in two parts, and a program that is no form; locked by "abab". Returns the records'
    // addresses.
    std::vector<FileAddress> WriteOldLayoutFile() const {
        FileHeader header{.magic = {'K', 'a', 'v', 'r', 'e', 'l', 0}, .version = kDosLayoutVersion};
        SetPassword(header, Password::kLock, "abab");
        std::string records;
        std::vector<FileAddress> at;
        // Byte 0x82 is é in the DOS code pages 437 and 850, and comes out as 0xE9, the same letter
        // in Windows-1252. Of the three records behind it, conversion joins "one" and "two" into a
        // document and leaves "gone" out.
        const Texts texts{":Name[", "caf\x82", "\x1B\x02one", "\x1B\x08two", "\x1B\x0Bgone", "::program", ":City["};
        // Has to be a reference into the list: the last record, whose next link is 0, is known by
        // its address.
        for (const std::string& text : texts) {
            at.push_back(FileAddress(kFileHeaderSize + records.size()));
            // The record is its head, the text and a closing zero; kMinRecordSize has to cover all
            // but the text, or the links would miss the records.
            const auto next = FileAddress(at.back() + kMinRecordSize + text.size());
            AppendRecordHead(records,
                             {&text == &texts.back() ? 0 : next, at.size() > 1 ? at.end()[-2] : kAnchorAddress, 0});
            records += text + '\0';
        }
        header.firstRecord = at.front(), header.chainTail = at.back();
        header.nextFree = FileAddress(kFileHeaderSize + records.size());
        HeaderBytes bytes = EncodeFileHeader(header);
        // These 40 bytes have room for ten addresses of 4 bytes, so what EncodeFileHeader put
        // there is cleared first. Filled are number 0 (at 165), 2 (at 173) and 9 (at 201), with
        // gaps between them that a conversion has to skip.
        std::fill(&bytes[165], &bytes[205], 0);
        PutU32(&bytes[165], at[0]), PutU32(&bytes[173], at[5]), PutU32(&bytes[201], at[6]);
        CloseDocumentFile();
        MakeFile(path, std::string(bytes.data(), bytes.size()) + records);
        return at;
    }

    std::vector<Path> WorkFiles() const { return ListFiles(path.parent_path(), "*.tmp"); }
};

TEST_F(Rebuild, KeepsEverythingAfterRandomEdits) {
    EnumInstalledFonts({{"Courier New"}, {"Arial"}, {"Third"}, {"Unused"}});
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        StartAfresh();
        LineDice dice(seed);
        AddFileFont(*FindInstalledFont("Unused"));  // which nothing uses, so that the others move
        AddToChain(Chain::kEntryForms, "Name[");
        for (const char* report : {"first", "second"}) AddToChain(Chain::kReports, report);
        StorePageText(PageText::kHeader, "top\r\nof   page");
        StorePageText(PageText::kFooter, "foot");
        EditAtRandom(dice);
        GoToLastDocument();
        // The last document is tagged, so its number must equal the count of live documents once
        // Pack has numbered them anew.
        ToggleDocumentTag();
        if (seed % 2 == 0) {
            ASSERT_TRUE(ToggleFileScrambling());
        }

        const Texts before = Everything();
        const auto bookmarks = WorkingBookmarks();
        const size_t fonts = doc.fileFonts.size();
        const std::string old = FileBytes(path);
        EXPECT_FALSE(Pack().fDamageLogged) << Log();
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole files.
        EXPECT_TRUE(FileBytes(TempPath("documents.bak")) == old);
        EXPECT_LT(FileBytes(path).size(), old.size());
        EXPECT_LT(doc.fileFonts.size(), fonts);
        EXPECT_EQ(Everything(), before);
        // A name whose entry led nowhere before may work afterwards; but none that worked may be
        // lost or lead to a document of another length.
        EXPECT_THAT(WorkingBookmarks(), testing::IsSupersetOf(bookmarks));
        EXPECT_EQ(doc.header.taggedNumber, doc.header.liveDocuments);
    }
}

// Nor does it ask about keeping so few of them.
TEST_F(Rebuild, DropsWhatIsEmptyOrDeletedWithoutCallingItDamage) {
    // Only the empty lines at the end go; the one in front of the text stays.
    Add({"", "kept", "", ""});
    for (int count = 0; count < 3; ++count) Add({"", ""});
    Add({"deleted"});
    // Tags the document that is deleted next, so that the header must end with no tagged document.
    ToggleDocumentTag();
    ToggleDocumentDeleted(-1);
    EXPECT_FALSE(Pack().fDamageLogged);
    EXPECT_EQ(doc.header.liveDocuments, 1u);
    EXPECT_EQ(doc.header.taggedDocument, 0u);
    ShowFirstDocument();
    EXPECT_THAT(Shown(), ElementsAre("", "kept"));
}

TEST_F(Rebuild, KeepsARecordOfOneEmptyLineThatTextFollows) {
    // An empty record with text behind it is a blank line of the document and stays; empty ones at
    // the end go, which leaves only c of the second document.
    for (const Texts& records : {Texts{"a", "", "b"}, Texts{"c", "", ""}}) {  // as earlier versions stored them
        FileUpdate update;
        doc.lCurRecAddr = doc.header.chainTail;
        ASSERT_TRUE(StoreDocumentRecord(Chain::kDocuments, records[0], ""));
        for (size_t index = 1; index < records.size(); ++index) ASSERT_TRUE(AppendRecord(records[index], ""));
        update.Commit();
    }
    EXPECT_FALSE(Pack().fDamageLogged);
    ShowFirstDocument();
    EXPECT_THAT(Shown(), ElementsAre("a", "", "b"));
    ShowNextDocument();
    EXPECT_THAT(Shown(), ElementsAre("c"));
}

TEST_F(Rebuild, RescuesAllThatCanBeReached) {
    // Where the header keeps the number of documents, as an offset in the file.
    constexpr FileAddress kCount = 229;
    // The addresses serve all the cases: AddFive starts a new file each time and stores the same
    // documents, so the records fall on the same places.
    const std::vector<FileAddress> at = AddFive();
    ASSERT_EQ(at.size(), 7u);
    const Texts all{"a", "b", "c", "d", "e"};
    const struct {
        const char* what;
        // A number is written over 4 bytes: at a record's address over its next link, at
        // kAnchorAddress over the link to the first record. So {at[1], at[5]} leads from b
        // straight to d, and the three records of c are found by the links back.
        std::vector<std::pair<FileAddress, uint32_t>> pokes;
        const char* logged;
    } cases[] = {
        {"no count", {{kCount, 0}}, "Corrupted link"},
        {"a low count", {{kCount, 2}}, "Corrupted link"},
        {"a high count", {{kCount, 9}}, "Corrupted link"},
        {"no first link", {{kAnchorAddress, 0}}, "Corrupted link"},
        {"no count and no link", {{kCount, 0}, {at[1], 0}}, "Corrupted link"},
        {"a link out of the file, inside a document", {{at[2], 0x7000000}}, "Corrupted link"},
        {"two broken links", {{at[0], 0x7000000}, {at[4], 7}}, "Corrupted link"},
        {"a next link past a document, whose links back lead through it", {{at[1], at[5]}}, "3 records found by the"},
        {"a head past two documents", {{kAnchorAddress, at[2]}}, "2 records found by the links back"},
        {"a link into text", {{at[0], at[1] + 30}}, "Invalid link"},
        {"a link to itself", {{at[1], at[1]}}, "Invalid link"},
        {"a cycle", {{at[5], at[0]}}, "Invalid link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AddFive();
        for (const auto& [address, number] : c.pokes) PokeNumber(address, number);
        const std::string damaged = FileBytes(path);
        const size_t logged = Log().size();
        ReopenDamaged();
        EXPECT_TRUE(Pack().fDamageLogged);
        EXPECT_EQ(FirstLines(), all);
        EXPECT_THAT(Log().substr(logged), HasSubstr(c.logged));
        EXPECT_TRUE(FileBytes(TempPath("documents.crp")) == damaged);
    }

    AddFive();
    // Ends the file 50 bytes into d. Its name, the first line, is still there, so d comes back at
    // least in part, and only e is lost as a whole.
    std::filesystem::resize_file(path, at[5] + 50);
    ReopenDamaged();
    EXPECT_TRUE(Pack(RebuildMode::kRecover).fDamageLogged);
    EXPECT_THAT(FirstLines(), ElementsAre("a", "b", "c", "d"));
}

// A record that grows where it cannot is written anew at the file's end; then come the next link of the record in
// front, the link back of the one behind and the old place as a filler, alone on the file in that order and shared with
// the filler first, and the header last. Cut off anywhere, even inside the filler, the file holds the record once:
// Pack keeps it, old or new, and every other document as it was.
TEST_F(Rebuild, KeepsOnceARecordWhoseMoveWasCutOff) {
    enum Written { kInFront = 1, kBehind = 2, kOldPlace = 4, kOldPlaceHead = 8 };
    const struct {
        const char* what;
        // Number in AddFive's list: 0 is a, 1 is b, 3 the middle record of c and 6 is e.
        size_t record;
    } moves[] = {{"the chain's first", 0}, {"between documents", 1}, {"inside a document", 3}, {"the chain's last", 6}};
    // Each set names the writes that reached the file. kOldPlaceHead stands for a filler of which
    // only the head was written, with the old text still behind it.
    const int cuts[] = {0,
                        kInFront,
                        kBehind,
                        kOldPlace,
                        kInFront | kBehind,
                        kInFront | kOldPlace,
                        kBehind | kOldPlace,
                        kOldPlaceHead,
                        kOldPlaceHead | kInFront,
                        kOldPlaceHead | kBehind,
                        kOldPlaceHead | kInFront | kBehind};
    const auto allLines = [] {
        Texts all;
        ForEachDocument([&] {
            all.push_back("==");
            for (const std::string& line : Shown()) all.push_back(line);
        });
        return all;
    };
    for (const auto& move : moves) {
        for (const int cut : cuts) {
            SCOPED_TRACE(fmt::format("{}, cut off with {} written", move.what, cut));
            // Short lines leave room in each record of "c" to grow.
            const std::vector<FileAddress> at = AddFive("x", 600);
            ASSERT_EQ(at.size(), 7u);
            AddToChain(Chain::kReports, "so that no document ends the file");
            const Texts before = allLines();
            const std::string old = FileBytes(path);
            const FileAddress from = at[move.record];
            const Record record = FetchRecordDirect(from);
            const std::string text(record.text), groups(record.groups);
            const size_t oldSize = kRecordHeadSize + record.bodyLength;
            doc.lCurRecAddr = from;
            ASSERT_TRUE(WriteBackRecord(text + " moved", groups));
            // A record that had grown in place would test nothing here.
            ASSERT_NE(FollowMovedRecord(from), from);
            const Texts after = allLines();
            CloseDocumentFile();

            // The break is made backwards: from the finished file, the bytes of each write that is
            // to be missing are put back as they were. The record's new copy at the end stays in
            // every case.
            std::string bytes = FileBytes(path);
            const auto putBack = [&](FileAddress address, size_t size) {
                bytes.replace(address, size, old, address, size);
            };
            putBack(0, kFileHeaderSize);
            // The first record has no neighbour in front: the link to it lies in the header, which
            // is already put back. In the same way a next link of 0 means that no record follows.
            if (!(cut & kInFront) && record.previous != kAnchorAddress) putBack(record.previous + kNextLinkOffset, 4);
            if (!(cut & kBehind) && record.next != 0) putBack(record.next + kPreviousLinkOffset, 4);
            if (!(cut & kOldPlace)) {
                const size_t kept = cut & kOldPlaceHead ? kRecordHeadSize : 0;
                putBack(from + kept, oldSize - kept);
            }
            MakeFile(path, bytes);
            ReopenDamaged();
            Pack();
            const Texts kept = allLines();
            EXPECT_TRUE(kept == before || kept == after) << testing::PrintToString(FirstLines());
        }
    }
}

// Every record of a deleted document is flagged: a document whose records disagree is damaged, and kept whole.
TEST_F(Rebuild, KeepsWholeADocumentWhoseRecordsDisagreeOnDeletion) {
    for (const size_t flagged : {2, 3, 4}) {
        SCOPED_TRACE(flagged);
        const std::vector<FileAddress> at = AddFive();
        ShowFirstDocument();
        ShowNextDocument();
        ShowNextDocument();
        const Texts c = Shown();
        ASSERT_EQ(c.size(), 40u);
        const uint8_t flags = FetchRecord(at[flagged]).flags;
        CloseDocumentFile();
        Poke(at[flagged] + kFlagsOffset, std::string(1, char(flags | kRecordDeleted)));
        const size_t logged = Log().size();
        ReopenDamaged();
        EXPECT_TRUE(Pack().fDamageLogged);
        EXPECT_THAT(Log().substr(logged), HasSubstr("Document number 2 -- Invalid format"));
        EXPECT_TRUE(std::filesystem::exists(TempPath("documents.crp")));
        EXPECT_EQ(FirstLines(), (Texts{"a", "b", "c", "d", "e"}));
        ShowFirstDocument();
        ShowNextDocument();
        ShowNextDocument();
        EXPECT_EQ(Shown(), c);
    }
}

// A flag that is neither 0 nor 1 says nothing: the records tell which reading is right, and Pack writes the flag anew.
TEST_F(Rebuild, ReadsADamagedScrambleFlagAsTheRecordsTell) {
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        CloseDocumentFile();
        MakeFile(path, FileBytes(SourcePath("data/Sample.kav")));
        Reopen();
        if (scrambled) {
            ASSERT_TRUE(ToggleFileScrambling());
        }
        Pack();  // which drops the empty lines at the end of the report, damage or not
        const Texts all = Everything();
        ASSERT_EQ(FirstLines().size(), 38u);
        CloseDocumentFile();
        // Gives 128 or 129: the low bit holds the true state, but the byte as a whole is neither 0
        // nor 1.
        Poke(kScrambleFlagOffset, std::string(1, char(0x80 | scrambled)));

        const size_t logged = Log().size();
        {
            const ScriptedUser user("contains box Pack now?\npress 6");
            ASSERT_TRUE(OpenDocumentFile(path));
        }
        EXPECT_THAT(Log().substr(logged), HasSubstr(fmt::format("Scramble flag {} ", 0x80 | scrambled)));
        LoadFileFontTable();
        {
            const ScopedValue loadsAsUsual(fPackPending, false);
            EXPECT_EQ(Everything(), all);
        }
        EXPECT_TRUE(Pack().fDamageLogged);
        EXPECT_EQ(FileBytes(path)[kScrambleFlagOffset], scrambled);
        EXPECT_EQ(Everything(), all);
    }
}

// Twelve documents; the chain's head points into the tenth one's head, whose previous link leads to the ninth, and the
// ninth has lost its own link back, so that the first eight are not to be found. The eleventh is empty: found, though
// not kept.
TEST_F(Rebuild, AsksBeforeKeepingFewerThanHalfOfTheDocuments) {
    StartAfresh();
    for (int number = 1; number <= 12; ++number)
        Add(number == 11 ? Texts{"", ""} : Texts{"document " + std::to_string(number)});
    std::vector<FileAddress> at;
    for (FileAddress link = doc.header.firstRecord; link != 0; link = FetchRecord(link).next) at.push_back(link);
    ASSERT_EQ(at.size(), 12u);
    CloseDocumentFile();
    PokeNumber(kAnchorAddress, at[9] + kPreviousLinkOffset);
    PokeNumber(at[8] + kPreviousLinkOffset, 0);
    const std::string damaged = FileBytes(path);
    const Texts last{"document 9", "document 10", "document 12"};

    ReopenDamaged();
    {
        // Documents 9 to 12 are found, 4 of 12 and so fewer than half. Button 2 cancels, which
        // must leave no backup and no work file; in the second run button 1 goes on, and three
        // documents come out because the eleventh is empty.
        const ScriptedUser user(
            "contains box Pack found only 4 of the 12 documents that this file should hold.\npress 2\n"
            "expect box \"Pack Canceled\"\npress 1");
        EXPECT_FALSE(RunRebuild(RebuildMode::kPack));
    }
    EXPECT_TRUE(FileBytes(path) == damaged);
    EXPECT_FALSE(std::filesystem::exists(TempPath("documents.crp")));
    EXPECT_THAT(WorkFiles(), IsEmpty());

    ReopenDamaged();
    const ScriptedUser user("contains box Pack found only 4 of the 12\npress 1");
    EXPECT_TRUE(Pack().fDamageLogged);
    EXPECT_EQ(FirstLines(), last);
    EXPECT_TRUE(FileBytes(TempPath("documents.crp")) == damaged);
}

// Each damaged file that a rebuild left behind may hold documents that no later copy has: none is deleted, and an
// ordinary Pack leaves them all alone.
TEST_F(Rebuild, KeepsEveryBackupOfADamagedFile) {
    AddFive();
    const Path older[] = {TempPath("documents.1.crp"), TempPath("documents.2.crp")};
    std::vector<std::string> damaged;
    // The newest damaged file is documents.crp. The second round moves the first one to
    // documents.1.crp, the third moves the second to documents.2.crp, so with rounds counted from
    // 0, number n keeps the file of round n - 1.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PokeNumber(doc.header.firstRecord, doc.header.firstRecord);  // a link to itself
        damaged.push_back(FileBytes(path));
        ReopenDamaged();
        const RebuildResult result = Pack();
        EXPECT_TRUE(result.fDamageLogged);
        EXPECT_EQ(result.szOlderBackupPath, round == 0 ? Path() : older[round - 1]);
        EXPECT_THAT(FirstLines(), ElementsAre("a", "b", "c", "d", "e"));
        EXPECT_TRUE(FileBytes(TempPath("documents.crp")) == damaged.back());
        for (int kept = 0; kept < round; ++kept) EXPECT_TRUE(FileBytes(older[kept]) == damaged[kept]) << kept;
    }
    EXPECT_TRUE(Pack().szOlderBackupPath.empty());
    EXPECT_TRUE(FileBytes(TempPath("documents.crp")) == damaged[2]);
    EXPECT_TRUE(FileBytes(older[0]) == damaged[0] && FileBytes(older[1]) == damaged[1]);
    EXPECT_FALSE(std::filesystem::exists(TempPath("documents.3.crp")));
}

// Lines that end a record in one file begin one in the other, and a damaged trailer costs only its own record the
// groups behind the damage.
TEST_F(Rebuild, KeepsEachLinesGroupsAcrossRecordsAndDamage) {
    std::vector<WorkingLine> lines;
    for (int n = 0; n < 60; ++n) {
        // The lengths run from 40 to 94 characters, about 4,000 in all, enough for at least three
        // records.
        lines.push_back(Plain(std::string(40 + n % 7 * 9, char('a' + n % 26))));
        lines.back().bookmark = "mark" + std::to_string(n);
    }
    Add({"first"});
    ResetDocument();
    SetLines(lines);
    ASSERT_TRUE(SaveCurrentDocument());
    const auto bookmarks = [] {
        Texts names;
        // Stays on the second document, so that lDocStartAddr is its address for the checks below.
        GoToFirstDocument(), NextDocument(), LoadDocumentIntoView();
        for (int index = 0; index <= doc.wLastLine; ++index) names.emplace_back(ViewLine(index).bookmark);
        return names;
    };
    const Texts all = bookmarks();

    EXPECT_FALSE(Pack().fDamageLogged) << Log();
    EXPECT_EQ(bookmarks(), all);
    const std::vector<BookmarkRecord> directory = ReadBookmarkDirectory();
    EXPECT_EQ(directory.size(), all.size());
    for (const BookmarkRecord& record : directory) EXPECT_EQ(record.document, doc.lDocStartAddr) << record.name;

    // Each bookmark stands alone in the first group of its line, behind the line's number.
    std::vector<FileAddress> records;
    for (FileAddress at = doc.lDocStartAddr; at != 0; at = FetchRecord(at).next) records.push_back(at);
    ASSERT_GE(records.size(), 3u);
    const std::string bytes = FileBytes(path);
    std::vector<size_t> inSecond;
    for (size_t n = 0; n < all.size(); ++n) {
        // The closing zero keeps mark1 from matching mark10. A name that is not in the second
        // record is found behind it or not at all, and npos too fails the test.
        const size_t at = bytes.find(all[n] + '\0', records[1]);
        if (at < records[2]) inSecond.push_back(n);
    }
    ASSERT_GE(inSecond.size(), 4u);
    const size_t damaged = inSecond[inSecond.size() / 2];
    const size_t name = bytes.find(all[damaged] + '\0', records[1]);
    // Five bytes before the name stands 0x81 and then the line's number, counted from the record's
    // first line. This makes sure that the poke hits that number.
    ASSERT_EQ(bytes.substr(name - 5, 2), std::string({'\x81', char(damaged - inSecond.front())}));
    // At least four lines lie in this record and the middle one is taken, so its number is 2 or
    // more and the line before has 1 or more; 0 is therefore too low.
    Poke(FileAddress(name - 4), std::string(1, '\0'));  // a line number that runs backwards

    const size_t logged = Log().size();
    ReopenDamaged();
    EXPECT_TRUE(Pack().fDamageLogged);
    EXPECT_THAT(Log().substr(logged), HasSubstr("Invalid format"));
    Texts expected = all;
    // Lost are the bookmarks from the damaged group to the end of this record; those before it and
    // in the other records stay, and no text line is lost.
    for (size_t n = damaged; n <= inSecond.back(); ++n) expected[n].clear();
    EXPECT_EQ(bookmarks(), expected);
    EXPECT_EQ(Shown().size(), all.size());
}

TEST_F(Rebuild, LosesOnlyTheItemThatIsDamaged) {
    FileAddress picture = 0;
    for (const int seed : {1, 2}) {
        ResetDocument();
        SetTexts({"text"});
        AddItems(seed);
        ASSERT_TRUE(SaveCurrentDocument());
        if (seed == 1) picture = doc.pictures->Find(0)->address;
    }
    PokeNumber(picture, 0x7000000);
    // The file is not reopened, so the counts are changed in the header that is in memory.
    doc.header.pictureCount = doc.header.objectCount = 0;
    Pack();
    EXPECT_THAT(Log(), HasSubstr("Document number 1 -- Invalid bitmap -- "));
    std::vector<int> counts;
    ForEachDocument([&] { counts.insert(counts.end(), {doc.pictures->Count(), doc.objects->Count()}); });
    // A picture and an object count for each document: the first has lost its picture but kept its
    // object, the second has both.
    EXPECT_THAT(counts, ElementsAre(0, 1, 1, 1));
}

TEST_F(Rebuild, MakesASoundFileOfAnyGarbage) {
    LineDice dice(9);
    for (int count = 0; count < 8; ++count) ResetDocument(), StoreRandomDocument(dice);
    const std::string sound = FileBytes(path);
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        std::string bytes = sound;
        // The first 65 bytes stay whole; the 40 random ones can fall on the rest of the header as
        // well as on the records.
        for (int count = 0; count < 40; ++count) bytes[65 + dice.Below(int(bytes.size()) - 65)] = char(dice.Below(256));
        CloseDocumentFile();
        MakeFile(path, bytes);
        ReopenDamaged();
        // The checks are inside Pack: it has to succeed and the new file must have no problems.
        Pack();
    }
}

TEST_F(Rebuild, AFailedWriteLeavesTheFileAsItWas) {
    for (const WriteFault::Kind kind : {WriteFault::kFailOnce, WriteFault::kFailAlways, WriteFault::kDiskFull}) {
        AddFive();
        Pack();
        const int64_t start = CountWrites();
        Pack();
        // The second Pack of the same file counts the writes, so that the loop can let 0, 1, 2 and
        // so on succeed before the fault. For the full disk one round, with no write succeeding,
        // is run.
        const int writes = kind == WriteFault::kDiskFull ? 1 : int(CountWrites() - start);
        const std::string old = FileBytes(path);
        for (int sound = 0; sound < writes; ++sound) {
            SCOPED_TRACE(sound);
            MakeFile(TempPath("documents.bak"), "older");
            const ScriptedUser user("press 1\nexpect box \"Pack Canceled\"\npress 1");
            SetWriteFault({kind, sound});
            EXPECT_FALSE(RunRebuild(RebuildMode::kPack));
            SetWriteFault({});
            EXPECT_TRUE(FileBytes(path) == old);
            EXPECT_THAT(WorkFiles(), IsEmpty());
            // The backup must not be left as a second name of the file itself, or the next write
            // to one would change both.
            EXPECT_FALSE(IsSameFile(path, TempPath("documents.bak")));
            EXPECT_EQ(FirstLines().size(), 5u);
        }
    }
}

// A new file that would pass the largest size is not the disk's fault, and is not made.
TEST_F(Rebuild, AFileThatWouldPassTheLargestSizeIsLeftAsItWas) {
    AddFive();
    const std::string old = FileBytes(path);
    // The documents need more than half the present size, so the new file runs into the limit.
    const ScopedValue limit(fileSizeLimit, old.size() / 2);
    const ScriptedUser user(fmt::format(
        "expect box \"The new {} would be larger than the largest size that a Kavrel file can have (2 GB), so nothing "
        "was changed.\\n\\nMove some of the documents to another file, and try again.\"\npress 1\n"
        "expect box \"Pack Canceled\"\npress 1",
        PathText(path)));
    EXPECT_FALSE(RunRebuild(RebuildMode::kPack));
    EXPECT_TRUE(FileBytes(path) == old);
    EXPECT_THAT(WorkFiles(), IsEmpty());
    EXPECT_EQ(FirstLines().size(), 5u);
}

TEST_F(Rebuild, NeverTakesTheFileForItsOwnBackup) {
    Add({"only copy"});
    ASSERT_TRUE(CopyDocumentFile(TempPath("old.BAK"), false));
    // A backup named old.bak would be the file itself where names ignore case, so the ending is
    // added to the whole name.
    EXPECT_EQ(RunRebuild(RebuildMode::kPack).szBackupPath, TempPath("old.BAK.bak"));
    EXPECT_THAT(FirstLines(), ElementsAre("only copy"));

    doc.fReadOnly = true;
    const ScriptedUser user("contains box reading only\npress 1");
    EXPECT_FALSE(RunRebuild(RebuildMode::kPack));
}

TEST_F(Rebuild, ExportsTheMatchingDocumentsOfAReadOnlyFile) {
    for (const char* text : {"red apple", "green pear", "red cherry"}) Add({text});
    const std::string old = FileBytes(path);
    doc.fReadOnly = true;
    pRequestText = "red";
    ASSERT_TRUE(ExportToDocumentFile(TempPath("red.kav")));
    EXPECT_TRUE(FileBytes(path) == old);
    EXPECT_THAT(FileProblems(TempPath("red.kav")), IsEmpty());
    ASSERT_TRUE(OpenDocumentFile(TempPath("red.kav")));
    EXPECT_THAT(FirstLines(), ElementsAre("red apple", "red cherry"));
}

TEST_F(Rebuild, ConvertsAnOldLayoutWithItsFormsAndPassword) {
    WriteOldLayoutFile();
    const ScriptedUser user("type abab\\n");
    ASSERT_TRUE(OpenDocumentFile(path));
    EXPECT_EQ(Pack(RebuildMode::kConvert).szBackupPath, Path()) << Log();
    EXPECT_TRUE(!doc.header.IsOldLayout() && ComparePassword(doc.header, Password::kLock, "abab"));
    EXPECT_THAT(FirstLines(), ElementsAre("caf\xE9", "one"));
    // FirstLines has left the last document in the view.
    EXPECT_THAT(Shown(), ElementsAre("one", "two"));
    // The two parts form one chain without their colons; the program between them is not among
    // them.
    EXPECT_THAT(ReadDocumentLines(doc.header.entryFormChain), ElementsAre(RecordLine{"Name["}, RecordLine{"City["}));
}

// The passwords take their new form in the new file only: the old one must still open with a short one.
TEST_F(Rebuild, ACancelledConversionLeavesTheOldFileAsItWas) {
    WriteOldLayoutFile();
    const std::string old = FileBytes(path);
    {
        const ScriptedUser user("type abab\\n");
        ASSERT_TRUE(OpenDocumentFile(path));
    }
    {
        // Button 2 is pressed while the conversion is at work, so it is stopped halfway.
        const ScriptedUser user("during press 2\nexpect box \"File Conversion Canceled\"\npress 1");
        EXPECT_FALSE(RunConvertDialog(Window()));
    }
    EXPECT_TRUE(FileBytes(path) == old);
    EXPECT_THAT(WorkFiles(), IsEmpty());
    CloseDocumentFile();
    const ScriptedUser user("type abab\\n");
    ASSERT_TRUE(OpenDocumentFile(path));
    EXPECT_TRUE(doc.header.IsOldLayout() && !doc.fReadOnly);
}

// Damage met on the way keeps the old file, which a conversion otherwise leaves no copy of.
TEST_F(Rebuild, AConversionThatMetDamageKeepsTheOldFile) {
    const std::vector<FileAddress> at = WriteOldLayoutFile();
    // This is the record that holds "gone", which conversion drops anyway, so the damage is logged
    // but both documents survive.
    PokeNumber(at[4], at[4]);
    const std::string damaged = FileBytes(path);
    {
        const ScriptedUser user("type abab\\n");
        ASSERT_TRUE(OpenDocumentFile(path));
    }
    // Two boxes follow: the notice of the damage, and the report, whose control 110 names the file
    // that was kept.
    const ScriptedUser user(
        fmt::format("expect box \"File was corrupted - see {}\"\npress 1\ncontains control 110 documents.crp\npress 2",
                    PathText(TempPath("settings/Kavrel.log"))));
    EXPECT_TRUE(RunConvertDialog(Window()));
    EXPECT_TRUE(FileBytes(TempPath("documents.crp")) == damaged);
    EXPECT_THAT(Log(), HasSubstr("Invalid link"));
    EXPECT_THAT(FirstLines(), ElementsAre("caf\xE9", "one"));
}

}  // namespace
