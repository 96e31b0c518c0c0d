#include <fmt/format.h>

#include "base/charset.h"
#include "base/scoped.h"
#include "base/utf8.h"
#include "platform/file.h"
#include "report/design/report_document.h"
#include "shell/command_states.h"
#include "shell/settings.h"
#include "shell/strings.h"
#include "store/lines/document_state.h"
#include "store/lines/record_text.h"
#include "support/searched_file.h"

namespace {

// The characters that the request language gives a meaning to.
constexpr std::string_view kRequestSigns = "{}[]*?:<=>+-/\\\"'";

// The signs that users paste most: arrows, comparisons, the asterisk operator and the minus sign.
constexpr std::string_view kCommonSigns[] = {"→", "←", "≥", "≤", "≠", "∗", "−"};

// A box is filled as an input method or a paste fills it, since typed keys outside the set are refused one by one.
enum class Entry { kEntered, kPasted };

class TypedText : public SearchedFile {
  protected:
    void SetUp() override { Open({"C[ Paris", "C[ Oslo", "co-operate"}); }

    // Steps that put `text` into the box, with the focus left there.
    static std::string Fill(int box, std::string_view text, Entry entry) {
        if (entry == Entry::kEntered) return fmt::format("set {} {}", box, text);
        const Path pasted = TempPath("pasted.txt");
        EXPECT_TRUE(WriteWholeFile(pasted, text));
        return fmt::format("clipboard text/plain {}\nset {}\nkey Ctrl+V", pasted.string(), box);
    }

    // The steps end with the button that takes the text, and `close` closes what is left open: the refusal must come,
    // and nothing may change, in the file (every byte of it) or in the document on screen.
    static void ExpectRefused(std::string_view steps, std::string_view close) {
        SCOPED_TRACE(steps);
        const std::string before = FileBytes(doc.szDocPath), shown = Shown();
        Drive(fmt::format("{}\nexpect box \"{}\"\npress 1\n{}", steps, strings::kUnwritableText, close));
        EXPECT_EQ(FileBytes(doc.szDocPath), before);
        EXPECT_EQ(Shown(), shown);
    }
};

// Every character that the file spells with a sign of the request language.
std::vector<std::string> SpelledSigns() {
    std::vector<std::string> signs;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c < 0xE000) || FromUnicode(c)) continue;
        const std::string spelling = Transliterate(c);
        if (spelling == "?" || spelling.find_first_of(kRequestSigns) == spelling.npos) continue;
        AppendUtf8(signs.emplace_back(), c);
    }
    return signs;
}

// "→" is spelled "->": pasted into "Paris → Rome", it rewrote the first document to "C[ Rome" as the search ran.
TEST_F(TypedText, ASpelledSignNeverBecomesRequestSyntax) {
    const std::vector<std::string> signs = SpelledSigns();
    ASSERT_GT(signs.size(), std::size(kCommonSigns));
    for (const std::string& sign : signs) ExpectRefused(fmt::format("search Paris {} Rome", sign), "");

    // At the edge of a word or inside braces, the spelling would be a wildcard, an operator or a keyword's option.
    for (const std::string_view sign : kCommonSigns) {
        for (const char* shape : {"Paris {}", "{{NOP}} Paris {} Rome", "{}Oslo", "Oslo{}", "{{NOP {}}} Oslo",
                                  "C[ {} Paris", "Paris {}Rome"}) {
            ExpectRefused(fmt::format("search {}", fmt::format(fmt::runtime(shape), sign)), "");
        }
        ExpectRefused(fmt::format("{}\nkey Enter", Fill(1237, fmt::format("Paris {} Rome", sign), Entry::kPasted)), "");
    }

    // Every box of the search dialogs reads its text as the command line does, whether entered or pasted.
    const struct {
        int box;
        const char *open, *text, *accept, *close;
    } boxes[]{
        {301, "command 3050", "Paris → Rome", "press 1", "press 2"},                      // Boolean Search
        {401, "command 3250", "Paris → Rome", "press 1", "press 2"},                      // Count Word
        {363, "command 3100", "Paris → Rome", "press 1", "press 2"},                      // Show
        {451, "command 3080", "Paris → Rome", "set 452 C[\npress 1", "press 2"},          // Search in Field, word
        {452, "command 3080\nset 451 Paris", "≥C[", "press 1", "press 2"},                // and its field
        {385, "command 3150", "Paris → Rome", "set 386 Oslo\npress 1", "press 2"},        // Proximity, first word
        {386, "command 3150\nset 385 Oslo", "Paris ∗", "press 1", "press 2"},             // and the second
        {425, "command 3350", "Paris →", "set 426 Rome\npress 1", "press 2"},             // Global Replace, find
        {426, "command 3350\nset 425 Paris", "∗Rome∗", "press 427", "press 2"},           // and replace
        {500, "command 3075", "→C[", "press 1", "press 2"},                               // Output Field
        {401, "command 3240", "−C[", "press 1", "press 2"},                               // Total Field
        {343, "command 3205\nset 316 C[", "≤C[", "press 1", "press 2"},                   // Date Comparison
        {301, "command 3325\npress 432", "Paris → Rome", "press 1", "press 2\npress 2"},  // Word, in the builder
    };
    for (const auto& [box, open, text, accept, close] : boxes) {
        for (const Entry entry : {Entry::kEntered, Entry::kPasted})
            ExpectRefused(fmt::format("{}\n{}\n{}", open, Fill(box, text, entry), accept), close);
    }

    // A prompt's answer; Cancel then searches the default.
    doc.rgRequestRows = {R"(""Which city]Oslo")"};
    for (const Entry entry : {Entry::kEntered, Entry::kPasted}) {
        const std::string before = FileBytes(doc.szDocPath);
        Drive(fmt::format("command 3325\npress 1\n{}\npress 1\nexpect box \"{}\"\npress 1\npress 2",
                          Fill(101, "Paris → Rome", entry), strings::kUnwritableText));
        EXPECT_EQ(FileBytes(doc.szDocPath), before);
        EXPECT_EQ(Shown(), "C[ Oslo");
        Drive("press 2");
    }

    // A prompt's wording and default stand between double quotes: a spelled one closed the prompt, and the wording
    // "City″ Paris → Rome" rewrote "C[ Paris" when the report ran. Prompts are made for a report's selection.
    SaveReportLayout({"R", {{TextToRecordText("C[")}}, "{CAP VAL ALL SKI 0 FIE [", {}}, 0);
    UpdateCommandStates();
    for (const auto& [box, text] : {std::pair{461, "City″ Paris → Rome"}, {462, "Oslo″s"}}) {
        for (const Entry entry : {Entry::kEntered, Entry::kPasted}) {
            ExpectRefused(fmt::format("command 7200\nset 430 R\npress 452\npress 442\nset 461 City\n{}\npress 1",
                                      Fill(box, text, entry)),
                          "press 2\npress 2\npress 2");
        }
    }
}

