// What the user gives reaches the file as given, or as the spelling that the file holds for it, or not at all: a box
// refuses a text that the file cannot hold, and a paste or an import that brings one in says so. A "?" that nobody
// typed would pass for the user's own, and a search takes it for any character.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/mdi.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "support/searched_file.h"

namespace {

constexpr char kRefusal[] =
    "The text has characters that a Kavrel file cannot keep as they are, such as Chinese letters or emoji. Change them "
    "or leave them out.";

// Chinese, Greek and an emoji, which the file can neither hold nor spell, and a character of each for a box that holds
// one; an emoji is two characters to such a box.
constexpr struct { const char *text, *character; } kUnholdable[] = {{"J中文", "中"}, {"Ωμέγ", "Ω"}, {"😀", nullptr}};

// A box is filled as an input method or a paste fills it, since typed keys outside the set are refused one by one.
enum class Entry { kTyped, kPasted };

std::string Fill(int box, std::string_view text, Entry entry) {
    if (entry == Entry::kTyped) return fmt::format("set {} {}", box, text);
    const Path pasted = TempPath("pasted.txt");
    EXPECT_TRUE(WriteWholeFile(pasted, text));
    return fmt::format("clipboard text/plain {}\nset {}\nkey Ctrl+V", pasted.string(), box);
}

// The program starts once in a process, so a test that follows another in the same process finds it running with that
// test's windows open and its files in the home: their changes are dropped, as by a "No" to saving them, and the home
// is left as the first test found it, but for the settings, before the test opens its own copy of the sample.
void ForgetEarlierTest() {
    for (size_t open = GetMdiChildren(hwndMDIClient).size(); open > 0; --open) {
        doc.fDocChanged = false;
        Drive(fmt::format("post {}", cmd::kClose));
    }
    ASSERT_THAT(GetMdiChildren(hwndMDIClient), testing::IsEmpty());
    for (const auto& entry : std::filesystem::directory_iterator(TempPath("")))
        if (!entry.path().filename().string().starts_with('.')) std::filesystem::remove_all(entry.path());
}

class GivenText : public SearchedFile {
  protected:
    void SetUp() override {
        const bool running = IsWindow(hwndFrame);
        if (running) ForgetEarlierTest();
        MakeFile(table_, "Name,City\nAnn,Rome\n");
        if (!running) return OpenCopy(SourcePath("data/Sample.kav"));
        MakeFile(file_, FileBytes(SourcePath("data/Sample.kav")));
        Drive(fmt::format("command 1200\nset 1152 {}\npress 1", file_.string()));
    }

