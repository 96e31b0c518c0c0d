#include "store/index/word_index.h"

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
    const ScriptedUser user("expect box \"Error Creating Index File\"\npress 1\ncontains box Error Creating\npress 1");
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
        const ScriptedUser user(std::string(protect) + "\npress 1");
        EXPECT_TRUE(RunSecurityDialog({}));
        EXPECT_FALSE(FileExists(tree) || FileExists(data));
        if (doc.header.scrambled) {
            ASSERT_TRUE(ToggleFileScrambling());
        }
    }
}

}  // namespace
