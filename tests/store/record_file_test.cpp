/*
 * Tests the file of records from its exact bytes up to its behaviour under random changes, crashes
 * and several processes. Most tests create a file, make a record current, change it through the
 * global `doc`, and then compare the raw bytes or the documents read back from them. Since the
 * writing functions act on the current record, the order of moving and writing matters throughout.
 */
#include "store/record_file.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "base/bytes.h"
#include "search/engine/document_text.h"
#include "shell/settings.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/document_file.h"
#include "store/file/header_update.h"
#include "store/file/record_cache.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/lines/document_state.h"
#include "support/temp_dir.h"

using namespace std::literals;
using testing::ElementsAre;

namespace {

using Documents = std::vector<RecordTexts>;

// The eight bytes that begin a record: the next address, then the previous one, low byte first.
// Header fields that stand side by side are built with it too.
std::string Links(uint32_t next, uint32_t previous) {
    std::string bytes;
    AppendU32(bytes, next);
    AppendU32(bytes, previous);
    return bytes;
}

// Written out by hand, so that a wrong layout cannot hide behind a round trip.
std::string NewFileBytes() {
    // The first 246 bytes hold the header's fields; the last 10 are the anchor, a record without
    // text from which the chain starts. The literals with zeros inside need the sv suffix, or they
    // would end at the first zero.
    std::string bytes(256, '\0');
    const auto put = [&](size_t at, std::string_view field) { bytes.replace(at, field.size(), field); };
    put(0, "kavWiS");
    put(10, "\0\7\17\1\0\4\1\0\0\0\1\1\0\5\1\67\3\0\0\0\0\1\310\0"sv);
    put(34, "2-\2N\0\0\240"sv);
    put(85, "\1");
    put(113, "Courier New");
    put(153, "\1[:\0\20\20\24\24\2\0\0\12"sv);
    put(203, "\140");
    put(211, "\1");
    // Here the pair is the tail of the chain and the next free address: with no documents the tail
    // is the anchor at 246, and the file ends at 256.
    put(237, Links(246, 256));
    put(254, "\12");
    return bytes;
}

// Starts at the anchor, which is no document, so index 0 takes one step. Deleted documents are
// stepped over and not counted.
void GoToDocument(size_t index) {
    FetchRecord(kAnchorAddress);
    for (size_t i = 0; i <= index; ++i) ASSERT_TRUE(NextDocument());
}

// Runs the work in a process of its own, and returns its id.
template <class Work>
pid_t Spawn(Work work) {
    const pid_t child = fork();
    // Leaves by _exit so that the child does not run the test program's exit work or flush output
    // buffers copied from the parent. A failed expectation in the child does not reach the parent;
    // the result of the work does.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

// Waits for the child to end. The status is 0 only after a normal exit with code 0, so a death by
// signal counts as failure too.
bool Succeeded(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status == 0;
}

TEST(RecordFile, ANewFileByteForByte) {
    EXPECT_EQ(FileBytes(CreateRecordFile({})), NewFileBytes());
    ReopenRecordFile();
    EXPECT_FALSE(NextDocument());
    EXPECT_EQ(FormatFileFlagsText(), "{CAP VAL ALL SKI 0 FIE [");
}

TEST(RecordFile, ANewFileTakesTheFileDefaults) {
    // Has to be set before the file is created: CreateRecordFile puts in a path of its own only
    // where there is none.
    szIniPath = MakeFile(TempPath("my.ini"),
                         "[File Defaults]\nFont=Arial\nField Char=70000\nField=123\nCase Sensitive=0\nIndent=8\n"
                         "Order of date=ymd\nDate separator=\nDay format=S\n");
    std::string expected = NewFileBytes();
    // The zeros after Arial wipe out the rest of the longer default name. The field character
    // 70000 is 0x11170, stored low byte first as 0x70, 0x11, 0x01.
    expected.replace(113, 11, "Arial\0\0\0\0\0\0"sv).replace(85, 3, "\x70\x11\x01").replace(35, 2, "\0\3"sv);
    expected[154] = '{', expected[31] = 0, expected[202] = 8, expected[15] = 0x0C;
    EXPECT_EQ(FileBytes(CreateRecordFile({})), expected);
}

TEST(RecordFile, RecordsShrinkGrowAndMoveByteForByte) {
    // A record takes 9 bytes of head, its text, a 0 and a trailer, which is a single 0 when empty.
    // So "abc" takes 14 bytes, "de" 13 and "f" 12, and the file ends at 295.
    const Path path = CreateRecordFile({{"abc", "de"}, {"f"}});  // at 256, 270 and 283
    ASSERT_TRUE(ChangeFileHeader([](FileHeader& header) { header.taggedDocument = 256; }));
    const auto rewrite = [](FileAddress address, std::string_view text, std::string_view groups) {
        doc.lCurRecAddr = address;
        EXPECT_TRUE(WriteBackRecord(text, groups));
    };
    // The shorter text stays in its 13 bytes. The last record in the file can grow where it is, to
    // 15 bytes, so the file then ends at 298. "abcd" needs 15 bytes but has 14 with a neighbour
    // behind it, so it moves to 298; with the last two calls swapped the addresses would differ.
    rewrite(270, "d", "");
    rewrite(283, "fg", "\x20\1");
    rewrite(256, "abcd", "");

    const std::string bytes = FileBytes(path);
    EXPECT_EQ(bytes.substr(246), Links(298, 0) + "\12\0"s +                // the anchor
                                     Links(298, 0) + "\12\1\1\1\0\0"s +    // the place that was left
                                     Links(283, 298) + "\10d\1\0\0"s +     // padded
                                     Links(0, 270) + "\12fg\0\3\x20\1"s +  // grown in place
                                     Links(270, 246) + "\2abcd\0\0"s);     // moved
    // The tag follows its document from 256 to 298, and the count stays at 2.
    EXPECT_EQ(bytes.substr(225, 8), Links(298, 2));
    // The tail is still the record at 283, although the moved one lies behind it in the file,
    // which now ends at 298 + 15 = 313.
    EXPECT_EQ(bytes.substr(237, 8), Links(283, 313));
    // The place that was left leads on to the new one, so an old address still finds the document.
    EXPECT_EQ(GoToDocumentAddress(256).text, "abcd");
    EXPECT_EQ(doc.lDocStartAddr, 298u);
}

// An empty record is the tight case: its 11 bytes are the head and two zeros, with no text to
// overwrite with marks when it moves.
TEST(RecordFile, TheOldAddressOfAnEmptyRecordStillLeadsToIt) {
    CreateRecordFile({{""}, {"other"}});
    doc.lCurRecAddr = 256;
    WriteBackRecord("grown", "");
    EXPECT_EQ(GoToDocumentAddress(256).text, "grown");
}

TEST(RecordFile, ReadsAndExtendsAScrambledFile) {
    std::string bytes = NewFileBytes();
    bytes[9] = 1, bytes[229] = 1;
    bytes.replace(237, 8, Links(256, 269));
    // From the anchor on, each byte is combined by exclusive or with the low byte of its address;
    // the header's fields before it stay plain. The anchor's next link 256 is 0, 1, 0, 0, and at
    // 246 to 249 that gives 0xF6, 0xF7 ^ 1 = 0xF6, 0xF8, 0xF9.
    bytes.replace(246, 10, "\xF6\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xF4\xFF");
    bytes += "\x00\x01\x02\x03\xF2\x05\x06\x07\x02\x41\x63\x0B\x0C"sv;
    CreateRecordFile({});
    const Path path = MakeFile(TempPath("scrambled.kav"), bytes);
    ASSERT_TRUE(OpenDocumentFile(path));
    GoToDocument(0);
    EXPECT_EQ(doc.curRecord.text, "Hi");

    AddRecords({"A"});
    // In the first record just the next link changes, from 0 to 269, which is 0x0D, 0x01: the byte
    // at 257 becomes 1 ^ 1 = 0. The new record follows at 269.
    EXPECT_EQ(FileBytes(path).substr(256),
              "\x0D\x00\x02\x03\xF2\x05\x06\x07\x02\x41\x63\x0B\x0C"
              "\x0D\x0E\x0F\x10\x11\x13\x13\x14\x1F\x57\x17\x18"sv);
    EXPECT_EQ(CheckedDocuments(path), (Documents{{"Hi"}, {"A"}}));
}

TEST(RecordFile, ReadsAnOldLayoutFileAndNeverChangesIt) {
    std::string bytes(246, '\0');
    // The x bytes lie across the place where the new layout keeps the font name, which must not be
    // read from there. The form slots begin at 165 with 4 bytes each, so slot 9 is at 201.
    bytes.replace(0, 6, "Kavrel").replace(65, 100, std::string(100, 'x')).replace(201, 4, "\1\2\3\4");
    bytes.replace(237, 8, Links(298, 313));
    // The records stand at 256, 271, 286 and 298, and the file ends at 313. The first two form one
    // document: 2 marks its first record and 8 its last. The other two stand alone without such a
    // byte.
    bytes += Links(256, 0) + "\0\0"s + Links(271, 246) + "?\33\2one\0"s + Links(286, 256) + "?\33\10two\0"s +
             Links(298, 271) + "?:x\0"s + Links(0, 286) + "?three\0"s;
    CreateRecordFile({});
    const Path path = MakeFile(TempPath("old.kav"), bytes);
    ASSERT_TRUE(OpenDocumentFile(path));
    EXPECT_EQ(doc.header.version, 51);
    EXPECT_EQ(doc.header.reportChain, 0u);
    EXPECT_EQ(doc.header.FontFace(), "Courier New");
    EXPECT_EQ(OldEntryFormSlots(doc.header)[9], 0x04030201u);

    GoToDocument(0);
    EXPECT_EQ(doc.curRecord.text, "one");
    SeekDocumentEnd();
    EXPECT_EQ(doc.curRecord.text, "two");
    ASSERT_TRUE(NextDocument());
    // First and last together are 2 + 8 = 0x0A; the colon in the stored record adds 0x10.
    EXPECT_EQ(doc.curRecord.flags, 0x1A);
    ASSERT_TRUE(NextDocument());
    EXPECT_EQ(doc.curRecord.text, "three");

    EXPECT_FALSE(WriteBackRecord("3", ""));
    ChangeFileHeader([](FileHeader& header) { header.tabWidth = 8; });
    // The comparison comes after closing, so that anything written as the file closes would show
    // as well.
    CloseDocumentFile();
    EXPECT_EQ(FileBytes(path), bytes);
}

// A walk in file order is served from windows of the file, and a window may end anywhere in a record: at its end, in
// its trailer, at its 0, in its text or in its head. Each document must read as it was stored all the same.
TEST(RecordFile, AWalkInFileOrderReadsEachDocumentWhereverAWindowEnds) {
    constexpr size_t kFraming = kRecordHeadSize + 2;  // a text's 0 and an empty trailer
    constexpr size_t kRecord = 1000;
    std::vector<RecordTexts> documents;
    std::vector<std::string> expected;
    // Adds a document of equal records, each of the given size with head and trailer included, and
    // returns the bytes it takes, so that `at` stays the address of the next record. A leading 3
    // in the text stands for three blanks in the plain text.
    const auto add = [&](size_t recordSize, size_t lines) {
        RecordTexts texts;
        std::string plain;
        for (size_t line = 0; line < lines; ++line) {
            // Some texts begin with a blank code, and their plain text with the blanks.
            std::string text(recordSize - kFraming, static_cast<char>('a' + documents.size() % 26));
            if (documents.size() % 3 == 0) text[0] = '\3';
            texts.push_back(text);
            if (line > 0) plain += kLineEnd;
            plain += documents.size() % 3 == 0 ? "   " + text.substr(1) : text;
        }
        documents.push_back(texts);
        expected.push_back(plain);
        return recordSize * lines;
    };
    FileAddress at = kFileHeaderSize, windowStart = at;
    // Says how many bytes of a record lie beyond the window's end: 0 is an exact fit, 1 cuts off
    // the trailer, 2 the text's 0 as well, 3 a character too, and 995 leaves 5 bytes of the head
    // inside.
    for (const size_t shortOfEnd : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{400}, kRecord - 5, size_t{0}}) {
        // Whole records, and two that take up what is left, up to one that the window's end falls into.
        const FileAddress windowEnd = windowStart + RecordCache::kCapacity;
        const FileAddress last = windowEnd + shortOfEnd - kRecord;
        while (last - at >= 3 * kRecord) at += add(kRecord, 1 + documents.size() % 2);
        // The loop above adds at most 2000 bytes at a time while 3000 or more are left, so the gap
        // is 1000 to 2999 bytes. An odd gap such as 2001 is split into 1000 and 1001, which leaves
        // no byte over.
        const size_t gap = last - at;
        at += add(gap / 2, 1);
        at += add(gap - gap / 2, 1);
        at += add(kRecord, 1);
        ASSERT_EQ(at, windowEnd + shortOfEnd);
        // The walk reads the window afresh at the first record that it does not hold whole.
        windowStart = shortOfEnd == 0 ? windowEnd : last;
    }
    at += add(kRecord, 3);
    CreateRecordFile(documents);
    ReopenRecordFile();
    // Shows that the records took the sizes reckoned above; otherwise the windows would not end
    // where the cases want them.
    ASSERT_EQ(doc.header.nextFree, at);

    size_t walked = 0;
    search::DocumentText document;
    for (FileAddress address = doc.header.firstRecord; address > kAnchorAddress; address = document.next()) {
        ASSERT_TRUE(document.Load(address, search::DocumentText::kInFileOrder)) << address;
        ASSERT_LT(walked, expected.size());
        ASSERT_TRUE(document.text() == expected[walked]) << "document " << walked << " at " << address;
        ++walked;
    }
    EXPECT_EQ(walked, expected.size());
}

TEST(RecordFile, StepsOverDeletedDocumentsBothWays) {
    const Path path = CreateRecordFile({{"a"}, {"b1", "b2", "b3"}, {"c"}});
    GoToDocument(1);
    const FileAddress deleted = doc.lDocStartAddr;
    ASSERT_TRUE(ToggleDocumentDeleted(-1));
    EXPECT_EQ(CheckedDocuments(path), (Documents{{"a"}, {"c"}}));
    // With b deleted, index 1 is now c, the last document.
    GoToDocument(1);
    EXPECT_FALSE(NextDocument());
    ASSERT_TRUE(PreviousDocument());
    EXPECT_FALSE(PreviousDocument());
    EXPECT_EQ(doc.curRecord.text, "a");

    // An address reaches a deleted document, though walking does not, and that is how it can be
    // brought back.
    GoToDocumentAddress(deleted);
    ASSERT_TRUE(ToggleDocumentDeleted(1));
    EXPECT_EQ(CheckedDocuments(path).size(), 3u);
}

TEST(RecordFile, FormsAndReportsStayOutOfTheDocumentChain) {
    const Path path = CreateRecordFile({{"a"}});
    for (const char* name : {"first", "second"}) {
        GoToDocument(0);
        ASSERT_TRUE(StoreDocumentRecord(Chain::kReports, name, ""));
    }
    ASSERT_TRUE(StoreDocumentRecord(Chain::kEntryForms, "Name[", "") && AppendRecord("Town[", ""));
    // "first, grown" is longer than its place, and other records follow it, so it moves. The
    // header's link to the head of the chain must then follow, and the second report must stay
    // linked.
    doc.lCurRecAddr = doc.header.reportChain;
    WriteBackRecord("first, grown", "");

    ReopenRecordFile();
    EXPECT_THAT(CheckedDocuments(path), ElementsAre(RecordTexts{"a"}));
    EXPECT_EQ(FetchRecord(doc.header.reportChain).text, "first, grown");
    EXPECT_EQ(FetchRecord(doc.curRecord.next).text, "second");
    EXPECT_EQ(FetchRecord(FetchRecord(doc.header.entryFormChain).next).text, "Town[");
}

// Long enough for records to straddle the cache's window in every way.
TEST(RecordFile, RandomChangesAgreeWithAModel) {
    for (const bool scrambled : {false, true}) {
        std::mt19937 random(7);
        const auto text = [&] { return std::string(1 + random() % 1600, static_cast<char>('a' + random() % 26)); };
        const Path path = CreateRecordFile({{"seed"}});
        ChangeFileHeader([&](FileHeader& header) { header.scrambled = scrambled; });
        // The change above sets the flag but leaves the seed record as it was, in plain bytes, so
        // it is written again to be scrambled.
        if (scrambled) WriteBlockAt(256, Links(0, 246) + "\12seed\0\0"s);
        Documents model{{"seed"}};

        for (int step = 1; step <= 1500; ++step) {
            const size_t index = random() % model.size();
            GoToDocument(index);
            const size_t piece = random() % model[index].size();
            for (size_t i = 0; i < piece; ++i) FetchRecord(doc.curRecord.next);
            ASSERT_EQ(doc.curRecord.text, model[index][piece]) << step;

            const std::string fresh = text();
            const int action = random() % 8;
            if (action < 2) {
                // Whichever record of the document is current, the new document goes in behind the
                // whole of it, so the model inserts at index + 1.
                StoreDocumentRecord(Chain::kDocuments, fresh, "");
                model.insert(model.begin() + index + 1, {fresh});
            } else if (action < 4) {
                AppendRecord(fresh, "");
                // A record without a document of its own goes in right after the current one, not
                // at the document's end.
                model[index].insert(model[index].begin() + piece + 1, fresh);
            } else if (action < 7 || model.size() == 1) {
                // Also taken when one document is left, so that the model is never emptied; the
                // choice of an index divides by its size. The assignment updates the model and
                // passes on the new text.
                WriteBackRecord(model[index][piece] = fresh, "");
            } else {
                ToggleDocumentDeleted(-1);
                model.erase(model.begin() + index);
            }
            if (step % 100 != 0) continue;
            // Opening the file afresh makes the next steps depend on what is stored, not on what
            // was held in memory.
            ReopenRecordFile();
            ASSERT_EQ(CheckedDocuments(path), model) << step;
        }
    }
}

TEST(RecordFile, AnUpdateThatIsNotCommittedLeavesNoTrace) {
    const Path path = CreateRecordFile({{"a"}, {"b"}});
    const std::string before = FileBytes(path);
    {
        const FileUpdate update;
        GoToDocument(0);
        WriteBackRecord("moved", "");
        WriteBackRecord("grown at the end", "");
        AppendRecord("more", "");
        // Begins and commits an update of its own inside the outer one. That commit must not make
        // anything final, since the outer update ends without one.
        AddRecords({"c"});
        ToggleDocumentDeleted(-1);
    }
    EXPECT_EQ(FileBytes(path), before);
    // What is held in memory must have gone back too, not just the file.
    GoToDocument(0);
    EXPECT_EQ(doc.curRecord.text, "a");
}

TEST(RecordFile, ACrashAtAnyWriteLeavesEveryDocumentWhole) {
    // Just the first two documents are tried: both have a neighbour behind them, so the longer
    // text has to move instead of growing in place.
    for (size_t victim = 0; victim < 2; ++victim) {
        // Allows one more write in each round, on a new file, until the work gets through without
        // dying. Every point between two writes is thus tried, without a count that would have to
        // be kept up to date.
        for (int writes = 0;; ++writes) {
            const Documents old{{"a"}, {"b"}, {"c"}};
            const Path path = CreateRecordFile(old);
            const bool finished = Succeeded(Spawn([&] {
                GoToDocument(victim);
                // Set in the child, after it has found its document, so the parent can go on
                // writing files.
                SetWriteFault({WriteFault::kDie, writes});
                return WriteBackRecord("moved", "") && AppendRecord("more", "");
            }));
            Documents moved = old, continued = old;
            moved[victim] = {"moved"};
            continued[victim] = {"moved", "more"};
            // Only the next links are followed, since a crash may leave the back links, tail or
            // count behind. The moved text may be there without the record appended after it, but
            // not the other way round.
            EXPECT_THAT(ReachableDocuments(path), testing::AnyOf(old, moved, continued)) << victim << ' ' << writes;
            if (finished) break;
        }
    }
}

TEST(RecordFile, ProcessesAddingAtOnceLoseNothing) {
    constexpr int kStations = 3, kEach = 200;
    const Path path = CreateRecordFile({});
    // Closed before the children start, so that each opens the file for itself and they share no
    // file position or lock with the parent.
    CloseDocumentFile();
    const auto station = [&](int number) {
        fMultiUser = true;
        bWantedAccess = AccessMode::kShared;
        bool ok = OpenDocumentFile(path);
        for (int i = 0; ok && i < kEach; ++i) {
            // Numbers run from 0 to 599 without repeats, as each station has its own block of 200,
            // so a lost or doubled document shows in the comparison.
            const std::string name = std::to_string(number * kEach + i);
            ok = AddRecords({"short", name});
            // Adding leaves the second record current, so the station goes back to the first
            // before it rewrites "short" with a longer text, which makes records move while others
            // are adding.
            GoToDocumentStart();
            ok = ok && WriteBackRecord("grown to " + name, "");
        }
        return ok;
    };
    std::vector<pid_t> children;
    for (int number = 0; number < kStations; ++number) children.push_back(Spawn([&] { return station(number); }));
    for (const pid_t child : children) EXPECT_TRUE(Succeeded(child));

    Documents expected, found = CheckedDocuments(path);
    for (int i = 0; i < kStations * kEach; ++i)
        expected.push_back({"grown to " + std::to_string(i), std::to_string(i)});
    // The order in which the processes take turns is not fixed, so both lists are sorted before
    // they are compared.
    std::ranges::sort(expected);
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);
}

}  // namespace
