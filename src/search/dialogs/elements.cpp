/*
 * Converts the elements of a request between their text and the structures that the dialogs edit.
 * The Format functions write the text; the Parse functions take it apart from the front, each step
 * leaving the rest in the same view for the next, so their steps must follow the order in which
 * the text is written. A change to the spelling on one side needs the same change on the other,
 * and in the row classification that relies on the same openings.
 */
#include "search/dialogs/elements.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/text.h"
#include "search/dialogs/strings.h"
#include "shell/settings.h"

namespace query {
namespace {

// ClassifyElement tells a multi-line field from a proximity element by the ":T" at the start.
constexpr std::string_view kMultiLineOption = ":T] ";
constexpr int kSignificantDigits = 14;
// Enough for any finite double in fixed notation: the largest has 309 digits before the point, the
// smallest about 324 places behind it, and a sign may be added.
constexpr size_t kLongestFixedDouble = 350;

// A field name is never a phrase.
std::string FormatPlain(const Operand& operand) { return operand.prompted ? AsPrompt(operand.text) : operand.text; }

double ReadDouble(std::string_view text) {
    // std::from_chars accepts no leading plus. If it can read no number, or one out of range, the
    // value stays 0.
    Take(text, "+");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The option letters, and behind them the word that the structure is measured from.
std::string FormatStructure(const Structure& structure, std::string_view word) {
    std::string text = structure.first ? "F" : std::to_string(structure.quantity);
    text += structure.unit;
    // kContaining has the value 0 and no letter; appending it would put a null character into the
    // request.
    if (!structure.first && structure.direction != Structure::kContaining) text += structure.direction;
    if (structure.output) text += 'O';
    return structure.first ? text : fmt::format("{} {}", text, word);
}

Structure ParseStructure(std::string_view options) {
    Structure structure{.first = options.starts_with('F'), .output = Contains(options, 'O')};
    // The letters may come in any order, and digits and unknown characters are passed over.
    for (const char letter : options) {
        if (Contains("WLSP", letter)) structure.unit = Structure::Unit(letter);
        if (Contains("BEA", letter)) structure.direction = Structure::Direction(letter);
    }
    if (structure.first) return structure;
    structure.quantity = LeadingInt(options);
    // FormatStructure writes no letter for kContaining, so "0L" would otherwise come back with the
    // default kAfter. Words are left out of this: "0WB" keeps its direction.
    if (structure.quantity == 0 && structure.unit != Structure::kWords) structure.direction = Structure::kContaining;
    return structure;
}

}  // namespace

std::string FormatWordElement(std::string_view text, char fieldCharacter) {
    const std::string element = AsPhrase(text, " ");
    // With '[' as the field character, "Name[" becomes "Name[*".
    return element.ends_with(fieldCharacter) ? element + '*' : element;
}

std::string FormatFieldElement(const FieldElement& element) {
    const std::string field = FormatPlain(element.field);
    if (element.test != FieldElement::kHoldsWord)
        return fmt::format("{}{} {} 0", kCountOpening, field, element.test == FieldElement::kIsEmpty ? '=' : '>');
    return fmt::format("{}{}{}{}}}", FormatOperand(element.word), kVicinityOpening,
                       element.multiLine ? kMultiLineOption : "", field);
}

FieldElement ParseFieldElement(std::string_view text) {
    FieldElement element;
    if (Take(text, kCountOpening)) {
        element.field = TakeOperand(text, " ");
        element.test = TakeComparison(text) == kEqual ? FieldElement::kIsEmpty : FieldElement::kIsNotEmpty;
        return element;
    }
    element.word = TakeOperand(text, " ");
    Take(text, kVicinityOpening);
    // Has to be taken before the field, or the option would be read as part of its name.
    element.multiLine = Take(text, kMultiLineOption);
    element.field = TakeOperand(text, "}");
    return element;
}

std::string FormatPromptText(const PromptElement& prompt, bool forDate) {
    if (prompt.defaultValue.empty()) return prompt.label;
    // The first "]" ends the label, which is where ParsePromptText cuts. "Which city?" with the
    // default "New York" gives "Which city?][New York]"; for a date the default follows without
    // brackets.
    return prompt.label + ']' + (forDate ? prompt.defaultValue : AsPhrase(prompt.defaultValue));
}

PromptElement ParsePromptText(std::string_view text) {
    const std::string label(TakeUntil(text, "]"));
    Take(text, "]");
    // remove_suffix takes off the closing bracket, and must not be called on an empty view.
    if (Take(text, "[") && !text.empty()) text.remove_suffix(1);
    return {label, std::string(text)};
}

std::string FormatNumericElement(const NumericElement& element) {
    return fmt::format("{}{}{}", FormatPlain(element.field), element.comparison, FormatPlain(element.value));
}

NumericElement ParseNumericElement(std::string_view text) {
    // Without this, an empty text would lose the default value "0".
    if (text.empty()) return {};
    // The three calls share `text` and depend on their order, which a braced list guarantees from
    // left to right.
    return {TakeOperand(text, " "), TakeComparison(text), TakeOperand(text, "")};
}

std::string NormalizeNumber(std::string_view typed, const NumberFormat& format) {
    std::string text(typed);
    // Separators must go before commas become points. With '.' for thousands and ',' for decimals,
    // "1.234,50" turns into "1234,50", then "1234.50", and comes out as "1234,5".
    std::erase(text, format.thousandsSeparator);
    std::ranges::replace(text, ',', '.');
    // Rounding by way of text lets the shortest form, written below, drop needless zeros and
    // digits beyond the fourteenth significant one.
    const double rounded = ReadDouble(fmt::format("{:.{}g}", ReadDouble(text), kSignificantDigits));

    char digits[kLongestFixedDouble];
    text.assign(digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr);
    std::ranges::replace(text, '.', format.decimalSeparator);
    return text;
}

std::string_view UnitName(Structure::Unit unit) {
    switch (unit) {
        case Structure::kLines: return strings::kLine;
        case Structure::kSentences: return strings::kSentence;
        case Structure::kParagraphs: return strings::kParagraph;
        default: return strings::kWord;
    }
}

std::string FormatProximityElement(const ProximityElement& element) {
    return fmt::format("{}{}:{}}}", FormatOperand(element.first), kVicinityOpening,
                       FormatStructure(element.structure, FormatOperand(element.second)));
}

ProximityElement ParseProximityElement(std::string_view text) {
    ProximityElement element{.first = TakeOperand(text, " ")};
    if (!Take(text, kVicinityOpening) || !Take(text, ":")) return element;
    // A structure that starts with "F" has no second word, so its options may end at the brace
    // instead of a blank.
    element.structure = ParseStructure(TakeUntil(text, " }"));
    TakeBlanks(text);
    element.second = TakeOperand(text, "}");
    return element;
}

// OccurrenceKeyword brings its own blank, so the format has none behind it. The defaults with the
// word "budget" give "{ALL} {IMA} {SHOW :1WA budget}".
std::string FormatShowRequest(const ShowRequest& request) {
    return fmt::format("{}{} {{SHOW :{}}}", OccurrenceKeyword(request.allOccurrences),
                       request.reformat ? "{STR}" : "{IMA}",
                       FormatStructure(request.structure, AsPhrase(request.word)));
}

std::string OccurrenceKeyword(bool all) { return all ? "{ALL} " : "{FIR} "; }

}  // namespace query
