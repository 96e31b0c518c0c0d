/*
 * Loads the manual into memory and searches it. LoadManual reads the contents page first and
 * follows the links on it one level deep, which also sets the order of the topics. SearchManual
 * returns pointers into the list it is given, so that list must outlive them and stay unchanged.
 */
#include "shell/help/manual.h"

#include <algorithm>

#include "base/charset.h"
#include "base/text.h"
#include "platform/file.h"
#include "platform/system.h"

namespace {

std::string TitleOf(std::string_view markdown) {
    return FromUtf8(Trim(ReplaceAll(markdown.substr(0, markdown.find('\n')), "#", "")));
}

bool HoldsAll(std::string_view text, const std::vector<std::string>& lowerWords) {
    const std::string lower = ToLower(text);
    return std::ranges::all_of(lowerWords, [&](const std::string& word) { return Contains(lower, word); });
}

}  // namespace

Path ManualDirectory() { return ProgramDirectory() / "help"; }

std::vector<HelpTopic> LoadManual(const Path& directory) {
    std::vector<HelpTopic> manual;
    const auto add = [&](const std::string& page) {
        if (const auto markdown = ReadWholeFile(directory / page))
            manual.push_back({page, TitleOf(*markdown), *markdown});
    };
    add(kContentsPage);
    // Without the contents page there are no links to follow; the empty list tells the caller that
    // there is no manual.
    if (manual.empty()) return manual;
    for (const std::string& page : LinkedPages(manual.front().markdown)) {
        // Keeps a page that is linked twice, or a contents page that links to itself, from being
        // loaded again.
        if (std::ranges::count(manual, page, &HelpTopic::page) == 0) add(page);
    }
    return manual;
}

std::vector<std::string> LinkedPages(std::string_view markdown) {
    constexpr std::string_view kTargetStart = "](";
    std::vector<std::string> pages;
    // Each round cuts the text to what follows the mark, so "[A](a.md) [B](b.md)" yields a.md,
    // then b.md.
    for (size_t at; (at = markdown.find(kTargetStart)) != markdown.npos;) {
        markdown.remove_prefix(at + kTargetStart.size());
        pages.emplace_back(markdown.substr(0, markdown.find(')')));
    }
    return pages;
}

std::vector<const HelpTopic*> SearchManual(const std::vector<HelpTopic>& manual, std::string_view words) {
    const std::vector<std::string> wanted = Split(ToLower(words), ' ');
    std::vector<const HelpTopic*> found;
    for (const HelpTopic& topic : manual) {
        if (HoldsAll(FromUtf8(topic.markdown), wanted)) found.push_back(&topic);
    }
    // Stable, so both groups keep the manual's order.
    std::stable_partition(found.begin(), found.end(),
                          [&](const HelpTopic* topic) { return HoldsAll(topic->title, wanted); });
    return found;
}
