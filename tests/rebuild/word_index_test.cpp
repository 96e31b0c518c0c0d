#include "store/index/word_index.h"

#include <numeric>

#include "base/charset.h"
#include "rebuild_fixture.h"
#include "search/engine/request.h"
#include "search/engine/scan.h"
#include "store/file/security.h"
#include "store/index/btree.h"
#include "store/index/buckets.h"

using testing::Optional;
using testing::SizeIs;

namespace {

class WordIndex : public RebuildTest {
  protected:
    // The address and the number of each match.
    static std::vector<std::pair<FileAddress, uint32_t>> Search(const std::string& request, bool indexed) {
        const ScopedValue setting(fIndexSet, indexed);
        std::vector<std::pair<FileAddress, uint32_t>> matches;
        pRequestText = request;
        if (PrepareRequest() && StartDocumentScan())
            while (NextMatchingDocument() != ScanAnswer::kEnd) matches.push_back({doc.lDocStartAddr, doc.lDocNumber});
        CloseWorkFiles();
        return matches;
    }

    const Path tree = TempPath("documents.idx"), data = TempPath("documents.dta");
};

TEST(BTree, FindsEveryKeyThroughSeveralLevels) {
    const auto key = [](uint32_t n) { return std::to_string(n * 7919 % 10007) + std::string(n % 95, 'k'); };
    BTreeBuilder builder;
    for (uint32_t n = 0; n < 3000; ++n) ASSERT_EQ(builder.BTreeInsertOrFind(key(n), n), n);
    for (uint32_t n = 0; n < 3000; ++n) ASSERT_EQ(builder.BTreeInsertOrFind(key(n), 0), n);
    const std::string image = builder.Image();
    EXPECT_GE(image[1028], 3);

    const File file = File::Open(MakeFile(TempPath("tree"), image), Access::kRead);
    for (uint32_t n = 0; n < 3000; n += 3) {
        ASSERT_EQ(BTreeFind(file, key(n)).data, n);
        ASSERT_EQ(BTreeFind(file, key(n) + '!').outcome, BTreeLookup::kAbsent);
    }
    MakeFile(TempPath("tree"), image.substr(0, 1030));
    EXPECT_EQ(BTreeFind(file, "absent").outcome, BTreeLookup::kDamaged);
}

// A node of a tree's file, as docs/file-format.md lays it out.
struct StoredNode {
    uint32_t leftmostChild;
    std::vector<std::pair<std::string, uint32_t>> entries;  // key and child
};

StoredNode ReadStoredNode(const std::string& image, uint32_t address) {
    EXPECT_EQ(GetU32(&image[address]), address);
    StoredNode node{GetU32(&image[address + 6]), {}};
    for (size_t at = address + 10, end = at + GetU16(&image[address + 4]); at < end;) {
        const std::string key(&image[at + 8]);
        node.entries.emplace_back(key, GetU32(&image[at]));
        at += 9 + key.size();
    }
    return node;
}

// The keys of a node's entries, from the first to the last, and how many there are.
std::string DescribeKeys(const StoredNode& node) {
    return node.entries.front().first + ".." + node.entries.back().first + " " + std::to_string(node.entries.size());
}

// A full node splits at the last entry that starts before half its bytes in use plus 4, counted without the new entry:
// with 50 entries of 20 bytes, at the 26th. That one goes up, unless the new entry belongs just there.
TEST(BTree, SplitsAFullNodeWhereTheFormatSays) {
    const auto key = [](int n) { return fmt::format("KEYWORD{:04}", n); };
    struct Case {
        std::vector<int> keys;  // the last one splits the root
        const char *root, *lower, *upper;
    };
    std::vector<int> all(50), withoutMiddle(50);
    std::iota(all.begin(), all.end(), 1);
    std::iota(withoutMiddle.begin(), withoutMiddle.end(), 0);
    for (int& n : withoutMiddle) n += n >= 25;
    const Case cases[] = {
        {[&] {
             auto keys = all;
             keys.push_back(0);
             return keys;
         }(),
         "KEYWORD0026", "KEYWORD0000..KEYWORD0025 26", "KEYWORD0027..KEYWORD0050 24"},
        {[&] {
             auto keys = all;
             keys.push_back(51);
             return keys;
         }(),
         "KEYWORD0026", "KEYWORD0001..KEYWORD0025 25", "KEYWORD0027..KEYWORD0051 25"},
        {[&] {
             auto keys = withoutMiddle;
             keys.push_back(25);
             return keys;
         }(),
         "KEYWORD0025", "KEYWORD0000..KEYWORD0024 25", "KEYWORD0026..KEYWORD0050 25"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.root);
        BTreeBuilder builder;
        for (const int n : test.keys) builder.BTreeInsertOrFind(key(n), n);
        const std::string image = builder.Image();
        ASSERT_EQ(image.size(), 1030u + 2 * 1024);
        EXPECT_EQ(GetU16(&image[1028]), 2);
        const StoredNode root = ReadStoredNode(image, 0);
        ASSERT_EQ(root.entries.size(), 1u);
        EXPECT_EQ(root.entries[0].first, test.root);
        // The upper half is made first, then the root's lower half moves out.
        EXPECT_EQ(root.entries[0].second, 1030u);
        EXPECT_EQ(root.leftmostChild, 2054u);
        EXPECT_EQ(DescribeKeys(ReadStoredNode(image, 2054)), test.lower);
        EXPECT_EQ(DescribeKeys(ReadStoredNode(image, 1030)), test.upper);
        const File file = File::Open(MakeFile(TempPath("tree"), image), Access::kRead);
        for (const int n : test.keys) EXPECT_EQ(BTreeFind(file, key(n)).data, static_cast<uint32_t>(n));
    }
}

// The newest documents are in the head bucket, which never moves; older ones are in the buckets behind it.
TEST(IndexBuckets, KeepTheHeadInPlace) {
    BucketBuilder builder;
    const uint32_t head = builder.NewIndexBucket(1000);
    for (FileAddress document = 2000; document <= 5000; document += 1000) builder.AddToIndexBucket(head, document);
    const std::string& image = builder.Image();
    ASSERT_EQ(image.size(), 12u + 2 * 20);
    EXPECT_EQ(GetU32(&image[head + 4]), 5000u);
    EXPECT_EQ(GetU32(&image[head + 8]), 0u);
    const uint32_t older = GetU32(&image[head]);
    for (uint32_t slot = 0; slot < 4; ++slot) EXPECT_EQ(GetU32(&image[older + 4 + 4 * slot]), 1000 * (slot + 1));

    const File file = File::Open(MakeFile(TempPath("buckets"), image), Access::kRead);
    EXPECT_THAT(ReadIndexBuckets(file, head),
                Optional(testing::UnorderedElementsAre(1000u, 2000u, 3000u, 4000u, 5000u)));
}

TEST_F(WordIndex, GivesTheScansResults) {
    const Texts words{"red",     "Red,", "(red)", "bored", "won't",     "caf\xE9",
                      "CAF\xC9", "x",    "42",    "a-42",  "Name[red]", "\xFFred"};
    LineDice dice(3);
    for (int count = 0; count < 80; ++count) {
        Texts lines(dice.OneIn(8) ? 30 : 1, std::string(80, '.'));
        lines.push_back(words[dice.Below(12)] + std::string(1 + dice.Below(70), ' ') + words[dice.Below(12)]);
        Add(lines);
        if (dice.OneIn(9)) ToggleDocumentDeleted(-1);
    }
    ShowFirstDocument();
    SetTexts({"red red", std::string(200, 'y')});  // which moves it to the end of the file
    ASSERT_TRUE(SaveCurrentDocument());

    BuildWordIndex();
    EXPECT_THAT(FindIndexedDocuments("absent"), Optional(SizeIs(0)));
    EXPECT_THAT(FindIndexedDocuments("Red"), Optional(SizeIs(testing::Gt(8u))));
    for (const char* request : {"red", "RED", "won", "caf\xE9", "42", "x", "name", "absent", "*red", "re?", "r*d",
                                "red*", "[red red]", "{NOT} red", "Name[ red", "Name[", "red {OR} bored", "won't"})
        EXPECT_EQ(Search(request, true), Search(request, false)) << request;
}

// The index file of 51 one-word documents, the last of them the first word, is laid out as the format says.
TEST_F(WordIndex, SplitsItsTreeWhereTheFormatSays) {
    for (int n = 1; n <= 51; ++n) Add({fmt::format("keyword{:04}", n % 51)});
    BuildWordIndex();
    const std::string image = FileBytes(tree);
    const StoredNode root = ReadStoredNode(image, 0);
    ASSERT_EQ(root.entries.size(), 1u);
    EXPECT_EQ(root.entries[0].first, "KEYWORD0026");
    EXPECT_EQ(DescribeKeys(ReadStoredNode(image, root.leftmostChild)), "KEYWORD0000..KEYWORD0025 26");
    EXPECT_EQ(DescribeKeys(ReadStoredNode(image, root.entries[0].second)), "KEYWORD0027..KEYWORD0050 24");
    EXPECT_THAT(FindIndexedDocuments("keyword0000"), Optional(SizeIs(1)));
}

// A search that ignores case pairs every capital with its small letter, and finds the same with the index as without.
// The sharp s has no capital, and the y with diaeresis is not it.
TEST_F(WordIndex, CaseBlindSearchesPairEveryLetter) {
    const std::string smalls = FromUtf8("abcdefghijklmnopqrstuvwxyzšœžÿàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ");
    const std::string capitals = FromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZŠŒŽŸÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    ASSERT_EQ(smalls.size(), capitals.size());
    const auto word = [](char k, char letter) { return std::string{k, letter, k}; };
    for (size_t i = 0; i < smalls.size(); ++i) {
        Add({word('k', smalls[i])});
        Add({word('K', capitals[i])});
    }
    Add({"k\xDFk"});
    BuildWordIndex();

    struct Case {
        std::string request;
        size_t ignoringCase, withCase;
    };
    std::vector<Case> cases{{"k\xDFk", 1, 1}, {"K\xDFK", 1, 0}};
    for (size_t i = 0; i < smalls.size(); ++i) {
        cases.push_back({word('k', smalls[i]), 2, 1});
        cases.push_back({word('K', capitals[i]), 2, 1});
    }
    for (const auto& [request, ignoringCase, withCase] : cases) {
        EXPECT_TRUE(FindIndexedDocuments(request)) << ToUtf8(request);
        for (const bool caseBlind : {true, false}) {
            const ScopedValue option(doc.header.fIgnoreCase, caseBlind);
            const size_t expected = caseBlind ? ignoringCase : withCase;
            EXPECT_THAT(Search(request, true), SizeIs(expected)) << ToUtf8(request) << " " << caseBlind;
            EXPECT_THAT(Search(request, false), SizeIs(expected)) << ToUtf8(request) << " " << caseBlind;
        }
    }
}

// The typographic marks of pasted text bound a word as their ASCII counterparts do; the y with diaeresis is a letter.
TEST_F(WordIndex, TypographicMarksBoundWords) {
    struct Case {
        const char* text;
        const char* request;
        size_t found;
    };
    const Case cases[] = {
        {"“quoted”", "quoted", 1},
        {"„tief“", "tief", 1},
        {"‚klein‘", "klein", 1},
        {"‘single’", "single", 1},
        {"don’t", "don", 1},
        {"wait…", "wait", 1},
        {"«guillemet»", "guillemet", 1},
        {"‹inner›", "inner", 1},
        {"»zurück«", "zurück", 1},
        {"word—dash", "word", 1},
        {"word—dash", "dash", 1},
        {"en–route", "route", 1},
        {"en–route", "en", 1},
        {"pages 10–20", "10", 0},
        {"pages 10–20", "20", 1},
        {"•bullet•", "bullet", 1},
        {"no\u00A0break", "break", 1},
        {"¿qué?", "qué", 1},
        {"¡hola!", "hola", 1},
        {"Haÿ", "Ha", 0},
        {"Haÿ", "Haÿ", 1},
    };
    std::vector<std::string> added;
    for (const Case& c : cases) {
        if (std::ranges::count(added, c.text) == 0) Add({FromUtf8(c.text)});
        added.push_back(c.text);
    }
    BuildWordIndex();

    for (const auto& [text, request, found] : cases) {
        const std::string word = FromUtf8(request);
        EXPECT_TRUE(FindIndexedDocuments(word)) << request;
        for (const bool caseBlind : {true, false}) {
            const ScopedValue option(doc.header.fIgnoreCase, caseBlind);
            EXPECT_THAT(Search(word, true), SizeIs(found)) << text << " " << request << " " << caseBlind;
            EXPECT_THAT(Search(word, false), SizeIs(found)) << text << " " << request << " " << caseBlind;
        }
    }
}

// An index whose words were taken by other rules than the search's is not used: searches scan, and say nothing.
TEST_F(WordIndex, TakenByOtherRulesIsNotUsed) {
    Add({FromUtf8("“quoted”")});
    Add({"quoted"});
    BuildWordIndex();
    ASSERT_THAT(FindIndexedDocuments("quoted"), Optional(SizeIs(2)));

    // Until now an index ended with the file's time, its length and the tree's length, and no rules.
    const std::string bytes = FileBytes(data);
    MakeFile(data, bytes.substr(0, bytes.size() - 8));
    EXPECT_FALSE(FindIndexedDocuments("quoted"));
    EXPECT_THAT(Search("quoted", true), SizeIs(2));
    BuildWordIndex();
    EXPECT_EQ(FileBytes(data), bytes);
}

TEST_F(WordIndex, IsNotUsedWhenOutOfDateOrDamaged) {
    for (int count = 0; count < 12; ++count) Add({"word word"});
    EXPECT_FALSE(FindIndexedDocuments("word"));
    BuildWordIndex();
    EXPECT_THAT(FindIndexedDocuments("word"), Optional(SizeIs(12)));

    std::string looped = FileBytes(data);
    PutU32(&looped[32], 52);
    MakeFile(data, looped);
    EXPECT_THAT(Search("word", true), SizeIs(12));

    BuildWordIndex();
    Add({"word"});
    EXPECT_THAT(Search("word", true), SizeIs(13));
    Pack();
    EXPECT_FALSE(FileExists(tree) || FileExists(data));
}

TEST_F(WordIndex, SparesOtherFilesAndKeepsSecrets) {
    const ScriptedUser user(
        "expect box \"Error Creating Index File\"\npress 1\ncontains box is encrypted, so it is not indexed\npress 1");
    Add({"secret"});
    MakeFile(data, "somebody's statistics");
    BuildWordIndex();
    Pack();
    EXPECT_EQ(FileBytes(data), "somebody's statistics");

    RemoveFile(data);
    BuildWordIndex();
    ASSERT_TRUE(ToggleFileScrambling());
    BuildWordIndex();
    EXPECT_FALSE(FileExists(tree) || FileExists(data));
}

// What the Security dialog protects loses the index that was built before.
TEST_F(WordIndex, GoesWhenTheFileIsProtected) {
    Add({"secret"});
    for (const char* protect : {"press 130", "press 110\ntype lock\\nlock\\n\\n"}) {
        SCOPED_TRACE(protect);
        BuildWordIndex();
        ASSERT_TRUE(FileExists(tree) && FileExists(data));
        const ScriptedUser user(std::string(protect) +
                                "\npress 1\ncontains box File Lock Password or is encrypted\npress 1");
        EXPECT_TRUE(RunSecurityDialog({}));
        EXPECT_FALSE(FileExists(tree) || FileExists(data));
        BuildWordIndex();  // and says why it is not built again
        EXPECT_FALSE(FileExists(tree) || FileExists(data));
        if (doc.header.scrambled) {
            ASSERT_TRUE(ToggleFileScrambling());
        }
    }
}

}  // namespace
