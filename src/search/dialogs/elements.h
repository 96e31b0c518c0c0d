#pragma once

#include <string>
#include <string_view>

#include "search/dialogs/request_text.h"

struct NumberFormat;

// The elements of a request, between their text and what their dialogs show. Any text can be parsed: what it lacks
// keeps its default.
namespace query {

constexpr std::string_view kVicinityOpening = " {VIC ";
constexpr std::string_view kCountOpening = "{COU} ";

// A field name stands for any value of the field.
std::string FormatWordElement(std::string_view text, char fieldCharacter);

// ---- smith {VIC Name[}    {COU} Name[ = 0

struct FieldElement {
    enum Test { kHoldsWord, kIsEmpty, kIsNotEmpty };
    Test test = kHoldsWord;
    Operand word, field;
    bool multiLine = false;
};

std::string FormatFieldElement(const FieldElement& element);
FieldElement ParseFieldElement(std::string_view text);

// ---- ""Which city?][New York]"

struct PromptElement {
    std::string label, defaultValue;
};

// Without the quotes. A date of several words is no phrase.
std::string FormatPromptText(const PromptElement& prompt, bool forDate);
PromptElement ParsePromptText(std::string_view text);

// ---- Amount[ >= 1234.5

struct NumericElement {
    Operand field;
    std::string_view comparison = kEqual;
    Operand value{"0"};
};

std::string FormatNumericElement(const NumericElement& element);
NumericElement ParseNumericElement(std::string_view text);

// Without thousands separators and needless zeros.
std::string NormalizeNumber(std::string_view typed, const NumberFormat& format);

// ---- budget {VIC :3WA [annual report]}    {ALL} {IMA} {SHOW :2LA budget}

// The stretch of text around a word. The values of the enums are their option letters.
struct Structure {
    enum Unit : char { kWords = 'W', kLines = 'L', kSentences = 'S', kParagraphs = 'P' };
    enum Direction : char { kBefore = 'B', kEitherSide = 'E', kAfter = 'A', kContaining = 0 };

    bool first = false;  // the document's first unit, in place of a quantity in a direction
    int quantity = 1;
    Unit unit = kWords;
    Direction direction = kAfter;
    bool output = false;
};

std::string_view UnitName(Structure::Unit unit);

struct ProximityElement {
    Operand first, second;
    Structure structure;
};

std::string FormatProximityElement(const ProximityElement& element);
ProximityElement ParseProximityElement(std::string_view text);

struct ShowRequest {
    std::string word;  // as the request takes it: the box's first 29 characters
    Structure structure;
    bool allOccurrences = true;
    bool reformat = false;
};

std::string FormatShowRequest(const ShowRequest& request);

// "{ALL} " or "{FIR} ".
std::string OccurrenceKeyword(bool all);

}  // namespace query
