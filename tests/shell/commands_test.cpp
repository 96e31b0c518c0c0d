#include "shell/commands.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "editor/input/find_replace.h"
#include "platform/automation/automation.h"
#include "platform/controls.h"
#include "platform/file.h"
#include "platform/mdi.h"
#include "platform/unwind.h"
#include "search/engine/command_line.h"
#include "shell/command_states.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "shell/help_mode.h"
#include "shell/menus.h"
#include "shell/routing/command_table.h"
#include "shell/settings.h"
#include "store/file/file_access.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"
#include "support/temp_dir.h"
#include "support/user.h"

namespace {

constexpr int kHighestId = 32767;

// Leaves the file open, with one stored document.
Path NewFile(const std::string& name, std::string_view text) {
    const Path path = TempPath(name + ".kav");
    Drive(fmt::format("command 1100\nset 1152 {}\npress 1\nkey Delete\ntype {}\nkey Ctrl+S", path.string(), text));
    return path;
}

// Gives the open file an edit password and opens it shared as a station that does not know it: read-only.
void ReopenSharedWithoutPassword(const Path& path) {
    Drive("command 5750\npress 120\ntype key\\nkey\\n\\n\npress 1\ncommand 1300");
    fMultiUser = true;
    Drive(fmt::format("command 1200\nset 1152 {}\npress 1\ncontains box Updating\npress 7", path.string()));
}

// A file of one document so opened.
Path OpenSharedWithoutPassword() {
    const Path path = NewFile("a", "one");
    ReopenSharedWithoutPassword(path);
    return path;
}

// Raises the unwind from inside the main loop.
void FailInLoop(Unwind::Code code) {
    RegisterClass({"Failing", [code](Window, const Message& message) -> Result {
                       if (message.id == WM_USER) throw Unwind{code};
                       return 0;
                   }});
    PostMessage(CreateWindow("Failing", {.parent = hwndFrame, .visible = false}), {WM_USER});
    Drive("expect box null");
}

TEST(Commands, EveryMenuItemAndKeyLeadsToACommand) {
    StartProgram();
    for (int id = 1; id <= kHighestId; ++id) {
        if (id % kMenuTitleIdStep == 0 || id == cmd::kObject) continue;
        EXPECT_TRUE(!HasMenuItem(hMenuMain, id) || FindCommand(id)) << id;
    }
    for (const Accelerator& key : GetAccelerators(false)) EXPECT_TRUE(FindCommand(key.command)) << key.command;
}

TEST(Commands, ThoseOfADocumentDoNothingWithoutOne) {
    StartProgram();
    for (const bool afterClosing : {false, true}) {
        if (afterClosing) {
            NewFile("a", "text");
            Drive("command 1300");
        }
        EXPECT_EQ(GetMenu(hwndFrame), hMenuNoDoc);
        for (int id = 1; id <= kHighestId; ++id) {
            const Command* command = FindCommand(id);
            if (command && !command->Has(kWithoutDocument)) SendCommand(hwndFrame, id);
        }
        Drive("key Ctrl+B\nkey Ctrl+Q\nexpect title null");
    }
}

TEST(Commands, NoneChangesAFileThatIsOpenReadOnly) {
    StartProgram();
    const Path path = NewFile("a", "Name[ Ada]");
    Drive("command 1300");
    const std::string before = FileBytes(path);

    for (const bool shared : {false, true}) {
        fMultiUser = shared;
        Drive(fmt::format("command 1200\npress 1040\nset 1152 {}\npress 1\nkey Shift+End\nkey Ctrl+C", path.string()));
        ASSERT_TRUE(doc.fReadOnly);
        for (int id = 1; id <= kHighestId; ++id) {
            const Command* command = FindCommand(id);
            if (!command || !command->Has(kChangesFile)) continue;
            if (HasMenuItem(hMenuMain, id)) {
                EXPECT_FALSE(IsCommandEnabled(id)) << id;
            }
            SendCommand(hwndFrame, id);
        }
        Drive("key Ctrl+Q\npost 6450\npost 4365\npost 5400\ntype x\nkey Delete\nexpect document [\"Name[ Ada]\"]");
        EXPECT_FALSE(doc.fDocChanged);
        EXPECT_TRUE(doc.fReadOnly);
        Drive("command 1300");
        EXPECT_EQ(FileBytes(path), before);
    }
}

// Searching several files needs none open: the command keeps the state that it had while one was.
TEST(Commands, SearchMultipleFilesNeedsNoFileOpen) {
    StartProgram();
    const Path path = NewFile("a", "needle");
    Drive("command 1300\nexpect title null");
    EXPECT_TRUE(IsCommandEnabled(cmd::kSearchMultipleFiles));
    Drive(
        fmt::format("post 3326\npress 104\nset 1152 {}\npress 1\npress 1\npress 432\nset 301 needle\npress 1\npress 1",
                    path.string()));
    Drive("contains title a.kav\nexpect document [\"needle\"]\npress 200\nexpect box \"Search Completed\"\npress 1");
}

// Without a file the command does nothing, so its item is left as it was; a read-only file is searched for its
// duplicates, but none can be deleted there.
TEST(Commands, DeleteDuplicatesIsLeftAsItWasAndFindsThemInAReadOnlyFile) {
    StartProgram();
    const Path path = NewFile("a", "Name[ Ann]");
    Drive("command 4050\ntype Name[ Ann]\nkey Ctrl+S\ncommand 1300");
    EXPECT_TRUE(IsCommandEnabled(cmd::kDeleteDuplicates));
    Drive(fmt::format("command 1200\npress 1040\nset 1152 {}\npress 1", path.string()));
    EXPECT_TRUE(IsCommandEnabled(cmd::kDeleteDuplicates));
    const std::string findThem = "command 4153\npress 368\nset 344 Name[\npress 1\npress 362\nexpect usable 1432 false";
    Drive(findThem + "\npress 200\nexpect document [\"Name[ Ann]\"]\nexpect usable 1432 false");
    EXPECT_EQ(doc.header.liveDocuments, 2u);

    // Nor in a shared one that this station may only add to, which it has alone while the command runs.
    Drive(
        fmt::format("command 1300\ncommand 1200\nset 1152 {}\npress 1\ncommand 5750\npress 120\n"
                    "type key\\nkey\\n\\n\npress 1\ncommand 1300",
                    path.string()));
    fMultiUser = true;
    Drive(fmt::format("command 1200\nset 1152 {}\npress 1\npress 7\n{}", path.string(), findThem));
    fMultiUser = false;
}

// Without the edit password a shared file is read-only, but it still takes new documents.
TEST(Commands, AStationThatSharesAReadOnlyFileMayAddToIt) {
    StartProgram();
    const Path path = OpenSharedWithoutPassword();
    ASSERT_TRUE(doc.fReadOnly);
    for (const int id : {cmd::kAddDocument, cmd::kImport, cmd::kPack, cmd::kEntryForm, cmd::kStampDate}) {
        EXPECT_TRUE(IsCommandEnabled(id)) << id;
    }
    for (const int id : {cmd::kAddWithEntryForm, cmd::kSave, cmd::kFont, cmd::kNewReport}) {
        EXPECT_FALSE(IsCommandEnabled(id)) << id;
    }
    Drive("command 4050\ntype two\nkey Ctrl+S\nexpect pane 0 \"Document saved\"");
    EXPECT_EQ(doc.header.liveDocuments, 2u);

    // The exclusive reopen of a command that needs the file alone makes it writable.
    Drive(fmt::format("command 1300\ncommand 1200\nset 1152 {}\npress 1\npress 7", path.string()));
    ASSERT_TRUE(doc.fReadOnly);
    Drive("command 2550\ntype Name[ \ncommand 2550\npress 6\nexpect enabled 4100 true");
    EXPECT_NE(doc.header.entryFormChain, 0u);
    fMultiUser = false;
}

// Adding lifts the read-only state for the new document alone, and a command that has the file alone only while it has.
TEST(Commands, WhatAStationAddsToAReadOnlyFileLeavesTheOthersReadOnly) {
    StartProgram();
    const Path path = OpenSharedWithoutPassword();
    const std::pair<const char*, const char*> ways[] = {
        {"command 4050\ntype two\nkey Ctrl+S", "[\"two\"]"},
        {"command 4050\ncommand 2630", "[\"one\"]"},
        {"command 4050\ntype three\ncommand 2630\npress 7", "[\"one\"]"},
        {"command 2550\ntype Name[ \ncommand 2550\npress 6\ncommand 2630", "[\"one\"]"},
    };
    for (const auto& [steps, shown] : ways) {
        Drive(steps);
        EXPECT_TRUE(doc.fReadOnly) << steps;
        EXPECT_FALSE(IsCommandEnabled(cmd::kGlobalReplace)) << steps;
        Drive(fmt::format("key Ctrl+Home\nkey Delete\nexpect document {}", shown));
    }
    EXPECT_EQ(doc.header.liveDocuments, 2u);
    fMultiUser = false;
}

// Whatever a station that holds the file read-only changes in the header, and whatever lets it write meanwhile, only
// what adding documents changes reaches the file; the rest stays in memory, its own, however often the header is read
// again.
TEST(Commands, AStationThatHoldsAFileReadOnlyStoresNoSettingOfItsOwn) {
    StartProgram();
    const Path path = OpenSharedWithoutPassword();
    using Change = void (*)(FileHeader&);
    const std::pair<const char*, Change> kChanges[] = {
        {"tag", [](FileHeader& h) { h.taggedDocument = h.firstRecord, h.taggedNumber = 1; }},
        {"case", [](FileHeader& h) { h.fIgnoreCase = !h.fIgnoreCase; }},
        {"export scope", [](FileHeader& h) { h.exportScope ^= header::kExportTagged; }},
        {"import settings", [](FileHeader& h) { h.importSettings.delimiterKind = header::kDelimitByPageBreak; }},
        {"import position", [](FileHeader& h) { h.importPosition = header::kImportAfterCurrent; }},
        {"current record", [](FileHeader& h) { h.savedCurrentRecord = h.firstRecord + 1; }},
        {"data entry", [](FileHeader& h) { h.fDataEntryDefault = !h.fDataEntryDefault; }},
        {"field character", [](FileHeader& h) { h.chField = '{'; }},
        {"dates", [](FileHeader& h) { h.dateOrder = header::kYearMonthDay; }},
        {"page", [](FileHeader& h) { h.pageMargins.top = 40; }},
        {"passwords", [](FileHeader& h) { h.hasEditPassword = false; }},
        {"font", [](FileHeader& h) { h.SetFontFace("Arial"); }},
    };
    const std::pair<const char*, ReadOnlyLift> kLifts[] = {{"read-only", ReadOnlyLift::kNone},
                                                           {"adding", ReadOnlyLift::kNewDocument},
                                                           {"the file alone", ReadOnlyLift::kFileAlone},
                                                           {"importing", ReadOnlyLift::kImport}};
    for (const auto& [lift, why] : kLifts) {
        SCOPED_TRACE(lift);
        if (why != ReadOnlyLift::kNone) LiftReadOnly(why);
        ASSERT_TRUE(IsHeldReadOnly(doc));
        for (const auto& [name, change] : kChanges) {
            SCOPED_TRACE(name);
            const std::string before = FileBytes(path);
            ASSERT_TRUE(ChangeFileHeader(change));
            const HeaderBytes mine = EncodeFileHeader(doc.header);
            EXPECT_TRUE(FileBytes(path) == before);
            ReadFileHeader();
            RefreshHeaderTail();
            EXPECT_TRUE(EncodeFileHeader(doc.header) == mine);
        }
        // What adding changes is shared, and goes to the file alone, where a lift lets the station write.
        const std::string before = FileBytes(path);
        AdjustDocumentCount(1);
        const std::string after = FileBytes(path);
        constexpr size_t kLiveDocuments = 229;
        std::string expected = before;
        expected.replace(kLiveDocuments, 4, after.substr(kLiveDocuments, 4));
        EXPECT_TRUE(after == expected);
        EXPECT_EQ(after != before, why != ReadOnlyLift::kNone);
        AdjustDocumentCount(-1);
        RestoreReadOnly(why);
    }
    fMultiUser = false;
}

// The read-only column of the mode table, where the station may add to the file (it shares it for writing), for a file
// with a tagged document, reports and an entry form, so that what follows them is on. The hyper searches, on there,
// follow the selection too once a menu opens.
enum class ReadOnlyState { kGrey, kOn, kFollows };  // kFollows the selection, the clipboard, or the state before

struct ReadOnlyRow {
    ReadOnlyState state;
    std::vector<CommandRange> commands;
};

// clang-format off
const ReadOnlyRow kReadOnlyColumn[] = {
    {ReadOnlyState::kOn, {cmd::kNew, cmd::kOpen, cmd::kClose, cmd::kExit, cmd::kDisplay, cmd::kGlobalPreferences}},
    {ReadOnlyState::kGrey, {cmd::kSave, cmd::kDateTimeFormats}},
    {ReadOnlyState::kGrey, {cmd::kSaveAs, cmd::kViewDeleted, cmd::kDeleteSelection, cmd::kDataEntry, cmd::kFollowLink,
                            cmd::kAutoField}},
    {ReadOnlyState::kGrey, {cmd::kPageSetup, cmd::kLinks, cmd::kObject, cmd::kOutputSeparator, cmd::kPassword}},
    {ReadOnlyState::kOn, {cmd::kPrintSetup, cmd::kPrint, cmd::kRepeatFind, cmd::kWordWrap}},
    {ReadOnlyState::kOn, {cmd::kImport, cmd::kPack, cmd::kAddDocument}},
    {ReadOnlyState::kOn, {cmd::kExportCurrent, cmd::kTag}},
    {ReadOnlyState::kOn, {cmd::kExportFile, cmd::kExportSelected, cmd::kNextDocument, cmd::kPreviousDocument,
                          cmd::kFirstDocument, cmd::kLastDocument, cmd::kViewBookmark, cmd::kBacktrack, cmd::kHistory,
                          cmd::kBooleanSearch, cmd::kOutputField, cmd::kSearchInField, cmd::kNumericSearch, cmd::kShow,
                          cmd::kProximitySearch, cmd::kDualRangeDate, cmd::kDateComparison, cmd::kSingleRangeDate,
                          cmd::kTotalField, cmd::kCountWord, cmd::kSort, cmd::kMultipleRequest}},
    {ReadOnlyState::kOn, {cmd::kExportTagged, cmd::kExportReport}},
    {ReadOnlyState::kGrey, {cmd::kOcr, cmd::kGlobalReplace, cmd::kUndeleteDocument, cmd::kSetBookmark}},
    {ReadOnlyState::kGrey, {cmd::kUndelete, cmd::kDelete, cmd::kPasteSpecial, cmd::kReplace, cmd::kFont,
                            {cmd::kNormal, cmd::kSubscript}, {cmd::kFirstTextColor, cmd::kLastTextColor},
                            {cmd::kFirstBackgroundColor, cmd::kLastBackgroundColor}, cmd::kSetPageBreak,
                            cmd::kRemovePageBreak}},
    {ReadOnlyState::kFollows, {cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kHyperOnSelected, cmd::kHyperOnFile}},
    {ReadOnlyState::kGrey, {cmd::kPasteLink, cmd::kInsertObject, cmd::kAlignLeft, cmd::kAlignCenter, cmd::kAlignRight,
                            cmd::kSingleSpacing, cmd::kOneAndHalfSpacing, cmd::kDoubleSpacing, cmd::kTabs,
                            cmd::kIndents, cmd::kRepaginate, cmd::kFilePreferences}},
    {ReadOnlyState::kOn, {cmd::kFind, {cmd::kZoom, cmd::kZoomOut}, cmd::kDial}},
    {ReadOnlyState::kOn, {cmd::kEntryForm, cmd::kGotoTagged}},
    {ReadOnlyState::kGrey, {cmd::kFloatingTools, cmd::kPlaceField, cmd::kGroupFooter, cmd::kCountDocuments,
                            cmd::kPlaceText, cmd::kReportSpacing, cmd::kResetRow, cmd::kReportSettings, cmd::kHeader,
                            cmd::kFooter, cmd::kCloseReport}},
    {ReadOnlyState::kFollows, {cmd::kSearchMultipleFiles, cmd::kDeleteDuplicates}},
    {ReadOnlyState::kOn, {cmd::kStampDate, cmd::kStampTime, cmd::kStampWeekday, cmd::kAddWithEntryForm}},
    {ReadOnlyState::kGrey, {cmd::kDeleteDocument, cmd::kSetLink, cmd::kNewReport}},
    {ReadOnlyState::kOn, {cmd::kRunReport}},
    {ReadOnlyState::kGrey, {cmd::kOpenReport, cmd::kEditMailMerge, cmd::kViewMailMerge, cmd::kPrintMailMerge}},
    // and what follows the table: the case-sensitive searches and the tab kinds on, Spelling off in a read-only file
    {ReadOnlyState::kOn, {cmd::kCaseSensitive, {cmd::kLeftTab, cmd::kDecimalTab}}},
    {ReadOnlyState::kGrey, {cmd::kSpelling}},
};
// clang-format on

// The entry-form column of the same table, for the same commands, in a file that is read-only to the station. A station
// that may add to the file may edit its entry form, but nothing there may reach another document, the file's settings
// or its reports (kGreyedBeyondTheForm).
// clang-format off
const ReadOnlyRow kEntryFormColumn[] = {
    {ReadOnlyState::kOn, {cmd::kNew, cmd::kOpen, cmd::kClose, cmd::kExit, cmd::kDisplay, cmd::kGlobalPreferences,
                          cmd::kSave, cmd::kDateTimeFormats, cmd::kPageSetup, cmd::kLinks, cmd::kObject,
                          cmd::kOutputSeparator, cmd::kPassword, cmd::kPrintSetup, cmd::kPrint, cmd::kRepeatFind,
                          cmd::kWordWrap}},
    {ReadOnlyState::kOn, {cmd::kDelete, cmd::kPasteSpecial, cmd::kReplace, cmd::kFont,
                          {cmd::kNormal, cmd::kSubscript}, {cmd::kFirstTextColor, cmd::kLastTextColor},
                          {cmd::kFirstBackgroundColor, cmd::kLastBackgroundColor}, cmd::kSetPageBreak,
                          cmd::kRemovePageBreak}},
    {ReadOnlyState::kOn, {cmd::kPasteLink, cmd::kInsertObject, cmd::kAlignLeft, cmd::kAlignCenter, cmd::kAlignRight,
                          cmd::kSingleSpacing, cmd::kOneAndHalfSpacing, cmd::kDoubleSpacing, cmd::kTabs, cmd::kIndents,
                          cmd::kRepaginate, cmd::kFilePreferences}},
    {ReadOnlyState::kOn, {cmd::kFind, {cmd::kZoom, cmd::kZoomOut}, cmd::kDial, cmd::kEntryForm, cmd::kStampDate,
                          cmd::kStampTime, cmd::kStampWeekday, cmd::kAddWithEntryForm, cmd::kExportTagged}},
    {ReadOnlyState::kGrey, {cmd::kSaveAs, cmd::kViewDeleted, cmd::kDeleteSelection, cmd::kDataEntry, cmd::kFollowLink,
                            cmd::kAutoField, cmd::kImport, cmd::kPack, cmd::kAddDocument, cmd::kExportCurrent, cmd::kTag,
                            cmd::kHyperOnSelected, cmd::kExportReport, cmd::kOcr, cmd::kGlobalReplace,
                            cmd::kUndeleteDocument, cmd::kSetBookmark, cmd::kGotoTagged}},
    {ReadOnlyState::kGrey, {cmd::kExportFile, cmd::kExportSelected, cmd::kNextDocument, cmd::kPreviousDocument,
                            cmd::kFirstDocument, cmd::kLastDocument, cmd::kViewBookmark, cmd::kBacktrack, cmd::kHistory,
                            cmd::kBooleanSearch, cmd::kOutputField, cmd::kSearchInField, cmd::kNumericSearch, cmd::kShow,
                            cmd::kProximitySearch, cmd::kDualRangeDate, cmd::kDateComparison, cmd::kSingleRangeDate,
                            cmd::kTotalField, cmd::kCountWord, cmd::kSort, cmd::kMultipleRequest}},
    {ReadOnlyState::kGrey, {cmd::kFloatingTools, cmd::kPlaceField, cmd::kGroupFooter, cmd::kCountDocuments,
                            cmd::kPlaceText, cmd::kReportSpacing, cmd::kResetRow, cmd::kReportSettings, cmd::kHeader,
                            cmd::kFooter, cmd::kCloseReport, cmd::kSearchMultipleFiles, cmd::kDeleteDuplicates,
                            cmd::kNewReport, cmd::kRunReport, cmd::kOpenReport, cmd::kEditMailMerge,
                            cmd::kViewMailMerge, cmd::kPrintMailMerge}},
    {ReadOnlyState::kFollows, {cmd::kUndelete, cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kDeleteDocument, cmd::kSetLink,
                               cmd::kHyperOnFile}},
    {ReadOnlyState::kOn, {cmd::kCaseSensitive, {cmd::kLeftTab, cmd::kDecimalTab}}},
    {ReadOnlyState::kGrey, {cmd::kSpelling}},
};

// clang-format on

ReadOnlyState StateIn(std::span<const ReadOnlyRow> column, int id) {
    for (const ReadOnlyRow& row : column) {
        if (std::ranges::any_of(row.commands, [id](CommandRange range) { return range.Contains(id); }))
            return row.state;
    }
    ADD_FAILURE() << id << " is missing from a column";
    return ReadOnlyState::kGrey;
}

// While a station edits the entry form of a file that it holds read-only, the entry-form column holds, but for what it
// allows that reaches beyond the form's own text (the file's settings and page, its objects and links, other
// documents), and for Add with Entry Form, which would store what it made as the form.
const CommandRange kGreyedBeyondTheForm[] = {
    cmd::kDateTimeFormats,  cmd::kPageSetup,      cmd::kLinks,     cmd::kObject,       cmd::kOutputSeparator,
    cmd::kPassword,         cmd::kPasteSpecial,   cmd::kPasteLink, cmd::kInsertObject, cmd::kFilePreferences,
    cmd::kAddWithEntryForm, cmd::kDeleteDocument, cmd::kSetLink};

ReadOnlyState StateWhileFormIsEdited(int id) {
    if (std::ranges::any_of(kGreyedBeyondTheForm, [id](CommandRange range) { return range.Contains(id); }))
        return ReadOnlyState::kGrey;
    return StateIn(kEntryFormColumn, id);
}

// A document that the station adds is its own until it is stored: Save stores it, and Delete Document, which saving it
// empty sends, drops it, though its item stays greyed as it does for every new document. Nor can it be tagged before it
// has a place in the file.
bool IsOnInReadOnlyFile(ReadOnlyState state, int id) {
    if (doc.fEntryFormShown && (id == cmd::kSave || id == cmd::kTag)) return id == cmd::kSave;
    return state == ReadOnlyState::kOn;
}

bool RunsWhenSentAnyway(int id) { return doc.fEntryFormShown && id == cmd::kDeleteDocument; }

std::vector<std::string> DocumentLines() {
    std::vector<std::string> lines;
    for (int n = 0; n <= doc.wLastLine; ++n) lines.emplace_back(ViewLine(n).text);
    return lines;
}

// Whatever the station adds, stores, leaves, imports or packs, the file stays read-only to it but for the new document:
// what the table greys stays greyed, and does nothing when it is sent all the same.
TEST(Commands, AStationThatMayOnlyAddKeepsTheReadOnlyStatesOfTheModeTable) {
    const Path sample = TempPath("s.kav");
    std::filesystem::copy_file(SourcePath("data/Sample.kav"), sample);
    const Path imported = MakeFile(TempPath("more.txt"), "imported");
    StartProgram(sample);
    Drive("key Ctrl+Q");
    ASSERT_NE(doc.header.reportChain, 0u);
    ASSERT_NE(doc.header.entryFormChain, 0u);
    ReopenSharedWithoutPassword(sample);
    automation::PutOnClipboard("text/plain", "Zed");
    szFindText = "oak";

    const std::pair<const char*, std::string> kStates[] = {
        {"opened", ""},
        {"a new document", "command 4050\ntype twox\nkey Shift+Left\nkey Delete\nexpect document [\"two\"]"},
        {"the new document stored", "key Ctrl+S\nexpect pane 0 \"Document saved\""},
        {"another document and back", "command 2620\ncommand 2610\nexpect document [\"two\"]"},
        {"a new document left", "command 4050\ntype three\ncommand 2630\npress 7\nexpect pane 1 \"Doc 1 of 39\""},
        // What it imports goes in as a new document.
        {"an import", fmt::format("command 1800\nset 1152 {}\npress 1\nexpect dialog \"Import Completed\"\npress 2",
                                  imported.string())},
        {"a pack", "command 1930\nexpect dialog \"Pack a File\"\npress 2"},
        {"the entry form edited", "command 2550\ntype x\ncommand 2550\npress 6\nexpect pane 1 \"Doc 1 of 40\""},
        {"the entry form being edited", "command 2550\ntype y\nexpect pane 0 \"Edit Entry Form of current file\""},
    };
    for (const auto& [state, steps] : kStates) {
        SCOPED_TRACE(state);
        Drive(steps);
        SendMessage(hwndFrame, {.id = WM_INITMENU});
        std::vector<int> greyed;
        for (const ReadOnlyRow& row : kReadOnlyColumn) {
            for (const CommandRange& range : row.commands) {
                for (int id = range.first; id <= range.last; ++id) {
                    const ReadOnlyState expected = doc.fEntryFormEdit ? StateWhileFormIsEdited(id) : row.state;
                    if (expected == ReadOnlyState::kFollows) continue;
                    const bool on =
                        doc.fEntryFormEdit ? expected == ReadOnlyState::kOn : IsOnInReadOnlyFile(expected, id);
                    EXPECT_EQ(IsCommandEnabled(id), on) << id;
                    const bool greyedHere = row.state == ReadOnlyState::kGrey || id == cmd::kAddWithEntryForm;
                    if (!on && greyedHere && !RunsWhenSentAnyway(id)) greyed.push_back(id);
                }
            }
        }

        const std::string bytes = FileBytes(sample);
        const std::vector<std::string> lines = DocumentLines();
        for (const int id : greyed) {
            SCOPED_TRACE(id);
            Drive(fmt::format("post {}\nexpect dialog null\nexpect box null", id));
        }
        Drive("key F2\nkey F4\nkey Ctrl+G\nexpect dialog null");
        EXPECT_EQ(DocumentLines(), lines);
        EXPECT_TRUE(FileBytes(sample) == bytes);
    }
    fMultiUser = false;
}

TEST(Commands, DeletingTheLastDocumentLeavesABlankOne) {
    StartProgram();
    NewFile("a", "only");
    Drive("command 4150\npress 7\nexpect document [\"only\"]\ncommand 4150\npress 6");
    EXPECT_EQ(doc.header.liveDocuments, 1u);
    EXPECT_EQ(doc.header.documentCounter, 0u);
    Drive("type new\nkey Ctrl+S\ncommand 1300\ncommand 1931\ncontains document new\nlacks document only");
}

// Saving an empty document asks as Delete does; one that was never stored is then only dropped.
TEST(Commands, SavingAnEmptyNewDocumentDropsIt) {
    StartProgram();
    NewFile("a", "one");
    Drive("command 4050\ntype two\nkey Ctrl+S\ncommand 4050\nkey Ctrl+S\ncontains box Delete this Document\npress 7");
    Drive("expect document [\"\"]\nkey Ctrl+S\npress 6\nexpect document [\"two\"]\nexpect pane 1 \"Doc 2 of 2\"");
    doc.header.addPosition = header::kAddAtTop;
    Drive("command 4050\nkey Ctrl+S\npress 6\nexpect document [\"two\"]\nexpect pane 1 \"Doc 2 of 2\"");
    EXPECT_EQ(doc.header.liveDocuments, 2u);
    Drive("post 3600\nexpect box \"No matches found\"\npress 1");
}

TEST(Commands, AddPutsTheDocumentWhereTheFileSays) {
    StartProgram();
    NewFile("a", "one");
    const auto add = [](header::AddPosition position, std::string_view text) {
        doc.header.addPosition = position;
        Drive(fmt::format("command 4050\ntype {}\nkey Ctrl+S\ncommand 2630", text));
    };
    add(header::kAddAtEnd, "end");
    add(header::kAddAtTop, "top");
    add(header::kAddAfterCurrent, "second");
    for (const char* text : {"top", "second", "one"}) Drive(fmt::format("expect document [\"{}\"]\nkey F9", text));
    Drive("expect document [\"end\"]\npost 4100\nexpect box \"No Entry Form available\"\npress 1");
}

TEST(Commands, CancellingTheSaveQuestionStopsAMove) {
    StartProgram();
    NewFile("a", "one");
    Drive("command 4050\ntype two\ncommand 2630\npress 2\nexpect document [\"two\"]");
    EXPECT_FALSE(fBusy);
    Drive("command 2630\npress 6\nexpect document [\"one\"]\ncommand 2640\nexpect document [\"two\"]");
}

TEST(Commands, PageBreaksAreRemovedOverASelectionMadeUpwards) {
    StartProgram();
    NewFile("a", "one\\ntwo\\nthree");
    Drive("command 5630\nkey Up\ncommand 5630\nkey Down");
    EXPECT_TRUE(GetLineFlags(1) & GetLineFlags(2) & kHardPageBreak);
    Drive("key Shift+Up\ncommand 5640");
    EXPECT_FALSE((GetLineFlags(1) | GetLineFlags(2)) & kHardPageBreak);
}

TEST(Commands, HelpModeTakesOneCommand) {
    StartProgram();
    NewFile("a", "one");
    SetHelpMode(true);
    Drive("command 4050\nexpect document [\"one\"]\nexpect ticked 8205 false\ncommand 4050\nexpect document [\"\"]");
}

TEST(Commands, ClipboardKeysServeTheCommandLineWhileItHasTheFocus) {
    StartProgram();
    NewFile("a", "one");
    Drive("key Shift+Home\nkey Ctrl+C");
    SetFocus(hwndCommandLine, kCommandLineId);
    Drive("key Ctrl+V\nexpect control 1237 \"one\"");
    EXPECT_FALSE(doc.fDocChanged);
}

TEST(Frame, ExitStopsAtTheDocumentThatIsKept) {
    StartProgram();
    for (const char* name : {"a", "b", "c"}) NewFile(name, name);
    ActivateMdiChild(GetMdiChildren(hwndMDIClient)[1]);
    Drive("type changed\ncommand 1940\npress 2\ncontains title b.kav\ncontains document changed");
    EXPECT_EQ(GetMdiChildren(hwndMDIClient).size(), 2u);
}

TEST(Frame, AutosaveWaitsForItsMinutesAndForAnIdleMoment) {
    StartProgram();
    NewFile("a", "one");
    fAutoSave = true;
    wAutoSaveMin = 2;
    RestartAutosave();
    Drive("type more\ntimer 1");
    EXPECT_TRUE(doc.fDocChanged);
    fLongOperation = true;
    OnFrameTimer(kAutosaveTimer);
    EXPECT_TRUE(doc.fDocChanged);
    fLongOperation = false;
    Drive("timer 1");
    EXPECT_FALSE(doc.fDocChanged);
}

TEST(Recovery, AbandonsOnlyTheCurrentDocument) {
    StartProgram();
    NewFile("kept", "kept");
    Drive("type and edited");
    const Path lost = NewFile("lost", "lost");
    FailInLoop(Unwind::kAbandonDocument);
    Drive("contains title kept.kav\ncontains document edited\nkey Ctrl+S\nexpect pane 0 \"Document saved\"");
    EXPECT_TRUE(File::Open(lost, Access::kReadWrite, Share::kDenyAll));

    const Path untitled = doc.szDocPath;
    doc.fUntitledFile = true;
    FailInLoop(Unwind::kAbandonDocument);
    EXPECT_FALSE(hwndCurDoc);
    EXPECT_FALSE(FileExists(untitled));
    EXPECT_EQ(GetMenu(hwndFrame), hMenuNoDoc);
    FailInLoop(Unwind::kAbandonDocument);
    Drive("command 1931\nexpect document [\"lost\"]");
}

TEST(Recovery, CoversTheFileOnTheCommandLine) {
    StartProgram(MakeFile(TempPath("not one of ours.kav"), "junk"), "contains box Kavrel\npress 1\nexpect title null");
    NewFile("a", "still working");
}

}  // namespace
