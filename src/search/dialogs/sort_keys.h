#pragma once

#include <string>
#include <string_view>
#include <vector>

// The keys of a sort, between the "{SORT ...}" group and what the Sort dialog shows.
namespace query {

constexpr std::string_view kSortOpening = "{SORT";
constexpr size_t kMaxSortKeys = 10;

struct SortModifiers {
    enum Part { kWholeField, kFirstWordInField, kFirstWordInDocument };
    enum Type { kText, kDate, kNumeric };

    Part part = kWholeField;
    Type type = kText;
    std::string width;  // of a numeric key
    bool descending = false, ignoreCase = false, ignoreArticles = false, lastWord = false;
};

std::string FormatSortModifiers(const SortModifiers& modifiers);
SortModifiers ParseSortModifiers(std::string_view letters);

struct SortKey {
    std::string letters;
    std::string field;  // empty for the first word of the document
    bool operator==(const SortKey&) const = default;
};

struct SortRequest {
    std::string text;
    bool complete = true;  // else the last keys had no room, and are left out
};

SortRequest FormatSortRequest(const std::vector<SortKey>& keys);
std::vector<SortKey> ParseSortRequest(std::string_view row);

}  // namespace query
