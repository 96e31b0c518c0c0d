/*
 * Commands that open, switch, rename, close and delete are run against real files in the test
 * directory, and the window menu, the files and the document state are checked afterwards. The
 * fixture starts with a.kav open, so a test that opens two more has three windows. doc and
 * hwndCurDoc follow the active window, which is why a handle must be saved before a script
 * switches away. In the boxes that ask a question, 6 answers Yes and 7 answers No.
 */
#include "editor/editor_fixture.h"
#include "editor/window/document_commands.h"
#include "editor/window/field_recognition.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "shell/commands.h"
#include "shell/menus.h"
#include "support/temp_dir.h"

namespace {

using Windows = EditorTest;

TEST_F(Windows, EachKeepsItsCaretSelectionAndRuler) {
    Drive("type first file\nkey Ctrl+Shift+Left");
    const Window first = hwndCurDoc, firstRuler = doc.hwndRuler;
    Drive("command 1100\nset 1152 " + TempPath("b.kav").string() +
          "\npress 1\nkey Delete\ntype second\nkey Left\ncommand 18050");
    EXPECT_NE(doc.hwndRuler, firstRuler);
    EXPECT_EQ(Document(), "secon|d");

    Drive("key Ctrl+F6");
    ASSERT_EQ(hwndCurDoc, first);
    EXPECT_EQ(SelectedTextInLine(), "file");
    EXPECT_EQ(doc.hwndRuler, firstRuler);
    // Closing the first window without saving brings back the other, with its caret still before
    // the d.
    Drive("command 1300\npress 7\ntype X");
    EXPECT_EQ(Document(), "seconX|d");
    Drive("command 1300\npress 7");
    EXPECT_FALSE(hwndCurDoc);
}

// The menu need not have been opened: the list is kept as the windows come, go, change places and get new names.
TEST_F(Windows, TheWindowListChecksTheActiveWindow) {
    for (const char* name : {"b.kav", "c.kav"})
        Drive("command 1100\nset 1152 " + TempPath(name).string() + "\npress 1");
    // Gives one mark for each of the first three places in the list, x for a checked one, so "-x-"
    // means the second window is active.
    const auto checked = [] {
        std::string marks;
        for (int i = 0; i < 3; ++i) marks += IsMenuItemChecked(hMenuMain, cmd::kFirstDocumentWindow + i) ? 'x' : '-';
        return marks;
    };
    EXPECT_EQ(checked(), "--x");
    Drive("command 18250");
    EXPECT_EQ(checked(), "x--");
    Drive("key Ctrl+F6");
    EXPECT_EQ(checked(), "-x-");

    // The active window gets a new name but keeps its second place. It has just been saved, so
    // closing it next brings no box.
    Drive("command 1500\nset 1152 " + TempPath("d.kav").string() + "\npress 1");
    EXPECT_THAT(GetMenuItemText(hMenuMain, cmd::kFirstDocumentWindow + 1), testing::EndsWith("d.kav"));
    Drive("command 1300\nexpect box null");
    EXPECT_EQ(checked(), "x--");
    EXPECT_FALSE(HasMenuItem(hMenuMain, cmd::kFirstDocumentWindow + 2));
}

TEST_F(Windows, AnUntitledFileThatIsNotDeletedStaysChanged) {
    Drive("type text");
    doc.fUntitledFile = true;
    // The first No declines saving and the second declines the deletion, so the window stays open
    // with its change.
    Drive("command 1300\npress 7\ncontains box will be deleted\npress 7");
    EXPECT_TRUE(doc.fDocChanged);
    Drive("command 1300\npress 7\npress 6");
    EXPECT_FALSE(std::filesystem::exists(TempPath("a.kav")));
}

TEST_F(Windows, SavingAnEmptiedDocumentDeletesIt) {
    Drive(
        "type one\ncommand 1400\ncommand 4050\ntype x\ncommand 1400\nkey Backspace\ncommand 2630\npress 6\ncontains "
        "box Delete this\npress 6");
    // The emptied document no longer counts as live, and the one left in the file is shown.
    EXPECT_EQ(doc.header.liveDocuments, 1u);
    EXPECT_EQ(Document(), "|one ");
}

TEST_F(Windows, TheContextMenuOfADeletedDocumentChangesNothing) {
    Drive("type word\nkey Shift+Home");
    // The flag is set by hand, so the update below has to be called for the menu to follow it.
    doc.curRecord.flags |= kRecordDeleted;
    UpdateDeletedDocumentState();
    Drive("rightclick 30 30");
    for (const int command : {cmd::kCut, cmd::kPaste, cmd::kBold, cmd::kStampDate, cmd::kDoubleSpacing})
        EXPECT_FALSE(IsMenuItemEnabled(hMenuPopup, command)) << command;
    Drive("key Escape");
}

TEST_F(Windows, FieldNamesAreCountedWithoutLeavingTheDocument) {
    Drive("type Name[x [ Age[ 3\ncommand 1400\ncommand 4050\ntype Name[ y Note:a Town: b\ncommand 1400");
    const FileAddress start = doc.lDocStartAddr;
    using Counts = std::vector<FieldNameCount>;
    // The count starts at the first document of the file, not at the one on screen, and a limit
    // above the number of documents is allowed. A bracket without a name before it is not counted.
    EXPECT_EQ(CountFieldNames(1), (Counts{{"Name[", 1}, {"Age[", 1}}));
    EXPECT_EQ(doc.lDocStartAddr, start);
    EXPECT_EQ(CountFieldNames(9), (Counts{{"Name[", 2}, {"Age[", 1}}));
    doc.header.chField = ':';
    // After a colon a blank must follow, so "Note:a" is left out and "Town:" is counted.
    EXPECT_EQ(CountFieldNames(9), (Counts{{"Town:", 1}}));
}

}  // namespace
