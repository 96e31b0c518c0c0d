/*
 * Runs whole searches against a file of documents: a request goes in with a script of button
 * presses, typing and expectations, and the result is read back from the open document, the stored
 * texts or the order of the matches. The open document, the request and its flags, and the bar are
 * globals, so each step builds on what the one before it left. The prompt test at the end opens no
 * file and has a scripted user answer while rows are joined.
 */
#include <fmt/format.h>

#include "base/scoped.h"
#include "platform/profile.h"
#include "search/engine/command_line.h"
#include "search/engine/request.h"
#include "search/engine/retrieve_bar.h"
#include "search/engine/scan.h"
#include "search/engine/search_run.h"
#include "search/sort/document_sorter.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"
#include "support/searched_file.h"

namespace {

using SearchRun = SearchedFile;

Texts Numbered(int count) {
    Texts texts;
    for (int n = 1; n <= count; ++n) texts.push_back(fmt::format("doc{0} item\nN[ {0} ]", n));
    return texts;
}

TEST_F(SearchRun, HighlightsHitsAndStepsBothWays) {
    Open({"one", "a cat   and a cat|the big\n  cat", "two", "cat"});
    Search("cat", "expect pane 0 \"3 hit(s) in this document\"");
    EXPECT_EQ(doc.rgHitHighlights, (std::vector<HitHighlight>{{0, 2, 3}, {0, 14, 3}, {2, 2, 3}}));
    EXPECT_EQ(doc.nCaretCol, 2);
    EXPECT_EQ(doc.lDocNumber, 2u);

    Drive("press 200\npress 200\nexpect pane 0 \"End of Search\"\nexpect document [\"cat\"]");
    EXPECT_EQ(doc.lDocNumber, 4u);
    Drive("press 300\nexpect pane 0 \"3 hit(s) in this document\"\npress 300\ncontains document big");
    Drive("press 200\nexpect document [\"cat\"]\npress 2");
    EXPECT_FALSE(hwndRetrieveBar);

    // "the" stays unmarked because its {AND} branch fails, while the phrase matches across the
    // line break and is marked word by word.
    Search("the {AND} nothing {OR} [big cat]");
    EXPECT_EQ(doc.rgHitHighlights, (std::vector<HitHighlight>{{1, 4, 3}, {2, 2, 3}}));
}

TEST_F(SearchRun, AFailedSearchLeavesTheDocumentWhereItWas) {
    Open({"one", "two|more", "three"});
    Search("two", "press 2");
    // The typed letter shows where the caret is after the failure: before "two" in document 2.
    Search("four", "press 1\ntype x\nkey Ctrl+S");
    EXPECT_EQ(Stored(), (Texts{"one", "xtwo\nmore", "three"}));
}

TEST_F(SearchRun, GoingBackRepeatsNoChangeAndFollowsEditedDocuments) {
    Open({"a 1", "a 2", "a 3"});
    // The assignment runs as a document is first reached, so stepping back to document 1 must show
    // "a a 1" without adding another "a", and later the text as edited.
    Search("a -> [a a]", "press 200\npress 300\nclick 30 35\nkey End\ntype  grows\nkey Ctrl+S\npress 200\npress 300");
    EXPECT_EQ(Shown(), "a a 1 grows");
    Drive("press 200\npress 200");
    EXPECT_EQ(Stored(), (Texts{"a a 1 grows", "a a 2", "a a 3"}));
}

TEST_F(SearchRun, PrevReachesFortyBack) {
    Open(Numbered(45));
    Search("item");
    for (int i = 0; i < 44; ++i) Drive("press 200");
    for (int i = 0; i < 44; ++i) Drive("press 300");
    // After 44 steps forward to document 45, only 40 of the 44 steps back take effect: 45 - 40 =
    // 5.
    EXPECT_EQ(doc.lDocNumber, 5u);
}

TEST_F(SearchRun, SelectedTextIsOnlyEverSearchedFor) {
    Open({"a -> b * {DELETE} {NOP} x[", "a"});
    pRequestText = "a -> b * {DELETE} {NOP} x[";
    fLiteralRequest = true;
    RunSearchRequest();
    EXPECT_TRUE(hwndRetrieveBar);
    EXPECT_EQ(Stored(), (Texts{"a -> b * {DELETE} {NOP} x[", "a"}));
    // The literal flag lasts for one search; taken as text, this request would match neither
    // document.
    EXPECT_EQ(Matches("nothing {OR} a"), "a a");
}

TEST_F(SearchRun, OffersDuplicatesForDeletion) {
    Open({"p K[b]", "q K[a]", "r K[c]", "s K[b]", "t K[c]", "u K[d]", "v K[c]"});
    fDupDelivery = true;
    // Only shared keys are delivered, by key and then by file order: b gives p and s, c gives r, t
    // and v.
    EXPECT_EQ(Matches("{SORT K[}"), "p s r t v");
    EXPECT_FALSE(fDupDelivery);

    fDupDelivery = true;
    // Deletes s, the second match, so going back from r skips it and reaches p.
    Search("{SORT K[}", "press 200\npress 1432\npress 6\nexpect document [\"r K[c]\"]\npress 300\ncontains document p");
    EXPECT_EQ(Stored().size(), 6u);
}

TEST_F(SearchRun, LongOutputGoesOnInFurtherDocumentsAndCountsAreWide) {
    Open(Numbered(70'000));
    // 70,000 is beyond 16 bits, where the count would wrap to 4,464.
    EXPECT_EQ(Results("{OCCURS item}"), "\"item\" occurs 70,000 times\n");
    Search("N[ <= 25000 N[", "expect title \"Kavrel2\"");
    const Texts parts = Stored();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_THAT(Shown(), testing::StartsWith("1\n2\n"));
    EXPECT_THAT(parts[1], testing::StartsWith("10002"));
    EXPECT_THAT(parts[2], testing::ContainsRegex("\n25000 *$"));
}

// The cancel lands at the scan's first pump, a few documents in.
TEST_F(SearchRun, CancelEndsItQuietly) {
    Open(Numbered(40));
    for (const char* request : {"nothing", "{TALLY}", "{SORT N[}"}) {
        Drive(fmt::format("search {}\nduring press 2\nexpect box null\ncontains document doc1 ", request));
        EXPECT_FALSE(hwndRetrieveBar) << request;
    }
}

TEST_F(SearchRun, ASortWithoutRoomSaysSo) {
    Open(Numbered(50));
    // With so little memory the sort has to use the disk, which works for the first search and is
    // full for the second.
    const ScopedValue limit(sortMemoryLimit, 200);
    Search("{SORT :DR3 N[}", "contains document doc50\npress 2\nfault full 2");
    Search("{SORT N[}", "expect box \"Insufficient space on sort work disk: SORT N[}\"\npress 1\nexpect box null");
}

TEST_F(SearchRun, AnEmptyFileHasNoMatches) {
    Open({});
    Search("*", "expect box \"No matches found\"\npress 1");
}

// Earlier versions stored an empty line amid the others as a record without text, which is searched as it is shown.
TEST_F(SearchRun, FindsTextBehindARecordOfOneEmptyLine) {
    Open({"first||found", "second||"});
    EXPECT_EQ(Matches("found"), "first");
    EXPECT_EQ(Shown(), "first\n\nfound");
}

TEST_F(SearchRun, TheCommandLineKeepsTwentyRequests) {
    Open({"a"});
    Drive("press 1\ncontains box Enter the word\npress 1");
    for (int n = 1; n <= 21; ++n) Search(fmt::format("a {{OR}} {}", n));
    Search("a {OR} 5");
    SendMessage(hwndCommandLine, {.id = WM_CLOSE});
    const auto kept = [](const char* key) { return GetProfileString(kLocalIniFile, "Commandline Search List", key); };
    // The newest request comes first and the 21st pushes out "a {OR} 1"; repeating number 5
    // neither adds an entry nor moves it to the front.
    EXPECT_EQ(kept("0"), "a {OR} 21");
    EXPECT_EQ(kept("19"), "a {OR} 2");
    EXPECT_EQ(kept("20"), "");
}

TEST(Prompts, AreAnsweredAsPhrasesExceptForDates) {
    const ScriptedUser user(
        "expect control 102 \"Town\"\nset 101 New York\npress 1\n"
        "expect control 101 \"1 May\"\npress 1\n"
        "set 101 other\npress 2");
    // A typed answer becomes a bracketed phrase, the accepted date stays bare after its
    // comparison, and cancelling takes the default after "]".
    EXPECT_EQ(JoinRequestRows({"\"\"Town\" x", "{CAL} D[ > \"\"From]1 May\"", "''Who][A B]'"}),
              "[New York] x\x1C{CAL} D[ > 1 May\x1C[A B]");
}

}  // namespace
