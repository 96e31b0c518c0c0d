// What the user gives reaches the file as given, or as the spelling that the file holds for it, or not at all: a box
// refuses a text that the file cannot hold, and a paste or an import that brings one in says so. A "?" that nobody
// typed would pass for the user's own, and a search takes it for any character.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "support/searched_file.h"

namespace {

constexpr char kRefusal[] = "The text has characters that a Kavrel file cannot hold, so no document can contain them.";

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

class GivenText : public SearchedFile {
  protected:
    void SetUp() override {
        MakeFile(table_, "Name,City\nAnn,Rome\n");
        OpenCopy(SourcePath("data/Sample.kav"));
    }

    Path file_ = TempPath("Sample.kav"), table_ = TempPath("table.csv");
};

// A box that takes a text into the file: the steps that open it, the one that takes its text, those that close what
// stays open after a refusal, and those that close what a text that was taken leaves open.
struct Box {
    const char* place;
    const char* open;
    int box;
    const char* caption;
    const char* accept;
    const char* closeRefused;
    const char* closeTaken;
    bool oneCharacter = false;  // the box holds one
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
    {"import document delimiter", "command 1800\npress 1202\npress 110", 112, "Import Options", "press 1",
     "press 2\npress 2", "press 2"},
    {"export document delimiter", "command 1902\npress 1202\npress 110", 112, "Export Options", "press 1",
     "press 2\npress 2", "press 2"},
    {"output separator", "command 5650\npress 812", 816, "Output Separator", "press 1", "press 2", "", true},
    {"import field name", "command 1800\nselect 1136 4\nset 1152 {table}\npress 1\npress 106", 101, "Define Fields",
     "press 1", "press 2\npress 2", "press 2"},
    {"spelling check's Change To", "type zqxwv \ncommand 6753", 107, "Spelling", "press 1", "press 2\npress 1",
     "press 2\npress 1"},
    {"date separator", "command 5800", 107, "Date/Time Formats", "press 1", "press 2", "", true},
};

class GivenBox : public GivenText, public testing::WithParamInterface<Box> {};

// Refused, the text stays in the box for correcting and the file keeps every byte; a text that the file holds, or
// spells, is taken.
TEST_P(GivenBox, RefusesWhatTheFileCannotHold) {
    const Box& box = GetParam();
    const std::string open = fmt::format(fmt::runtime(box.open), fmt::arg("table", table_.string()));
    for (const Entry entry : {Entry::kTyped, Entry::kPasted}) {
        for (const auto& [text, character] : kUnholdable) {
            const char* given = box.oneCharacter ? character : text;
            if (!given) continue;
            SCOPED_TRACE(fmt::format("{}, {}", given, entry == Entry::kTyped ? "typed" : "pasted"));
            const std::string before = FileBytes(file_);
            Drive(
                fmt::format("{}\n{}\n{}\nexpect box \"{}\"\npress 1\nexpect dialog \"{}\"\nexpect focus {}\n"
                            "expect control {} \"{}\"\n{}",
                            open, Fill(box.box, given, entry), box.accept, kRefusal, box.caption, box.box, box.box,
                            given, box.closeRefused));
            EXPECT_TRUE(FileBytes(file_) == before);
        }
        const char* held = box.oneCharacter ? "é" : entry == Entry::kTyped ? "Café" : "a→b";
        SCOPED_TRACE(held);
        Drive(fmt::format("{}\n{}\n{}\nlacks box cannot hold\n{}", open, Fill(box.box, held, entry), box.accept,
                          box.closeTaken));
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

TEST_F(GivenWhole, AnImportSaysHowManyCameInAsQuestionMarksAndWhere) {
    constexpr char kText[] = "one\n\ntwo A中文\n\nthree\n\nΩμ 😀 a→b Café";
    const Texts kTextStored = {"one", "two A??", "three", "?µ ? a->b Café"};
    constexpr char kBlankLineApart[] = "press 1202\npress 107\npress 1";
    const struct {
        int format;  // its row in the list of types
        const char *name, *given;
        const char* choose;  // the steps that set the import up
        Texts stored;
        size_t unheld;
        int documents, first;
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
    };
    for (const auto& [format, name, given, choose, stored, unheld, documents, first] : imports) {
        SCOPED_TRACE(name);
        Drive(fmt::format("command 1100\nset 1152 into_{}\npress 1", name));
        const Path path = MakeFile(TempPath(name), given);
        const char* fields = format == 4 ? "press 106\nset 101 N\npress 1\npress 1" : "";
        Drive(
            fmt::format("command 1800\nselect 1136 {}\n{}\nset 1152 {}\npress 1\n{}\nexpect box \"{}\"\npress 1\n"
                        "expect dialog \"Import Completed\"\npress 2",
                        format, choose, path.string(), fields, Imported(unheld, documents, first)));
        Texts shown = Stored();
        for (std::string& text : shown) text = ToUtf8(text);
        EXPECT_EQ(shown, stored);
    }
}
