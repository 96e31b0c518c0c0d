/*
 * Runs the spelling library through its exported functions, found by name in the loaded module.
 * Check judges a word and leaves flags, suggestions and a replacement in result, while LookUp only
 * tells whether the word is listed. Dialogs are answered by a ScriptedUser, which must exist
 * before the call that opens one. Tests with dictionary files of their own write them before the
 * first call that needs them.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/system.h"
#include "speller/entry_points.h"
#include "support/temp_dir.h"
#include "support/user.h"

using testing::ElementsAre;

namespace {

class SpellerTest : public testing::Test {
  protected:
    // Calls share one result, so it must be examined before the next call.
    bool Check(std::string_view word, unsigned options = kSpellQuietly) {
        return library.Find<decltype(SPELLWORD)>("SPELLWORD")(word, options, {}, result);
    }

    int LookUp(std::string_view word) { return library.Find<decltype(SPELLDICT)>("SPELLDICT")(word, false); }

    bool ResetUserDict(const Path* path) {
        return library.Find<decltype(STRESETUSERDICT)>("STRESETUSERDICT")(path, nullptr);
    }

    // A dictionary in the current directory, which comes first, with the one block of the words that begin with "ca".
    static void MakeDictionary(const std::string& block, int breakOffset) {
        // The index has 28 * 28 cells, one for each pair of first letters. "ca" has cell 57: row 2
        // for c, counting a as 0, and column 1 for a.
        constexpr int kCells = 784, kCell = 2 * 28 + 1;
        // Three tables follow each other: four bytes per cell for the start of a block in Dict.D,
        // then two each for its size and its break offset. The start is 3 here, behind the filler
        // bytes.
        std::string index(kCells * 8, '\0');
        PutU32(&index[kCell * 4], 3);
        PutU16(&index[kCells * 4 + kCell * 2], block.size());
        PutU16(&index[kCells * 6 + kCell * 2], breakOffset);
        MakeFile(TempPath("DICT.I"), index);
        MakeFile(TempPath("Dict.D"), "..." + block);
        MakeFile(TempPath("dict.app"), "'Tis,");
        MakeFile(TempPath("dict.s"), ",an,");
    }

    Library library{ProgramDirectory() / "KV_SPELL.so"};
    SPELLRESULT result;
};

TEST_F(SpellerTest, FindsEveryWordOfTheListAndNothingBetweenThem) {
    std::ifstream list("/usr/share/dict/american-english");
    int count = 0;
    for (std::string word; std::getline(list, word);) {
        if (std::ranges::any_of(word, [](char c) { return c > '~'; })) continue;
        ASSERT_TRUE(Check(word)) << word;
        if (word.ends_with("'s")) continue;
        ASSERT_EQ(LookUp(ToLower(word)), 1) << word;
        ASSERT_EQ(LookUp(ToLower(word) + "qzq"), 0) << word;
        ++count;
    }
    // A missing word list reads as an empty one, and only this count tells.
    EXPECT_GT(count, 70000);
}

TEST_F(SpellerTest, ReadsEveryFormOfTheEncoding) {
    // cab, cabs, cabin, cabal and, by a plain letter after a word's end, cad; then from the break: cat, and ca'n.
    MakeDictionary({'\xFF', 2, '\xFE', 28 + 19, '\xFE', 28 + 9, 224 + 14, 28 + 1, 56 + 12, '\xFE', 4, '\xFE',  //
                    '\xFF', 224 + 20, '\xFF', 27, 224 + 14},
                   12);
    for (const char* word : {"cab", "cabs", "cabin", "cabal", "cat", "ca'n", "an", "'tis"})
        EXPECT_EQ(LookUp(word), 1) << word;
    // cabi and caba are mere beginnings of listed words, cats goes beyond one, and the index cells
    // for cot and at are empty.
    for (const char* word : {"cabi", "caba", "cats", "cot", "at", "1ab", ""}) EXPECT_EQ(LookUp(word), 0) << word;
    EXPECT_TRUE(Check("cad"));  // only the search for suggestions enters a group that begins otherwise
}

TEST_F(SpellerTest, SuggestsInTheCaseAndWithTheEndingOfTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"recieve", "receive"}, {"Recieve's", "Receive's"}, {"RECIEVE'S", "RECEIVE'S"}, {"documnet", "document"}};
    for (const auto& [wrong, best] : cases) {
        EXPECT_FALSE(Check(wrong));
        ASSERT_EQ(result.suggestions.size(), 12u);
        EXPECT_EQ(result.suggestions.front(), best);
    }
    EXPECT_FALSE(Check(std::string(26, 'a')));
    EXPECT_EQ(result.flags, kSpellTooLong);
}

TEST_F(SpellerTest, RemembersAnswersWhateverTheyHold) {
    // The first two commands answer the dialog for Wellthen, the third the one for zzyx.
    const ScriptedUser user("set 107 well, then\npress 1\npress 101");
    Check("Wellthen", kSpellWithDialog);
    EXPECT_EQ(result.flags, kSpellDialogShown | kSpellRetyped);
    Check("zzyx", kSpellWithDialog);
    const auto ignore = library.Find<decltype(TOSPELLIGNOREDLIST)>("TOSPELLIGNOREDLIST");
    ignore("name[]");
    ignore("Qwertz");
    ignore("xYzzy");

    // The remembered answer returns in the capitals of the new word, comma included. The result is
    // false because the text has to be replaced.
    EXPECT_FALSE(Check("WELLTHEN", kSpellWithDialog));
    EXPECT_EQ(result.replacement, "WELL, THEN");
    EXPECT_TRUE(Check("Zzyx"));
    EXPECT_TRUE(Check("name"));
    EXPECT_TRUE(Check("qwertz"));  // only the first letter may be a capital
    EXPECT_FALSE(Check("xyzzy"));
}

TEST_F(SpellerTest, UserDictionaryGrowsAtAnySizeAndCanBeSwitched) {
    // A user dictionary of 40000 bytes must work, although dict.app is refused at 32001.
    std::string many;
    while (many.size() < 40000) many += "Zzyx,";
    const Path own = MakeFile(SettingsDirectory() / "dict.u", many);
    const ScriptedUser user("press 102");
    // The word is added without its ending but with its capital.
    Check("Qwertz's", kSpellWithDialog);

    const Path other = TempPath("other.u");
    // The file does not exist, which gives false, yet the switch takes place: qwertz is unknown
    // until own is set again.
    EXPECT_FALSE(ResetUserDict(&other));
    EXPECT_EQ(FileBytes(own), many + "Qwertz,");
    EXPECT_FALSE(Check("qwertz"));
    EXPECT_TRUE(ResetUserDict(&own));
    EXPECT_TRUE(Check("qwertz"));
}

TEST_F(SpellerTest, DamagedFilesGiveTheirMessageAndAreTriedAgain) {
    // The index needs 3136 bytes for its starts and 6272 in all, so both sizes are one byte short.
    // The block in Dict.D covers bytes 3 and 4: a size of 2 ends before it, and 4 ends within it.
    const struct {
        const char* file;
        size_t size;
        const char* message;
    } cases[] = {
        {"DICT.I", 3135, "index pointers"},
        {"DICT.I", 6271, "index break data"},
        {"dict.app", 32001, "Application dictionary too large."},
        {"Dict.D", 2, "Error positioning"},
        {"Dict.D", 4, "Error reading the main dictionary"},
    };
    for (const auto& [file, size, message] : cases) {
        MakeDictionary({'\xFF', 224 + 20}, 0);
        std::filesystem::resize_file(TempPath(file), size);
        const ScriptedUser user(std::string("contains box ") + message + "\npress 1");
        EXPECT_FALSE(Check("cat"));
        EXPECT_EQ(result.flags, kSpellFailed);
    }
    // With whole files the next call succeeds, so a failure must not be remembered.
    MakeDictionary({'\xFF', 224 + 20}, 0);
    EXPECT_TRUE(Check("cat"));
}

TEST_F(SpellerTest, ParsesWords) {
    std::vector<std::string_view> words;
    std::string_view word;
    for (int position = 0;
         library.Find<decltype(STPARSELINE)>("STPARSELINE")("  don't 'tis a1b", word, position), !word.empty();) {
        words.push_back(word);
    }
    // An apostrophe belongs to a word only between letters, and a digit ends the word.
    EXPECT_THAT(words, ElementsAre("don't", "tis", "a", "b"));
}

}  // namespace