    Path file_ = TempPath("Sample.kav"), table_ = TempPath("table.csv");
};

// A box that takes a text into the file or the settings: the steps that open it, the one that takes its text, those
// that close what stays open after a refusal, and those that close what a text that was taken leaves open. In the
// steps, {given} stands for the text given to the box.
struct Box {
    const char* place;
    const char* open;
    int box;
    const char* caption;
    const char* accept;
    const char* closeRefused;
    const char* closeTaken;
    bool oneCharacter = false;  // the box holds one
    bool settingsKept = true;   // false where the opening steps change a setting of their own
};

void PrintTo(const Box& box, std::ostream* out) { *out << box.place; }

constexpr char kDesign[] = "command 7050\npress 102\n";
constexpr char kEndDesign[] = "command 7598\npress 2";

const Box kBoxes[] = {
    {"page header", "command 1600\npress 119", 106, "Header", "press 1", "press 2\npress 2", "press 2"},
    {"page footer", "command 1600\npress 129", 106, "Footer", "press 1", "press 2\npress 2", "press 2"},
    {"bookmark name", "command 4201", 101, "Set Bookmark", "press 1", "press 2", "command 1400"},
    {"report name", "command 7050", 430, "New Report", "press 102", "press 2", kEndDesign},
    {"report Place Text", "command 7050\npress 102\ncommand 7560", 550, "Place Text", "press 1",
     "press 2\ncommand 7598\npress 2", "key Ctrl+Enter\ncommand 7598\npress 7\npress 2"},
    {"report Group Footer", "command 7050\npress 102\ncommand 7530", 300, "Group Footer", "press 1",
     "press 2\ncommand 7598\npress 2", "key Ctrl+Enter\ncommand 7598\npress 7\npress 2"},
    {"currency symbol", "command 6800\npress 220", 275, "Currency Format", "press 1", "press 2\npress 2", "press 2"},
    {"import document delimiter", "command 1800\nselect 1136 0\npress 1202\npress 110", 112, "Import Options",
     "press 1", "press 2\npress 2", "press 2"},
    {"export document delimiter", "command 1902\npress 1202\npress 110", 112, "Export Options", "press 1",
     "press 2\npress 2", "press 2"},
    {"output separator", "command 5650\npress 812", 816, "Output Separator", "press 1", "press 2", "", true},
    {"import field name", "command 1800\nselect 1136 4\nset 1152 {table}\npress 1\npress 106", 101, "Define Fields",
     "press 1", "press 2\npress 2", "press 2", false, false},  // the folder of the file to import is remembered
    {"spelling check's Change To", "type zqxwv \ncommand 6753", 107, "Spelling", "press 1", "press 2\npress 1",
     "press 2\npress 1"},
    {"date separator", "command 5800", 107, "Date/Time Formats", "press 1", "press 2", "", true},
    {"file's field character", "command 6500", 102, "File Preferences", "press 1", "press 2", "", true},
    {"report field character", "command 7050\npress 102\ncommand 7595", 300, "Report Settings", "press 1",
     "press 2\ncommand 7598\npress 2", kEndDesign, true},
    {"sort sequence", "command 6800\npress 134\npress 103", 101, "Sort Table", "press 1", "press 2\npress 2",
     "press 2"},
    {"thousands separator", "command 6800\npress 216", 260, "Number Format", "press 1", "press 2\npress 2", "press 2",
     true},
    {"decimal separator", "command 6800\npress 216", 261, "Number Format", "press 1", "press 2\npress 2", "press 2",
     true},
    {"proximity word", "command 3150\nset 385 Ann", 386, "Proximity Search", "press 1", "press 2", "press 1"},
    // Enter leads from the new password to its retyping; a password that was taken is removed again, with the same.
    {"new password", "command 5750\npress 110", 102, "Set Password", "key Enter\nset 103 {given}\nkey Enter",
     "press 2\npress 2", "press 104\npress 110\nset 102 {given}\nkey Enter\npress 2"},
    {"dialling prefix", "key Ctrl+Home\nkey Shift+Right\ncommand 3355\npress 115", 109, "Setup Phone Dialer",
     "press 111", "press 2\npress 2", "press 2\npress 2"},
};

class GivenBox : public GivenText, public testing::WithParamInterface<Box> {};

// Refused, the text stays in the box for correcting and the file keeps every byte; a text that the file holds, or
// spells, is taken.
TEST_P(GivenBox, RefusesWhatTheFileCannotHold) {
    const Box& box = GetParam();
    const auto steps = [&](const char* steps, std::string_view given) {
        return fmt::format(fmt::runtime(steps), fmt::arg("table", table_.string()), fmt::arg("given", given));
    };
    const std::string open = steps(box.open, "");
    for (const Entry entry : {Entry::kTyped, Entry::kPasted}) {
        for (const auto& [text, character] : kUnholdable) {
            const char* given = box.oneCharacter ? character : text;
            if (!given) continue;
            SCOPED_TRACE(fmt::format("{}, {}", given, entry == Entry::kTyped ? "typed" : "pasted"));
            const std::string before = FileBytes(file_), settingsBefore = FileBytes(szIniPath);
            Drive(
                fmt::format("{}\n{}\n{}\nexpect box \"{}\"\npress 1\nexpect dialog \"{}\"\nexpect focus {}\n"
                            "expect control {} \"{}\"\n{}",
                            open, Fill(box.box, given, entry), steps(box.accept, given), kRefusal, box.caption, box.box,
                            box.box, given, steps(box.closeRefused, given)));
            EXPECT_TRUE(FileBytes(file_) == before);
            if (box.settingsKept) {
                EXPECT_EQ(FileBytes(szIniPath), settingsBefore);
            }
        }
        const char* held = box.oneCharacter ? "é" : entry == Entry::kTyped ? "Café" : "a→b";
        SCOPED_TRACE(held);
        Drive(fmt::format("{}\n{}\n{}\nlacks box cannot keep\n{}", open, Fill(box.box, held, entry),
                          steps(box.accept, held), steps(box.closeTaken, held)));
    }
}

INSTANTIATE_TEST_SUITE_P(All, GivenBox, testing::ValuesIn(kBoxes), [](const auto& info) {
    std::string name = info.param.place;
    std::erase_if(name, [](char c) { return !IsAsciiLetter(c); });
    return name;
});

}  // namespace

