/*
 * Checks the two halves of sorting: sort keys whose plain string comparison gives the wanted
 * order, and the sorter that takes numbered documents with such keys. A sorter is used in a fixed
 * order: all Add calls, then SortKeys, then NextSortedDocument until it returns nothing. Changing
 * sortMemoryLimit sends the same input through memory or through runs on disk, and the outcome
 * must not differ.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/scoped.h"
#include "platform/system.h"
#include "search/sort/document_sorter.h"
#include "search/sort/sort_key.h"

namespace {

std::string KeyOf(std::initializer_list<std::string_view> values, bool descending,
                  const SortCollation& collation = {}) {
    std::string key;
    for (const std::string_view value : values) AppendSortKey(key, value, descending, collation);
    return key;
}

TEST(SortKeys, OrderValueByValue) {
    // The end of a value must rank below any character: simply joined, "AB Ca" would come before
    // "ABz".
    EXPECT_LT(KeyOf({"AB", "z"}, false), KeyOf({"AB C", "a"}, false));
    // Descending order puts the longer value first, so inverting the characters is not enough; the
    // end of the value has to be inverted too.
    EXPECT_LT(KeyOf({"Smithson"}, true), KeyOf({"Smith"}, true));
    EXPECT_LT(KeyOf({"\xFF", "b"}, true), KeyOf({"\xFF", "a"}, true));

    SortCollation backwards{1};
    // Slot 0 keeps the lowest weight, 1; slot 1 gets size() and the last slot 2, so Z ranks before
    // X.
    for (size_t i = 1; i < backwards.size(); ++i) backwards[i] = backwards.size() + 1 - i;
    EXPECT_LT(KeyOf({"Z"}, false, backwards), KeyOf({"X"}, false, backwards));
    EXPECT_LT(KeyOf({"A", "A"}, false, backwards), KeyOf({"A ", "Z"}, false, backwards));
}

TEST(DocumentSorter, AgreesWithAStableSortInMemoryAndThroughRuns) {
    std::mt19937 random(7);
    std::vector<std::string> keys(20'000);
    for (std::string& key : keys) {
        // There are 12 * 900 = 10,800 short keys for 20,000 documents, so shared and single keys
        // both occur.
        key = std::string(random() % 12, 'k') + std::to_string(random() % 900);
        // A few keys are longer than a whole sort block.
        if (random() % 2000 == 0) key.append(kSortBlockSize, 'x');
    }
    std::map<std::string, std::vector<uint32_t>> model;
    // Numbers are appended in ascending order, which makes the model a stable sort.
    for (uint32_t n = 0; n < keys.size(); ++n) model[keys[n]].push_back(n);

    for (const size_t memory : {sortMemoryLimit, size_t{300'000}, size_t{5'000}}) {
        for (const bool duplicatesOnly : {false, true}) {
            const ScopedValue limit(sortMemoryLimit, memory);
            DocumentSorter sorter(duplicatesOnly);
            for (uint32_t n = 0; n < keys.size(); ++n) sorter.Add({{n + 1, n}, keys[n]});
            sorter.SortKeys();

            std::vector<uint32_t> expected, delivered;
            for (const auto& [key, numbers] : model)
                if (!duplicatesOnly || numbers.size() > 1)
                    expected.insert(expected.end(), numbers.begin(), numbers.end());
            while (const auto document = sorter.NextSortedDocument()) delivered.push_back(document->number);
            EXPECT_EQ(delivered, expected) << memory << ' ' << duplicatesOnly;
        }
    }
    // By now every sorter is destroyed, and no temporary file may remain.
    EXPECT_THAT(ListFiles(TempDirectory(), "kav*"), testing::IsEmpty());
}

// A large sort lets the windows live as it goes, in memory and through runs; stopped there, it delivers nothing, and
// has not failed.
TEST(DocumentSorter, ReportsProgressAndStopsWhenAsked) {
    for (const size_t memory : {sortMemoryLimit, size_t{100'000}}) {
        for (const int stopAt : {0, 1, 5}) {
            const ScopedValue limit(sortMemoryLimit, memory);
            DocumentSorter sorter;
            int calls = 0;
            // Calls count from 1, so a stopAt of 0 never stops the sort.
            sorter.SetProgress([&] { return ++calls != stopAt; });
            // 7919 shares no factor with 50,000, so every key occurs once, and "0", the lowest,
            // belongs to document 0.
            for (uint32_t n = 0; n < 50'000; ++n) sorter.Add({{n + 1, n}, std::to_string(n * 7919 % 50'000)});
            sorter.SortKeys();
            if (stopAt == 0) {
                EXPECT_GT(calls, 10) << memory;
                EXPECT_EQ(sorter.NextSortedDocument()->number, 0u);
            } else {
                // Once told to stop, the sorter must not call back again.
                EXPECT_EQ(calls, stopAt) << memory;
                EXPECT_FALSE(sorter.NextSortedDocument()) << memory << ' ' << stopAt;
                EXPECT_FALSE(sorter.Failed());
            }
        }
    }
}

}  // namespace
