/*
 * Documents are saved, walked, damaged and loaded again through the global `doc`. RandomRun
 * repeats each change on a model and compares the two after reopening the file; FailedSave makes
 * writes fail and expects the old bytes back. The remaining tests take single rules: numbering,
 * broken links, codes, output to a second file, and two stations on one file. Faults are answered
 * in two ways, a box that ScriptedUser expects and, where the step cannot go on, an Unwind with a
 * code.
 */
#include "base/bytes.h"
#include "document_fixture.h"
#include "platform/unwind.h"
#include "store/file/assignments.h"
#include "store/file/block_io.h"
#include "store/file/chains.h"
#include "store/file/header_update.h"
#include "store/file/locks.h"
#include "store/file/range_lock.h"
#include "store/file/records.h"
#include "store/lines/caret_codes.h"
#include "store/record_file.h"

namespace {

using testing::ElementsAre;

// What the file should hold: its documents in the order of the chain.
class RandomRun : public DocumentTest, public testing::WithParamInterface<unsigned> {
  protected:
    struct Document {
        std::vector<WorkingLine> lines;
        std::string pageHeader;
        bool deleted = false;
    };

    // Walks the chain, deleted documents included.
    static std::vector<FileAddress> Starts() {
        std::vector<FileAddress> starts;
        // The first record must link back to the anchor in the header, and each later one to the
        // record before it.
        FileAddress previous = kAnchorAddress;
        // FetchRecord fills doc.curRecord, so the step reads the link of the record just fetched.
        // Starts therefore leaves the last record current, and Load has to follow before a
        // document is used.
        for (FileAddress at = doc.header.firstRecord; at; at = doc.curRecord.next) {
            if (FetchRecord(at).IsFirst()) starts.push_back(at);
            EXPECT_EQ(doc.curRecord.previous, std::exchange(previous, at));
        }
        EXPECT_EQ(doc.header.chainTail, previous);
        return starts;
    }

    static void Load(FileAddress start) {
        GoToDocumentAddress(start);
        LoadDocumentIntoView();
    }

    void Grow(Document& document) {
        // Mostly 1 to 12 lines, but one time in eight up to 300, so that documents also spread
        // over many records.
        for (int count = 1 + dice.Below(dice.OneIn(8) ? 300 : 12); count > 0; --count)
            document.lines.insert(document.lines.begin() + dice.Below(document.lines.size() + 1),
                                  dice.Line(NewLineFormat()));
    }

    void Store(const Document& document) {
        SetLines(document.lines);
        doc.hHeaderTextDoc = document.pageHeader;
        ASSERT_TRUE(SaveCurrentDocument());
    }

    void AddDocument(size_t current) {
        const auto position = doc.header.addPosition = static_cast<uint8_t>(dice.Below(3));
        const bool atEnd = position == header::kAddAtEnd || doc.header.liveDocuments <= 1;
        // This repeats the rule for new documents: at the top, at the end, or behind the current
        // one. With the second of three current, the last choice gives index 2. With at most one
        // live document the new one goes to the end unless the top is asked for.
        const size_t index = position == header::kAddAtTop ? 0 : atEnd ? model.size() : current + 1;
        ResetDocument();
        Document& document = *model.emplace(model.begin() + index);
        Grow(document);
        // A document of one blank counts as a placeholder, which the next added document would
        // replace; the model does not know that rule.
        document.lines[0].text += document.lines[0].text == " " ? "not the placeholder" : "";
        Store(document);
    }

    void Change(Document& document) {
        std::vector<WorkingLine>& lines = document.lines;
        // The cases leave at least one line: the erasure takes at most all but one, and the cut is
        // followed by an empty line.
        switch (dice.Below(5)) {
            case 0: Grow(document); break;
            case 1: lines.erase(lines.begin(), lines.begin() + dice.Below(lines.size())); break;
            case 2: lines.resize(dice.Below(lines.size())), lines.push_back(Plain("")); break;
            case 3: document.pageHeader.assign(dice.Below(200), 'h'); break;
            default: dice.Format(lines[dice.Below(lines.size())]);
        }
        Store(document);
    }