// Text that comes in whole goes on with "?" for each character that the file can neither hold nor spell, and then
// says how many there were and, of an import, in which documents. Spelled signs and held letters need no word.
class GivenWhole : public GivenText {
  protected:
    void SetUp() override {
        GivenText::SetUp();
        Drive("command 1100\nset 1152 fresh\npress 1");
    }

    static std::string Pasted(size_t count) {
        if (count == 1) return "1 character of the text has no place in a Kavrel file, and was pasted as \\\"?\\\".";
        return fmt::format("{} characters of the text have no place in a Kavrel file, and were pasted as \\\"?\\\".",
                           count);
    }
    static std::string Imported(size_t count, int documents, int first) {
        const std::string start =
            count == 1 ? "1 character of the text has no place in a Kavrel file, and was imported as \\\"?\\\":"
                       : fmt::format(
                             "{} characters of the text have no place in a Kavrel file, and were imported as "
                             "\\\"?\\\":",
                             count);
        if (documents == 1) return fmt::format("{} in document {} of those imported.", start, first);
        return fmt::format("{} in {} documents, the first of them document {} of those imported.", start, documents,
                           first);
    }
};

TEST_F(GivenWhole, APasteSaysHowManyCameInAsQuestionMarks) {
    const struct {
        const char *mime, *given, *stored;
        size_t unheld;
    } pastes[] = {
        {"text/plain", "A中文 Ωμ 😀 a→b Café e\u0301", "A?? ?µ ? a->b Café é", 4},
        {"text/rtf", R"({\rtf1 A\u20013?\u25991? \u937?\u956? \u-10179?\u-8704? a\u8594?b Caf\'e9 e\u769?})",
         "A?? ?µ ? a->b Café é", 4},
        {"text/plain", "Café a→b", "Café a->b", 0},
        {"text/plain", "Café 中", "Café ?", 1},
        {"text/rtf", R"({\rtf1 Caf\u233? a\u8594?b})", "Café a->b", 0},
    };
    for (const auto& [mime, given, stored, unheld] : pastes) {
        SCOPED_TRACE(given);
        const Path clipboard = MakeFile(TempPath("clip"), given);
        const std::string said = unheld ? fmt::format("expect box \"{}\"\npress 1", Pasted(unheld)) : "expect box null";
        Drive(fmt::format("command 1400\ncommand 4050\nclipboard {} {}\nkey Ctrl+V\n{}\nexpect document [\"{}\"]", mime,
                          clipboard.string(), said, stored));
    }
}

// Documents enough for two of the batches that a text import writes, with a character that the file cannot hold in the
// first and in the last; and each as the file keeps it.
std::pair<std::string, Texts> ManyDocuments() {
    constexpr int kDocuments = 600, kLines = 16;
    std::string text;
    Texts stored;
    for (int document = 0; document < kDocuments; ++document) {
        const bool unheld = document == 0 || document == kDocuments - 1;
        std::string lines = fmt::format("Document {}{}", document, unheld ? " ?" : "");
        for (int line = 0; line < kLines; ++line)
            lines += fmt::format("\nline {} of {} and some more words", line, document);
        text += (document ? "\n\n" : "") + ReplaceAll(lines, " ?", " 中");
        stored.push_back(lines);
    }
    return {text, stored};
}

