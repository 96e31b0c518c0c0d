/*
 * Checks links on text, the bookmarks and reports they lead to, and targets that are missing,
 * locked or damaged. A link has two parts, a numbered record in doc.links and a run on the text
 * that carries the number, so a test can take away one and leave the other. Scripts follow a link
 * with Ctrl+Enter or command 5402 and read the outcome from the title, the document or a message
 * box.
 */
#include "editor/editor_fixture.h"
#include "editor/format/pending_format.h"
#include "editor/links/bookmarks.h"
#include "editor/links/link_targets.h"
#include "report/design/report_document.h"
#include "shell/bars/button_catalog.h"
#include "shell/commands.h"
#include "store/file/header_update.h"
#include "store/file/passwords.h"
#include "store/file/security.h"
#include "support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Links : public EditorTest {
  protected:
    // Puts number 1 on the first four characters. The caret stands inside that word, so that
    // following a link acts on this one.
    static void LinkFirstWord(const LinkRecord& link) {
        SetDocument("li|nk text");
        doc.links->Put(1, link);
        ApplyAttribute({{0, 0}, {0, 4}}, RunCode::kLink, 1);
        Save();
    }

    static void Save() {
        // The helpers change lines and links directly instead of through the editor, so the mark
        // is set by hand before the save.
        doc.fDocChanged = true;
        Drive("command 1400");
    }

    static void StoreBookmarks() {
        SetDocument("|a\nb");
        LockLine(0)->bookmark = "one";
        LockLine(1)->bookmark = "two";
        Save();
    }

    // A command link holds the position of the entry in the button catalog, not the command's
    // number, so the command has to be in the catalog.
    static uint32_t EntryOf(int command) { return FindCatalogEntry(command) - ButtonCatalog().data(); }
};

TEST_F(Links, ACommandLinkRunsNothingUnknownGreyedOrEndless) {
    // A link to the command that follows links would start itself again without end.
    for (const uint32_t entry : {0u, 125u, 0xFFFFFFFFu, EntryOf(cmd::kFollowLink), EntryOf(cmd::kUndeleteDocument)}) {
        LinkFirstWord({.kind = LinkKind::kMenuCommand, .command = entry});
        Drive("key Ctrl+Enter\nexpect box null\nexpect dialog null");
        EXPECT_EQ(Document(), "li|nk text");
    }
}

TEST_F(Links, ANumberWithoutARecordLeadsNowhereAndIsDefinedAnew) {
    LinkFirstWord({});
    // Takes the record away and leaves its number on the text.
    doc.links->Clear();
    Drive("key Ctrl+Enter\ncommand 2659\nexpect control 102 []\npress 2");
    Drive("key Home\nkey Shift+End\ncommand 5401\nselect 301 5\npress 1");
    // Ten digits for nine selected characters: the line has grown by one, which is not part of the
    // link.
    EXPECT_EQ(Attribute(0, RunCode::kLink), "1111111110");
    // The new definition uses number 1 again.
    EXPECT_EQ(doc.links->Find(1)->command, 1u);
}

TEST_F(Links, TheLastFreeSlotIsTheLimit) {
    SetDocument("|text");
    // Add returns a false value once the table is full, which ends the loop without naming the
    // limit here.
    while (doc.links->Add({.name = "old"})) {
    }
    Drive("key Shift+End\ncommand 5401\nselect 301 5\npress 1\ncontains box more than 254\npress 1");
    // Without a free record the text must not keep a number.
    EXPECT_EQ(Attribute(0, RunCode::kLink), "0000");
}

TEST_F(Links, ADamagedDirectoryEndsAtTheBadLinkAndCanGrowAgain) {
    StoreBookmarks();
    // None of these is the address of a bookmark record: the first is that of the directory
    // itself, 7 lies near the start of the file, and the last far beyond the end of this small
    // one.
    for (const FileAddress bad : {doc.header.bookmarkDirectory, FileAddress{7}, FileAddress{0x70000000}}) {
        BookmarkRecord first = *FindBookmarkRecord("one");
        // Only the way on from "one" is broken, so the walk still finds it and loses "two".
        first.next = bad;
        FileUpdate update;
        WriteBookmarkRecord(first);
        update.Commit();
        EXPECT_THAT(ListLinkTargets(LinkKind::kCurrentFile), ElementsAre("one"));
        // Saving enters the document's bookmarks again, which also gives the next address a whole
        // directory to damage.
        Save();
        EXPECT_THAT(ListLinkTargets(LinkKind::kCurrentFile), ElementsAre("one", "two"));
    }
}

