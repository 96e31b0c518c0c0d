/*
 * Holds the table of keywords and finds the row for the word that a text begins with. Rows are
 * tried in order and the first whose letters fit wins, so a longer word is accepted and a row must
 * precede any other whose letters begin its own. The row also tells the lexer which argument to
 * read and when the command acts. FON and GF share one keyword but differ in traits: the first
 * acts on each document, the second in footers.
 */
#include "search/engine/keywords.h"

#include "base/text.h"

namespace search {
namespace {

using enum KeywordSpec::Trait;
// The highest numbers that the rows allow. The lexer refuses a larger one rather than cutting it
// down.
constexpr int kMaxByte = 255, kMaxRow = 10'000, kMaxSpacing = 9, kMaxSkippedLines = 99;

// TOT must stand before TO.
constexpr KeywordSpec kKeywords[] = {
    {"TOT", Keyword::kTotal, kInRun | kInFooter | kWrites, Argument::kItem},
    {"TAL", Keyword::kTally, kInRun | kInFooter | kWrites, Argument::kLetter},
    {"BR", Keyword::kBreak, kInRun | kInFooter | kWrites, Argument::kLevelAndItem},
    {"FOO", Keyword::kFoot, kInFooter | kWrites, Argument::kLevelAndText},
    {"OC", Keyword::kOccurs, kInRun | kWrites, Argument::kTerm},

    {"AND", Keyword::kAnd},
    {"OR", Keyword::kOr},
    {"NOT", Keyword::kNot},
    {"OP", Keyword::kOptional},
    {"ANY", Keyword::kAny},
    {"IN", Keyword::kIn},
    {"CAL", Keyword::kCalendar},
    {"TO", Keyword::kTo},
    {"TI", Keyword::kTime},
    {"AV", Keyword::kAverage},
    {"COU", Keyword::kCount},
    {"SU", Keyword::kSum},
    {"MAX", Keyword::kMaximum},
    {"MI", Keyword::kMinimum},
    {"SH", Keyword::kShow, kShapesCondition, Argument::kContext},
    {"VI", Keyword::kVicinity, kShapesCondition, Argument::kContext},

    {"AL", Keyword::kAll, kInRun | kAtStart},
    {"FIR", Keyword::kFirst, kInRun},
    {"CAP", Keyword::kCaps, kInRun | kAtStart},
    {"CAS", Keyword::kCase, kInRun | kAtStart},
    {"FIE", Keyword::kFieldCharacter, kInRun, Argument::kCharacter},
    {"IM", Keyword::kImage, kInRun},
    {"STR", Keyword::kStream, kInRun},
    {"NA", Keyword::kNames, kInRun},
    {"VA", Keyword::kValues, kInRun},
    {"SK", Keyword::kSkipLines, kInRun, Argument::kNumber, kMaxSkippedLines},
    {"L", Keyword::kLineCharacter, kInRun, Argument::kCharacter},
    {"MAR", Keyword::kMargins, kInRun, Argument::kMargins, kMaxByte},
    {"P", Keyword::kParagraphMargins, kInRun, Argument::kMargins, kMaxByte},
    {"DET", Keyword::kDetail, kAtStart},

    {"COL", Keyword::kColumn, kInRun | kInFooter, Argument::kNumber, kMaxByte},
    {"J", Keyword::kJustify, kInRun | kInFooter, Argument::kNumber, kMaxByte},
    {"RO", Keyword::kRow, kInRun | kInFooter, Argument::kNumber, kMaxRow},
    {"RR", Keyword::kReturnRow, kInRun},
    {"TAB", Keyword::kTab, kInRun},
    {"SP", Keyword::kSpacing, kInRun, Argument::kNumber, kMaxSpacing},
    {"\"", Keyword::kLiteral, kInRun | kWrites},
    {"'", Keyword::kLiteral, kInRun | kWrites},
    {"DA", Keyword::kDate, kInRun | kWrites, Argument::kLetter},
    {"NU", Keyword::kNumber, kInRun | kWrites},
    {"CL", Keyword::kClock, kInRun | kWrites, Argument::kLetter},

    {"FON", Keyword::kFont, kInRun, Argument::kNumber, kMaxByte},
    {"SI", Keyword::kSize, kInRun, Argument::kNumber, kMaxByte},
    {"H", Keyword::kHue, kInRun, Argument::kNumber, kMaxByte},
    {"BG", Keyword::kBackground, kInRun, Argument::kNumber, kMaxByte},
    {"STY", Keyword::kStyle, kInRun, Argument::kStyles},
    {"GF", Keyword::kFont, kInFooter, Argument::kNumber, kMaxByte},
    {"GSI", Keyword::kSize, kInFooter, Argument::kNumber, kMaxByte},
    {"GH", Keyword::kHue, kInFooter, Argument::kNumber, kMaxByte},
    {"GB", Keyword::kBackground, kInFooter, Argument::kNumber, kMaxByte},
    {"GST", Keyword::kStyle, kInFooter, Argument::kStyles},

    {"SO", Keyword::kSort, kInRun, Argument::kItems},
    {"NE", Keyword::kNext, kInRun},
    {"NOP", Keyword::kNop, kInRun},
    {"DEL", Keyword::kDelete, kInRun},
};

}  // namespace

// TOTAL stops at TOT, while TODAY passes that row and stops at TO. NO fits neither NOT nor NOP and
// finds nothing. The text may run on behind the word, as only its beginning is compared.
const KeywordSpec* FindKeyword(std::string_view text) {
    // A row of one letter takes every word with that initial that no earlier row has taken: LEFT
    // is found as L.
    for (const KeywordSpec& spec : kKeywords)
        if (StartsWithIgnoringCase(text, spec.letters)) return &spec;
    // The lexer reports this as a command error. A row that is found belongs to the constant table
    // and stays valid throughout the program.
    return nullptr;
}

}  // namespace search