TEST_F(GivenWhole, AnImportSaysHowManyCameInAsQuestionMarksAndWhere) {
    constexpr char kText[] = "one\n\ntwo A中文\n\nthree\n\nΩμ 😀 a→b Café";
    const Texts kTextStored = {"one", "two A??", "three", "?µ ? a->b Café"};
    constexpr char kBlankLineApart[] = "press 1202\npress 107\npress 1";
    static constexpr char kCompleted[] = "expect dialog \"Import Completed\"\npress 2";
    const auto [many, manyStored] = ManyDocuments();
    const struct {
        int format;  // its row in the list of types
        const char* name;
        std::string given;
        const char* choose;  // the steps that set the import up
        Texts stored;        // of those, the first documents for an import that fails
        size_t unheld;
        int documents, first;
        const char* fault = "";    // before the import begins
        const char* failure = "";  // the boxes that it shows before its word of the "?"
        const char* end = kCompleted;
    } imports[] = {
        {0, "a.txt", kText, kBlankLineApart, kTextStored, 4, 2, 2},
        {1, "b.txt", kText, kBlankLineApart, kTextStored, 4, 2, 2},
        {8,
         "c.rtf",
         R"({\rtf1 one\par\par two A\u20013?\u25991?\par\par \u937?\u956? a\u8594?b Caf\'e9\par})",
         kBlankLineApart,
         {"one", "two A??", "?µ a->b Café"},
         3,
         2,
         2},
        // Only the first column is imported: what the second holds is not stored, and is not told of.
        {4, "d.csv", "Ann,Rome\nBo中,Os😀lo\nCy,Gr中az\n", "", {"N[ Ann ]", "N[ Bo? ]", "N[ Cy ]"}, 1, 1, 2},
        {4, "e.csv", "Ann,Rome\nBo中中,Oslo\n", "", {"N[ Ann ]", "N[ Bo?? ]"}, 2, 1, 2},
        // The second batch fails to be written: the first stays in the file, and its "?" is told of after the error,
        // which closes the file's window.
        {0, "f.txt", many, kBlankLineApart, manyStored, 1, 1, 1, "fault once 6",
         "expect box \"Hard drive error - suggest one retry\"\npress 2\nexpect box \"Write error on {into}\"\npress 1",
         "lacks title into_f.txt"},
    };
    for (const auto& [format, name, given, choose, stored, unheld, documents, first, fault, failure, end] : imports) {
        SCOPED_TRACE(name);
        const Path into = TempPath(fmt::format("into_{}.kav", name));
        Drive(fmt::format("command 1100\nset 1152 {}\npress 1", into.string()));
        const Path path = MakeFile(TempPath(name), given);
        const char* fields = format == 4 ? "press 106\nset 101 N\npress 1\npress 1" : "";
        Drive(
            fmt::format("command 1800\nselect 1136 {}\n{}\nset 1152 {}\n{}\npress 1\n{}\n{}\nexpect box \"{}\"\n"
                        "press 1\n{}",
                        format, choose, path.string(), fault, fields,
                        fmt::format(fmt::runtime(failure), fmt::arg("into", into.string())),
                        Imported(unheld, documents, first), end));
        if (*failure) Drive(fmt::format("command 1200\nset 1152 {}\npress 1", into.string()));
        Texts shown = Stored(), kept = stored;
        for (std::string& text : shown) text = ToUtf8(text);
        if (*failure) {
            EXPECT_THAT(shown.size(), testing::AllOf(testing::Gt(1U), testing::Lt(stored.size())));
            kept.resize(std::min(shown.size(), stored.size()));
        }
        EXPECT_EQ(shown, kept);
    }
}