TEST_F(Links, ALockedFileGivesNothingAwayAndItsLinkStaysOutOfThisFile) {
    StoreBookmarks();
    const Path locked = doc.szDocPath;
    ChangeFileHeader([](FileHeader& header) { SetPassword(header, Password::kLock, "secret"); });
    // The locked file is the one already open, so it is listed without a question.
    EXPECT_THAT(ListLinkTargets(LinkKind::kOtherFile, locked), ElementsAre("one", "two"));

    Drive("command 1300\ncommand 1100\nset 1152 second\npress 1");
    {
        // The box comes up inside the call below, so its answer has to be ready beforehand. The
        // block ends this user before the next script runs.
        const ScriptedUser user("contains box protected by a password\npress 1");
        EXPECT_THAT(ListLinkTargets(LinkKind::kOtherFile, locked), IsEmpty());
    }
    // Stores the same names in the second file, which must not be taken for those of the locked
    // one.
    StoreBookmarks();
    LinkFirstWord({.kind = LinkKind::kOtherFile, .name = "two", .file = locked});
    Drive("key Ctrl+Enter\npress 2\ncontains box assword\npress 1\ncontains box Invalid Hypertext Link\npress 1");
    EXPECT_EQ(Document(), "li|nk text");
}

TEST_F(Links, ReportsRunInTheirOwnFile) {
    Drive("type n[ from a\ncommand 1400");
    // The name that begins with "~m" is saved like the others but is absent from the lists
    // expected below.
    for (const char* name : {"Names", "~mLetter", "More names"})
        ASSERT_NE(SaveReportLayout({.name = name, .layout = {{.text = "n["}}}, 0), 0u);
    // From here on the other file can list these reports only if their records are unscrambled on
    // the way.
    ASSERT_TRUE(ToggleFileScrambling());
    // The first half links to a report of the current file, the second to one of a.kav from within
    // second.kav. Both must show the document that says "from a", although second.kav has one of
    // its own, and closing the result has to lead back to the file where the link was followed.
    Drive(R"(command 4050
type run
key Shift+Home
command 5401
select 301 3
expect control 430 ["Names", "More names"]
press 1
command 1400
command 1930
press 2
command 2640
key Right
command 5402
lacks title .kav
contains document from a
command 1300
press 6
contains title a.kav
command 1300

command 1100
set 1152 second
press 1
type n[ from second
key Shift+Home
command 5401
select 301 4
press 5030
set 1152 a.kav
press 1
expect control 431 ["Names", "More names"]
select 431 1
press 1
command 1400
command 5402
lacks title .kav
contains document from a
command 1300
press 6
command 2658
contains title second.kav)");

    // The current file is second.kav now and "Names" is stored in a.kav, so a link that looks in
    // the current file finds nothing.
    LinkFirstWord({.kind = LinkKind::kReportInCurrentFile, .name = "Names"});
    Drive("command 5402\ncontains box Invalid Hypertext Link\npress 1");
}

// A scramble flag that is neither 0 nor 1 says nothing: the other file's records are read as they are stored, as its
// open would read them, whatever the flag's lowest bit says.
TEST_F(Links, TheReportsOfAFileWhoseScrambleFlagIsDamagedAreListed) {
    Drive("type n[ from a\ncommand 1400");
    for (const char* name : {"Names", "More names"})
        ASSERT_NE(SaveReportLayout({.name = name, .layout = {{.text = "n["}}}, 0), 0u);
    for (const bool scrambled : {false, true}) {
        SCOPED_TRACE(scrambled);
        if (scrambled) {
            ASSERT_TRUE(ToggleFileScrambling());
        }
        const Path path = doc.szDocPath;
        const std::string sound = FileBytes(path);
        ASSERT_EQ(sound[kScrambleFlagOffset], scrambled);
        std::string damaged = sound;
        // The lowest bit says the opposite of the truth: 80 has it clear for the scrambled file,
        // and 81 has it set for the plain one. Code that looked at this bit alone would choose
        // wrongly in both passes.
        damaged[kScrambleFlagOffset] = static_cast<char>(scrambled ? 0x80 : 0x81);
        MakeFile(path, damaged);
        EXPECT_THAT(ListLinkTargets(LinkKind::kReportInOtherFile, path), ElementsAre("Names", "More names"));
        // The program still has this file open, so its sound bytes go back before the next pass
        // toggles the scrambling.
        MakeFile(path, sound);
    }
}

TEST_F(Links, AResultLineLeadsToItsDocument) {
    Drive("type n[ one\ncommand 1400\ncommand 4050\ntype n[ two\ncommand 1400\ncommand 2630");
    // The search opens a result of its own, with no .kav in its title. Ctrl+Enter on its first
    // line has to leave it for the stored document.
    Drive("search two {SHOW n[}\nlacks title .kav\nkey Ctrl+Home\nkey Ctrl+Enter\ncontains title .kav");
    // "two" is in the second document, so the pane shows that the link did not just open the file
    // at its first one.
    Drive("contains document two\nexpect pane 1 \"Doc 2 of 2\"");
}

}  // namespace
