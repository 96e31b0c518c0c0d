/*
 * Checks that the help manual is complete: declared context numbers lead to a topic, Markdown
 * pages become topics, and links lead to files. The context numbers are scraped from the source
 * text, so new ones are covered without a change here. The other two tests follow the links, once
 * in the source tree and once in the directory that the program reads.
 */
#include "shell/help.h"

#include <gmock/gmock.h>

#include <regex>

#include "platform/file.h"
#include "shell/help/contexts.h"
#include "shell/help/manual.h"
#include "shell/menus.h"
#include "support/temp_dir.h"

namespace {

// The constants that the source declares in `namespace cmd` and `namespace help`, wherever that is.
std::map<std::string, int> DeclaredContexts() {
    // A context must be declared with a plain decimal number to be collected here.
    const std::regex constant(R"(constexpr int (\w+) = (\d+);)");
    std::map<std::string, int> contexts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("src"))) {
        const std::string text = entry.is_regular_file() ? FileBytes(entry.path()) : "";
        for (const std::string opening : {"namespace cmd {", "namespace help {"}) {
            const size_t start = text.find(opening);
            if (start == text.npos) continue;
            // The block ends at the first closing brace in column one, so nothing inside the
            // namespace may put one there.
            const std::string block = text.substr(start, text.find("\n}", start) - start);
            for (std::sregex_iterator match(block.begin(), block.end(), constant), end; match != end; ++match) {
                // The opening is part of the key, so equal names in the two namespaces stay apart.
                contexts[opening + match->str(1)] = std::stoi(match->str(2));
            }
        }
    }
    return contexts;
}

TEST(Help, EveryContextHasATopic) {
    constexpr int kMenuTitles = 10;
    const std::vector<HelpTopic> manual = LoadManual(ManualDirectory());
    std::map<std::string, int> contexts = DeclaredContexts();
    // Guards against a pass over next to nothing, should the scan no longer recognise the
    // declarations.
    ASSERT_GT(contexts.size(), 100u);
    for (int title = 1; title <= kMenuTitles; ++title)
        contexts["menu " + std::to_string(title)] = title * kMenuTitleIdStep;
    for (const auto& [name, context] : contexts) {
        // Two topics for one page fail just as none does.
        EXPECT_EQ(std::ranges::count(manual, HelpPageOf(context).value_or(""), &HelpTopic::page), 1) << name;
    }
}

TEST(Help, ContentsReachEveryPageAndNoLinkIsDead) {
    const Path directory = SourcePath("docs/help");
    const std::vector<HelpTopic> manual = LoadManual(directory);
    EXPECT_EQ(manual.size(), ListFiles(directory, "*.md").size());
    for (const HelpTopic& topic : manual) {
        for (const std::string& page : LinkedPages(topic.markdown))
            EXPECT_TRUE(FileExists(directory / page)) << topic.page << ": " << page;
    }
}

// The manual beside the program is the one that the help window shows: its pictures must have come along.
TEST(Help, EveryLinkOfTheInstalledManualLeadsSomewhere) {
    const std::vector<HelpTopic> manual = LoadManual(ManualDirectory());
    ASSERT_EQ(manual.size(), ListFiles(SourcePath("docs/help"), "*.md").size());
    for (const HelpTopic& topic : manual) {
        for (const std::string& target : LinkedPages(topic.markdown))
            EXPECT_TRUE(FileExists(ManualDirectory() / target)) << topic.page << ": " << target;
    }
}

}  // namespace