    void Step() {
        const size_t index = model.empty() ? 0 : dice.Below(model.size());
        // The document is loaded even when one is added next, since the new one may go right
        // behind it.
        if (!model.empty()) Load(Starts()[index]);
        if (model.empty() || (model.size() < 8 && dice.OneIn(5))) return AddDocument(index);
        Document& document = model[index];
        // A deleted document is not edited but restored; a live one is deleted one time in eight.
        if (!document.deleted && !dice.OneIn(8)) return Change(document);
        document.deleted = !document.deleted;
        ASSERT_TRUE(ToggleDocumentDeleted(document.deleted ? -1 : 1));
    }

    void Compare() {
        const std::vector<FileAddress> starts = Starts();
        ASSERT_EQ(starts.size(), model.size());
        // Deleted documents stay in the chain, so the number of starts and the number of live
        // documents are checked apart.
        ASSERT_EQ(doc.header.liveDocuments, std::ranges::count(model, false, &Document::deleted));
        for (size_t index = 0; index < model.size(); ++index) {
            const Document& document = model[index];
            Load(starts[index]);
            ASSERT_EQ(IsDocumentDeleted(), document.deleted);
            ASSERT_EQ(doc.hHeaderTextDoc, document.pageHeader);
            ASSERT_EQ(doc.wLastLine + 1, std::ssize(document.lines));
            for (int line = 0; line <= doc.wLastLine; ++line)
                ASSERT_EQ(Describe(ViewLine(line)), Describe(document.lines[line]));
        }
    }

    LineDice dice{GetParam()};
    std::vector<Document> model;
};

TEST_P(RandomRun, AgreesWithTheModelAfterEveryReopen) {
    // A failed ASSERT in Step or Compare leaves just that function, so the loop has to ask for
    // itself.
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 5; ++step) Step();
        Reopen();
        Compare();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Values(1, 2, 3));

// Three documents, the middle one of several records, loaded and changed.
class FailedSave : public DocumentTest {
  protected:
    FailedSave() {
        Add({"before"});
        Add(Texts(20, std::string(200, 'm')));
        Add({"behind"});
        ShowPreviousDocument();
        // The text grows from 20 lines of 200 characters to 40 of 210, so the save needs more
        // records than the document has. The font set below is new to the file too, which gives
        // further writes that can fail.
        std::vector<WorkingLine> lines(40, Plain(std::string(210, 'n')));
        lines[3].format.font = 1;
        SetLines(lines);
    }
    // The fault is not part of `doc`, so it has to be taken back here or it would reach the next
    // test.
    ~FailedSave() override { SetWriteFault({}); }
};

