/*
 * Reads character formats and widths from a layout's lines and turns format differences into
 * request words. CharFormatAt supplies the formats and MeasureLayoutColumn the positions; both
 * Emit functions go through FormatWords, which compares two formats by way of the two tables
 * below. A new numeric attribute or style letter therefore belongs in a table.
 */
#include "report/design/layout_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "editor/view/resolution.h"
#include "report/output/line_formatter.h"
#include "store/lines/attribute_runs.h"

namespace layout {
namespace {

constexpr int kMaxColumn = 255;  // that a request can name

struct NumberWord {
    std::string_view word, groupForm;
    uint8_t CharFormat::*field;
};

// ToGroupForm uses the second column, whose words are as long as those in the first. FormatWords
// does not: for a group it puts a G before the first column's word.
constexpr NumberWord kNumberWords[] = {{"FON", "GFO", &CharFormat::font},
                                       {"SIZ", "GSI", &CharFormat::size},
                                       {"HUE", "GHU", &CharFormat::color},
                                       {"BG", "BG", &CharFormat::background}};

constexpr std::pair<std::string_view, bool CharFormat::*> kStyleLetters[] = {{"B", &CharFormat::bold},
                                                                             {"I", &CharFormat::italic},
                                                                             {"ST", &CharFormat::strikeout},
                                                                             {"SU", &CharFormat::script},
                                                                             {"U", &CharFormat::underline}};

// A style can only be switched off by N, after which all that stay on are named again.
std::vector<std::string_view> StyleLetters(const CharFormat& from, const CharFormat& to, bool fromNormal) {
    // From bold and italic to italic alone, bold has to go, so the letters are N and I. From plain
    // to bold, B is enough.
    for (const auto& [letter, style] : kStyleLetters) fromNormal |= from.*style && !(to.*style);
    std::vector<std::string_view> letters;
    if (fromNormal) letters.push_back("N");
    for (const auto& [letter, style] : kStyleLetters)
        if (to.*style && (fromNormal || !(from.*style))) letters.push_back(letter);
    return letters;
}

std::string FormatWords(const CharFormat& from, const CharFormat& to, bool group) {
    const std::string_view prefix = group ? "G" : "";
    std::string words;
    for (const NumberWord& number : kNumberWords)
        if (from.*number.field != to.*number.field)
            words += fmt::format("{}{} {} ", prefix, number.word, to.*number.field);

    // For a group the letters start from N in any case, so a style word is written even when the
    // format equals cfDefault.
    const std::vector<std::string_view> letters = StyleLetters(from, to, group);
    // One letter stands bare, as in "STY  B "; several are bracketed, as in "STY [N I ] ".
    if (letters.size() == 1) words += fmt::format("{}STY  {} ", prefix, letters.front());
    if (letters.size() > 1) words += fmt::format("{}STY [{} ] ", prefix, fmt::join(letters, " "));
    return words;
}

}  // namespace

// The script setting shrinks to a yes or no here; which kind of script it was is lost.
CharFormat CharFormatAt(const WorkingLine& line, int column) {
    const ParagraphFormat format = FormatAt(line, column);
    return {.font = format.font,
            .size = format.size,
            .color = format.color,
            .background = format.background,
            .bold = format.bold != 0,
            .italic = format.italic != 0,
            .underline = format.underline != 0,
            .strikeout = format.strikeout != 0,
            .script = format.script != kNoScript};
}

int MeasureLayoutColumn(const WorkingLine& line, int count) {
    int pixels = 0;
    for (int column = 0; column < count; ++column)
        pixels += SelectReportFont(CharFormatAt(line, column)).Metrics().widths[line.text[column]];
    // The pixels are converted once, after adding up, so that rounding down does not build up from
    // character to character. `count` must not exceed the length of the text.
    return std::min(pixels * kUnitsPerInch / kScreenDpi, kMaxColumn);
}

std::string EmitFormatCodes(const CharFormat& from, const CharFormat& to) { return FormatWords(from, to, false); }

std::string EmitGroupFormatCodes(const CharFormat& format) { return FormatWords(cfDefault, format, true); }

// Works by plain replacement, so it is meant for format words alone: "FON 3 STY  B " becomes "GFO
// 3 GST  B ". A label or quoted text in the string would be changed as well.
std::string ToGroupForm(std::string words) {
    for (const NumberWord& number : kNumberWords) words = ReplaceAll(words, number.word, number.groupForm);
    return ReplaceAll(words, "STY", "GST");
}

}  // namespace layout
