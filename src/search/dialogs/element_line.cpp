/*
 * Turns a row of a request into the line that the user reads. FormatElementLine splits the row
 * into its joining operator and its term, lets ClassifyElement find the kind from the whole row,
 * and passes the term to the formatter for that kind. Field and proximity terms are parsed into
 * their structures first, while the other formatters work on the text itself. Prompts appear as a
 * fixed text in place of their wording, except where the whole element is a prompt.
 */
#include "search/dialogs/element_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "search/dialogs/date_element.h"
#include "search/dialogs/elements.h"
#include "search/dialogs/strings.h"

namespace query {
namespace {

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

std::string WordLine(std::string_view term, char fieldCharacter) {
    // A bracketed phrase is taken up to its closing bracket, any other term up to the first blank,
    // so "[annual report]" shows both words.
    std::string word(Take(term, "[") ? TakeUntil(term, "]") : TakeUntil(term, " "));
    // Undoes what FormatWordElement adds to a field name: with '[' as the field character,
    // "Name[*" is shown as "Name[".
    if (word.ends_with(std::string{fieldCharacter, '*'})) word.pop_back();
    return strings::kWordLine + Quoted(word);
}

std::string NumericLine(std::string_view term) {
    if (!Contains(term, kPromptOpening)) return strings::kNumericLine + std::string(term);
    return fmt::format("{}{}{}", strings::kNumericLine, TakeUntil(term, "\""), strings::kPromptLine);
}

// Walks through the term from the front, and each branch takes at least one character off it, so
// the loop ends. The opening in front is dropped; a later one starts another date and is shown as
// an {AND}.
std::string DateLine(std::string_view term) {
    std::string line = strings::kDateLine;
    Take(term, kDateOpening);
    while (!term.empty()) {
        if (Take(term, kTodayMark)) {
            line += strings::kTodayLine;
        } else if (Take(term, kDateOpening)) {
            line += ' ' + JoinedTerm{.joint = Joint::kAnd}.Prefix();
        } else if (term.starts_with(kPromptOpening)) {
            // Called only to move `term` past the prompt, whose wording is not shown.
            TakeOperand(term, "");
            line += strings::kPromptLine;
        } else {
            line += term.front();
            term.remove_prefix(1);
        }
    }
    return line;
}

std::string SoughtText(const Operand& operand) {
    return operand.prompted ? strings::kPromptLine : Quoted(operand.text);
}

// A field is shown by its bare name.
std::string PlaceText(const Operand& operand, char fieldCharacter) {
    const size_t mark = operand.text.find(fieldCharacter);
    // Text with a blank is a phrase even if it holds the field character, and is quoted whole.
    // Otherwise the name ends with that character: "Name[*" has it at 4, so the first five
    // characters, "Name[", are shown.
    if (operand.prompted || mark == std::string::npos || Contains(operand.text, ' ')) return SoughtText(operand);
    return operand.text.substr(0, mark + 1);
}

std::string FieldLine(const FieldElement& element, char fieldCharacter) {
    const std::string field = PlaceText(element.field, fieldCharacter);
    if (element.test == FieldElement::kHoldsWord)
        return SoughtText(element.word) + strings::kIn + (element.multiLine ? strings::kLongField : "") + field;
    return fmt::format("{}{}{} ", element.test == FieldElement::kIsEmpty ? strings::kNothing : strings::kSomething,
                       strings::kIn, field);
}

const char* DirectionText(Structure::Direction direction) {
    switch (direction) {
        case Structure::kBefore: return strings::kBefore;
        case Structure::kEitherSide: return strings::kEitherSide;
        case Structure::kAfter: return strings::kAfter;
        default: return strings::kContaining;
    }
}

std::string ProximityLine(const ProximityElement& element, char fieldCharacter) {
    const Structure& structure = element.structure;
    const std::string lead = SoughtText(element.first) + strings::kIn;
    // A structure that is the document's first unit has no quantity, direction or second word to
    // show.
    if (structure.first) return fmt::format("{}{} {} ", lead, strings::kFirst, UnitName(structure.unit));
    // The number is left out for 0, and the plural "s" is added from 2 upwards.
    return fmt::format("{}{} {}{} {}{}{}", lead, structure.quantity > 0 ? std::to_string(structure.quantity) : "",
                       UnitName(structure.unit), structure.quantity > 1 ? "s" : "", DirectionText(structure.direction),
                       PlaceText(element.second, fieldCharacter), structure.output ? strings::kOutput : "");
}

std::string TermLine(ElementKind kind, std::string_view term, char fieldCharacter) {
    switch (kind) {
        case ElementKind::kField:
        case ElementKind::kFieldPresence: return FieldLine(ParseFieldElement(term), fieldCharacter);
        case ElementKind::kProximity: return ProximityLine(ParseProximityElement(term), fieldCharacter);
        case ElementKind::kDate: return DateLine(term);
        case ElementKind::kNumeric: return NumericLine(term);
        // substr would throw on an empty term; this kind is given only to a row that starts with
        // kPromptOpening.
        case ElementKind::kPrompt: return strings::kPromptLine + std::string(term.substr(1));
        default: return WordLine(term, fieldCharacter);
    }
}

}  // namespace

ElementKind ClassifyElement(std::string_view row) {
    // The first test that fits decides, so their order matters. Behind the opening, ":3WA" means
    // proximity, while ":T] Name[" and a bare "Name[" mean a field.
    if (const size_t group = row.find(kVicinityOpening); group != row.npos) {
        const std::string_view options = row.substr(group + kVicinityOpening.size());
        return options.starts_with(':') && !options.starts_with(":T") ? ElementKind::kProximity : ElementKind::kField;
    }
    if (Contains(row, kDateOpening)) return ElementKind::kDate;
    if (std::ranges::any_of(kComparisons, [&](std::string_view mark) { return Contains(row, mark); }))
        return ElementKind::kNumeric;
    // Comes after the comparisons, so a row that opens with a prompt and goes on to compare it is
    // numeric.
    if (row.starts_with(kPromptOpening)) return ElementKind::kPrompt;
    return Contains(row, kCountOpening) ? ElementKind::kFieldPresence : ElementKind::kWord;
}

std::string FormatElementLine(std::string_view row, char fieldCharacter) {
    const JoinedTerm element = CopyElementTerm(row);
    return element.Prefix() + TermLine(ClassifyElement(row), element.term, fieldCharacter);
}

}  // namespace query