// Inside a word a spelled sign is plain text, searched as the file stores it; a find takes every sign as text.
TEST_F(TypedText, ASpelledSignInsideAWordIsSearchedAsStored) {
    EXPECT_EQ(Matches("co‐operate"), "co-operate");
    EXPECT_EQ(Matches("co‑operate"), "co-operate");
    Drive("command 2640\ncommand 2400\nset 1152 co−op\npress 1\nexpect box null\npress 2");
}

// Show searches the first 29 characters of its word. Cut by the bytes that its spellings are stored as, "oﬃ…∗x" was
// the prefix search "offi…*" behind the check; and an arrow left at the cut ends the word, to be refused.
TEST_F(TypedText, AWordIsCutByItsCharactersAndCheckedAsCut) {
    const ScopedValue shown(fRequestDialog, true);
    Drive(
        "command 3100\nset 363 oﬃﬃﬃﬃﬃﬃﬃﬃﬃ∗x\npress 1\n"
        "expect box \"{ALL} {IMA} {SHOW :1WA offiffiffiffiffiffiffiffiffi*x}\"\npress 1\npress 1");
    ExpectRefused("command 3100\nset 363 abcdefghijklmnopqrstuvwxyzab→x\npress 1", "press 2");
}

// A replacement with characters that the file cannot hold was written as "?", from a pasted text, into every
// document that it reached. Each box that a replacement is typed into refuses it before anything changes.
TEST_F(TypedText, AReplacementThatTheFileCannotHoldChangesNothing) {
    const struct {
        int box;
        const char *open, *accept, *close;
    } boxes[]{
        {1153, "command 2450\nset 1152 Paris", "press 1024", "press 2"},  // Edit > Replace: Replace
        {1153, "command 2450\nset 1152 Paris", "press 1025", "press 2"},  // and Replace All
        {426, "command 3350\nset 425 Paris", "press 1", "press 2"},       // Global Replace
        {426, "command 3350\nset 425 Paris", "press 427", "press 2"},     // and its Replace All
    };
    for (const char* text : {"中文", "Ωμέγα", "😀"}) {
        for (const Entry entry : {Entry::kEntered, Entry::kPasted}) {
            for (const auto& [box, open, accept, close] : boxes)
                ExpectRefused(fmt::format("{}\n{}\n{}", open, Fill(box, text, entry), accept), close);
            // The right side of an assignment.
            ExpectRefused(fmt::format("{}\nkey Enter", Fill(1237, fmt::format("{{NOP}} Paris -> {}", text), entry)),
                          "");
        }
    }

    // Typed, such characters are refused one by one and never reach the box.
    for (const auto& [box, open, accept, close] : boxes)
        Drive(fmt::format("{}\nset {} a\ntype 中文\nexpect control {} \"a\"\n{}", open, box, box, close));
    Drive("set 1237 a\ntype 中文\nexpect control 1237 \"a\"");

    // The spelling check's Change To, for a word typed in the document and not stored.
    Drive("click 100 100\nkey Ctrl+End\ntype  documnet\nexpect document [\"C[ Paris documnet\"]");
    for (const Entry entry : {Entry::kEntered, Entry::kPasted}) {
        ExpectRefused(fmt::format("key F7\nexpect control 106 \"documnet\"\n{}\npress 1", Fill(107, "中文", entry)),
                      "press 2\npress 1");
    }
}

}  // namespace
