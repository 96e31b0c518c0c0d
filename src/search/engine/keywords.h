#pragma once

#include <string_view>

// The words that may stand between braces.
namespace search {

// clang-format off
enum class Keyword {
    // These shape a condition, and are gone once the request is parsed.
    kAnd, kOr, kNot, kOptional, kAny, kIn, kCalendar, kTo, kTime,
    kAverage, kCount, kSum, kMaximum, kMinimum, kShow, kVicinity,
    // The file's options.
    kAll, kFirst, kCaps, kCase, kFieldCharacter, kImage, kStream, kNames, kValues, kSkipLines, kLineCharacter,
    kMargins, kParagraphMargins, kDetail,
    // Placing and writing output.
    kColumn, kJustify, kRow, kReturnRow, kTab, kSpacing, kLiteral, kDate, kNumber, kClock,
    kFont, kSize, kHue, kBackground, kStyle,
    // Counting and grouping. kCheckBreaks is never written: the parser puts it where a new group is to be noticed.
    kOccurs, kTally, kTotal, kBreak, kFoot, kCheckBreaks,
    // The course of the run.
    kSort, kNext, kNop, kDelete,
};
// clang-format on

enum class Argument {
    kNone,
    kNumber,     // up to the keyword's limit
    kMargins,    // two numbers, the first below the second
    kCharacter,  // the first of the next word
    kLetter,     // ":" and a letter, or nothing
    kStyles,
    kTerm,     // ":" and a letter, or nothing; then a word or phrase
    kContext,  // see context.h
    kItem,     // see field_item.h
    kLevelAndItem,
    kItems,
    kLevelAndText,
};

struct KeywordSpec {
    enum Trait : unsigned {
        kShapesCondition = 0,
        kInRun = 1,     // acts on each document
        kInFooter = 2,  // acts while the footers of a group are written
        kAtStart = 4,   // acts once before the first document too
        kWrites = 8,    // makes the request one that writes output
    };

    std::string_view letters;  // every word that begins with them is this keyword
    Keyword keyword;
    unsigned traits = kShapesCondition;
    Argument argument = Argument::kNone;
    int limit = 0;
};

// For the word that the text begins with, in any case; null when it is no keyword.
const KeywordSpec* FindKeyword(std::string_view text);

}  // namespace search