TEST_F(FailedSave, AFullDiskWritesNothing) {
    // A link would be stored apart from the records, so it shows that the items are held back as
    // well.
    doc.links->Add({.name = "not stored either"});
    const std::string before = FileBytes(path);
    SetWriteFault({WriteFault::kDiskFull});
    const ScriptedUser user("contains box Insufficient disk space\npress 1");
    EXPECT_FALSE(SaveCurrentDocument());
    EXPECT_TRUE(fDiskFull && doc.fDocChanged);
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(FailedSave, WhicheverWriteFailsTheFileStaysAndTheNextSaveSucceeds) {
    const std::string before = FileBytes(path);
    const Texts changed = Shown();
    const auto countWrites = [&] {
        // The save runs inside an outer update that is never completed, so the writes are counted
        // and the file stays as it was.
        FileUpdate undone;
        const int64_t start = CountWrites();
        EXPECT_TRUE(SaveCurrentDocument());
        // The successful save cleared the flag, but the loop below still needs a document to save.
        doc.fDocChanged = true;
        return CountWrites() - start + 1;  // and the header
    };
    for (int writes = 0, count = countWrites(); writes < count; ++writes) {
        // Write 0 fails in the first round, write 1 in the next, and the header's in the last.
        // After each the file must be the old one byte for byte.
        SetWriteFault({WriteFault::kFailOnce, writes});
        const ScriptedUser user("press 2\ncontains box Write error on\npress 1");
        ASSERT_FALSE(SaveCurrentDocument()) << writes;
        ASSERT_TRUE(doc.fDocChanged);
        ASSERT_EQ(FileBytes(path), before) << writes;
    }
    ASSERT_TRUE(SaveCurrentDocument());
    Reopen();
    ShowLastDocument();
    EXPECT_EQ(Shown(), Texts{"behind"});
    ShowPreviousDocument();
    EXPECT_EQ(Shown(), changed);
}

TEST_F(FailedSave, AFirstLineThatFitsNoRecordIsRefused) {
    // The 1,500 characters come on top of the 210 of the first line, and the two cannot be split
    // between records.
    doc.hHeaderTextDoc.assign(1500, 'h');
    const ScriptedUser user("contains box cannot be saved\npress 1");
    EXPECT_FALSE(SaveCurrentDocument());
}

TEST_F(DocumentTest, ADocumentTooLongToShowWholeIsNeverStoredCut) {
    std::string text(253, '\x1C');
    text.insert(0, "first");
    CreateRecordFile({RecordTexts(64, text)}, path.filename());  // 16,256 lines
    const std::string before = FileBytes(path);
    {
        const ScriptedUser user("contains box more than 15,999 lines\npress 1");
        ShowFirstDocument();
    }
    EXPECT_EQ(doc.wLastLine, kMaxLines - 1);
    EXPECT_EQ(Shown()[254], "first");

    doc.fDocChanged = true;
    {
        // What is in view lacks the end of the document, so storing it would lose those lines for
        // good. The flag stays set and the file keeps its bytes.
        const ScriptedUser user("contains box cannot be saved\npress 1");
        EXPECT_FALSE(SaveCurrentDocument());
    }
    EXPECT_TRUE(doc.fDocChanged);
    EXPECT_EQ(FileBytes(path), before);

    Add({"new"});  // what the window shows next is its own
    EXPECT_EQ(CheckedDocuments(path).size(), 2u);
}

// Earlier versions stored an empty line amid the others as a record of its own, without text; the records that a
// shorter version leaves over have no text either, but no text follows them.
TEST_F(DocumentTest, ARecordOfOneEmptyLineAmidTheOthersIsKept) {
    // In the first document text follows the empty records, so they count as lines, and the
    // separator behind "b" adds one more. In the third a record of blanks ends the text, although
    // "e" comes after it.
    CreateRecordFile({{"a", "", "", "b\x1C"}, {"c", "", ""}, {"d", "", "\1\1\1", "e"}}, path.filename());
    ShowFirstDocument();
    EXPECT_EQ(Shown(), (Texts{"a", "", "", "b", ""}));
    ShowNextDocument();
    EXPECT_EQ(Shown(), Texts{"c"});
    ShowNextDocument();
    EXPECT_EQ(Shown(), Texts{"d"});
}

TEST_F(DocumentTest, NavigationPassesDeletedDocumentsAndTheTagFollowsAMove) {
    for (const char* text : {"one", "two", "three"}) Add({text});
    ShowPreviousDocument();
    ToggleDocumentDeleted(-1);
    // The number counts live documents: with "two" deleted, "three" is number 2.
    const auto shows = [](const char* text, uint32_t number) { return Shown()[0] == text && doc.lDocNumber == number; };

    ShowFirstDocument();
    ToggleDocumentTag();
    // The tag is set before the text grows and is stored, and must still lead to this document.
    SetTexts({"one, grown"});
    SaveCurrentDocument();
    ShowPreviousDocument();
    EXPECT_TRUE(shows("one, grown", 1));
    ShowNextDocument();
    // The first step passes over the deleted "two"; the second finds nothing further and stays on
    // "three".
    ShowNextDocument();
    EXPECT_TRUE(shows("three", 2));
    ResetDocument();
    // From a new, unsaved document the step back leads to the one that was current, not to the one
    // before it.
    ShowPreviousDocument();
    EXPECT_TRUE(shows("three", 2));
    ShowTaggedDocument();
    EXPECT_TRUE(shows("one, grown", 1));

    // On the tagged document the same call takes the tag away, so the search for it ends in the
    // box.
    ToggleDocumentTag();
    const ScriptedUser user("expect box \"No Document Tagged\"\npress 1");
    ShowTaggedDocument();
}

// The addresses of the records of the file of `doc`, in the order of the chain.
std::vector<FileAddress> ChainRecords() {
    std::vector<FileAddress> at;
    // Unlike Starts this lists every record, not just the first of each document, and leaves the
    // last one current.
    for (FileAddress link = doc.header.firstRecord; link != 0; link = FetchRecord(link).next) at.push_back(link);
    return at;
}

// A next link back into the document's own records, or a first record's previous link into them, goes round a cycle:
// the step that would go round asks about packing, as a search does, in place of showing a document again.
TEST_F(DocumentTest, AStepThatMeetsACycleAsksToPack) {
    CreateRecordFile({{"one"}, {"two", "2b", "2c"}}, path.filename());
    // Index 0 is "one"; 1 to 3 are the records "two", "2b" and "2c".
    const std::vector<FileAddress> at = ChainRecords();
    ASSERT_EQ(at.size(), 4u);
    const std::string sound = FileBytes(path);
    const struct {
        const char* what;
        // The field is an address in the file: the record's start plus the offset of the link. The
        // link is the address written there.
        FileAddress field, link;
        void (*step)();
        std::vector<std::string> shown;  // before the question
    } cases[] = {
        {"back to the first record", at[3] + kNextLinkOffset, at[1], ShowNextDocument, {"two"}},
        {"back to the second record", at[3] + kNextLinkOffset, at[2], ShowNextDocument, {"two"}},
        {"a first record's previous link to the last", at[1] + kPreviousLinkOffset, at[3], ShowNextDocument, {}},
        {"the same, from the end", at[1] + kPreviousLinkOffset, at[3], ShowPreviousDocument, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = sound;
        PutU32(&bytes[c.field], c.link);
        CloseDocumentFile();
        MakeFile(path, bytes);
        fPackPending = false;
        Reopen();
        if (c.step == ShowPreviousDocument) {
            // "two" is made current by hand here, because the step under test has to start from it
            // without having come along the chain.
            FetchRecord(at[1]);  // on "two", as if a link had led there
            doc.lDocNumber = kUnknownDocumentNumber;
        } else {
            ShowFirstDocument();
        }

        const ScriptedUser user("contains box Pack now?\npress 6");
        std::vector<std::string> shown;
        try {
            // Three steps are more than a sound file needs. With a bad next link "two" shows once
            // and the second step asks; with a bad previous link the first step asks and nothing
            // is shown.
            for (size_t step = 0; step < 3; ++step) {
                c.step();
                shown.push_back(Shown().front());
            }
            ADD_FAILURE() << "no question";
        } catch (const Unwind& unwind) {
            EXPECT_EQ(unwind.code, Unwind::kPackFile);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// The last record of a document loses its flag and links back among the document's own records while the document is
// open. A walk through its records stops at that step and asks about packing: a save must not take the records that it
// meets again for spare ones and write over them, nor a replacement rewrite them once more.
TEST_F(DocumentTest, AWalkThroughADocumentStopsWhereItsLinksLeadBack) {
    // More text than the document's three records hold, so that the save needs each of them and one more.
    Texts lines;
    // 26 letters with three fillings give 78 different lines of 91 characters, so a record that is
    // written over shows as a wrong line.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        for (char copy = 0; copy < 3; ++copy) lines.push_back(letter + std::string(90, static_cast<char>('q' + copy)));
    const struct {
        const char* what;
        // Plain function pointers hold no captures, so the lines are handed in.
        void (*change)(const Texts& lines);
        Texts expected;
    } cases[] = {
        {"a save",
         [](const Texts& lines) {
             SetTexts(lines);
             // The save still succeeds: the question is put off, and the whole text must come
             // back.
             EXPECT_TRUE(SaveCurrentDocument());
         },
         lines},
        {"a replacement",
         [](const Texts&) {
             doc.header.fAllOccurrences = true;
             // The new text begins with "2" again, so a record that is met twice would show "2xxb"
             // in place of "2xb".
             ApplyAssignment({.text = "2", .wordEnd = false}, "2x*");
         },
         {"two", "2xb", "2xc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseDocumentFile();
        CreateRecordFile({{"one"}, {"two", "2b", "2c"}}, path.filename());
        fPackPending = false;
        const std::vector<FileAddress> at = ChainRecords();
        ASSERT_EQ(at.size(), 4u);
        ShowFirstDocument();
        ShowNextDocument();
        ASSERT_EQ(Shown(), (Texts{"two", "2b", "2c"}));

        std::string head(kRecordHeadSize, 0);
        ReadFileBlock(at[3], head);
        // The last record now leads back to the one before it, and without its flag nothing marks
        // the end of the document.
        PutU32(&head[kNextLinkOffset], at[2]);
        head[kFlagsOffset] = static_cast<char>(head[kFlagsOffset] & ~kRecordLast);
        ASSERT_TRUE(WriteBlockAt(at[3], head));
        // The record was changed on the disk past the cache, which could still hold the old links.
        ResetCacheWindow();

        const ScriptedUser user("contains box Pack now?\npress 6");
        c.change(lines);
        EXPECT_TRUE(fPackPending);
        try {
            // A replacement changes the records and not the view, so the document is loaded again
            // from its first record. The Unwind may come after the lines are in view, which is why
            // they are checked behind the catch.
            GoToDocumentAddress(at[1]);
            LoadDocumentIntoView();  // and on to the Pack
        } catch (const Unwind& unwind) {
            EXPECT_EQ(unwind.code, Unwind::kPackFile);
        }
        EXPECT_EQ(Shown(), c.expected);
    }
}

// The file has been cut short behind the program's back, and the record cache holds another part of it: every step
// that needs what is gone says so, as a read of a record does.
TEST_F(DocumentTest, EveryStepReportsTheReadThatFails) {
    CreateRecordFile({{"one"}, {"two"}, {"three"}}, path.filename());
    const std::vector<FileAddress> at = ChainRecords();
    const std::string whole = FileBytes(path);
    const struct {
        const char* step;
        void (*show)();
        // The file is cut to this length. Cut at at[2] it loses "three", which Next, Last and the
        // tag lead to; First and Previous need "one", which goes only when nothing but the header
        // is left.
        FileAddress length;
    } cases[] = {
        {"Next", ShowNextDocument, at[2]},
        {"Last", ShowLastDocument, at[2]},
        {"Tagged", ShowTaggedDocument, at[2]},
        {"First", ShowFirstDocument, kFileHeaderSize},
        {"Previous", ShowPreviousDocument, kFileHeaderSize},
    };
    for (const auto& [step, show, length] : cases) {
        SCOPED_TRACE(step);
        CloseDocumentFile();
        MakeFile(path, whole);
        Reopen();
        ShowLastDocument();
        // The tag is put on "three", and then "two" is made current, so that each step has to read
        // another record.
        ToggleDocumentTag();
        ShowFirstDocument();
        ShowNextDocument();
        ASSERT_EQ(Shown().front(), "two");
        std::filesystem::resize_file(path, length);
        // Without this a step could be served from the cache and never notice the missing bytes.
        ResetCacheWindow();

        const ScriptedUser user("contains box Read error on\npress 1");
        try {
            show();
            ADD_FAILURE() << "shows " << Shown().front();
        } catch (const Unwind& unwind) {
            EXPECT_EQ(unwind.code, Unwind::kAbandonDocument);
        }
    }
}

TEST_F(DocumentTest, TheFirstRealDocumentReplacesThePlaceholder) {
    Add({" "});
    Add({"real"});
    // Two documents were added but one is counted: the lone blank has given way to "real".
    EXPECT_EQ(doc.header.liveDocuments, 1u);
    ShowFirstDocument();
    EXPECT_EQ(Shown(), Texts{"real"});
}

TEST_F(DocumentTest, OnlyTheEntryFormHasItsCodesExpanded) {
    // An ordinary document with the same code comes first, to show at the end that it is left
    // alone.
    Add({"2^n"});
    ResetDocument();
    doc.fEntryFormEdit = true;
    std::vector lines{Plain("No[ ^N      ] ^x"), Plain("^n|")};
    lines[1].runs = {{2, RunCode::kBold, 1}};
    SetLines(lines);
    ASSERT_TRUE(SaveCurrentDocument());
    doc.fEntryFormEdit = false;

    // The first code takes 42 and the second 43. In the field the number fills the two characters
    // of the code, while "^n|" becomes "43 |", so the bold at 2 moves to 3. The unknown "^x" stays
    // as typed.
    doc.header.documentCounter = 41;
    doc.fEntryFormShown = true;
    LoadDocumentIntoView();
    EXPECT_THAT(Shown(), ElementsAre("No[ 42      ] ^x", "43 |"));
    EXPECT_THAT(ViewLine(1).runs, ElementsAre(AttributeRun{3, RunCode::kBold, 1}));

    ResetDocument();
    ShowFirstDocument();
    EXPECT_EQ(Shown(), Texts{"2^n"});
}

TEST_F(DocumentTest, AnAlignmentCodeOfThePageHeaderHoldsForTheLinesBelow) {
    // "^R" disappears, which moves the bold on "^P" from 7 to 5, where the page number now stands.
    // The second line has no code of its own and still ends up aligned right.
    doc.headerLines->Fill(0, WorkingLine{"^RPage ^P ^q", {{7, RunCode::kBold, 1}}});
    doc.headerLines->Fill(1, WorkingLine{"below"});
    ExpandHeaderFooterCodes();
    EXPECT_EQ(ViewLine(0).text, "Page 1 ^q");
    EXPECT_THAT(ViewLine(0).runs, ElementsAre(AttributeRun{5, RunCode::kBold, 1}));
    EXPECT_EQ(ViewLine(1).format.alignment, Alignment::kRight);
}

TEST_F(DocumentTest, WritingToAnotherFileLeavesTheSourceAsItWas) {
    Add({"source"});
    doc.fReadOnly = true;
    const std::string before = FileBytes(path);
    // The state is carried from one call to the next, so the second document goes into the same
    // file behind the first.
    DocumentFileState output;
    for (const char* text : {"first", "second"}) {
        SetTexts({text});
        // SetTexts leaves 0 for one line; this call is given 1, one past the last index, and still
        // stores a single line.
        ++doc.wLastLine;
        ASSERT_TRUE(SaveDocumentToOtherFile(TempPath("output.kav"), output));
    }
    EXPECT_TRUE(doc.fReadOnly && !doc.fUntitledFile && doc.szDocPath == path);
    EXPECT_EQ(FileBytes(path), before);

    // Only the part of `doc` that describes the file is replaced; the rest remains.
    static_cast<DocumentFileState&>(doc) = output;
    ShowLastDocument();
    EXPECT_EQ(Shown(), Texts{"second"});
    EXPECT_EQ(doc.lDocNumber, 2u);
}

TEST_F(DocumentTest, AReportsLayoutLoadsWithoutItsNameAndRequests) {
    doc.fReportDesign = true;
    SetTexts({"layout", "more"});
    std::vector<RecordLine> lines = EncodeDocumentLines().value();
    lines.insert(lines.begin(), {"name"});
    // The name in front and the lines from "^.{CAP" on are stored with the layout but must not
    // show.
    lines.insert(lines.end(), {{"^.{CAP"}, {"request"}});
    ASSERT_TRUE(StoreDocumentRecords(lines, Chain::kReports, StoreMode::kAdd));
    LoadDocumentIntoView();
    EXPECT_THAT(Shown(), ElementsAre("layout", "more"));
    // Reports have a chain of their own and do not count as documents.
    EXPECT_EQ(doc.header.liveDocuments, 0u);
}

// Locks belong to an open file, so two opens in one process stand for two stations.
TEST_F(DocumentTest, StationsThatMeetNewFontsAtOnceKeepEachOthers) {
    fMultiUser = true;
    bWantedAccess = AccessMode::kShared;
    Reopen();
    const DocumentWindowState first = doc;
    // The file is opened a second time without a close; the first opening lives on in the copy.
    ASSERT_TRUE(OpenDocumentFile(path));
    LoadFileFontTable();
    // Both stations have read the font table by now, while it lacked the new fonts. The exchange
    // keeps the second and makes the first current again.
    const DocumentWindowState second = std::exchange(doc, first);

    const auto store = [](const char* text, uint8_t font) {
        std::vector<WorkingLine> lines{Plain(text)};
        lines[0].format.font = font;
        ResetDocument();
        SetLines(lines);
        ASSERT_TRUE(SaveCurrentDocument());
        // The other station could not store while this one held its lock.
        ReleaseDocumentLock();
    };
    store("third", 2);
    // This station's table does not know of "Third" yet, so it must take in that entry before
    // adding Arial, or one would displace the other.
    doc = second;
    store("arial", 1);
    ASSERT_TRUE(OpenDocumentFile(path));  // a third
    LoadFileFontTable();
    ShowFirstDocument();
    EXPECT_EQ(Shown(), Texts{"third"});
    EXPECT_EQ(FormatAt(ViewLine(0), 0).font, 2);
    ShowNextDocument();
    EXPECT_EQ(Shown(), Texts{"arial"});
    EXPECT_EQ(FormatAt(ViewLine(0), 0).font, 1);
    EXPECT_FALSE(fPackPending);
}

TEST_F(DocumentTest, AFontThatCannotBeEnteredWhileAnotherStationWritesStoresNothing) {
    fMultiUser = true;
    bWantedAccess = AccessMode::kShared;
    Reopen();
    const DocumentWindowState first = doc;
    ASSERT_TRUE(OpenDocumentFile(path));
    const DocumentWindowState second = std::exchange(doc, first);
    std::vector<WorkingLine> lines{Plain("arial")};
    lines[0].format.font = 1;
    ResetDocument();
    SetLines(lines);

    // The wait is cut to 10 ms, as the lock below is held until the end of the block and waiting
    // longer would not help.
    const int patience = std::exchange(nLockPatienceMs, 10);
    {
        const HeaderLock held(second.hDocFile);
        const ScriptedUser user("contains box Could not LOCK file header\npress 1");
        // No lines are returned at all, so nothing can be stored with a wrong font number.
        EXPECT_FALSE(EncodeDocumentLines()) << "the line would be stored in another font";
    }
    nLockPatienceMs = patience;
    // The lock went with the block, so the same lines can now be saved, and Arial is entered in
    // the table.
    ASSERT_TRUE(SaveCurrentDocument());
    ReleaseDocumentLock();
    ASSERT_TRUE(OpenDocumentFile(path));
    LoadFileFontTable();
    ShowFirstDocument();
    EXPECT_EQ(Shown(), Texts{"arial"});
    EXPECT_EQ(FormatAt(ViewLine(0), 0).font, 1);
}

}  // namespace
