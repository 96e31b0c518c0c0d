#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "search/engine/dates.h"
#include "search/engine/matching.h"

namespace search {

// How SORT, TOTAL and BREAK name a value of a document: ":options term". Each reads the letters in its own way.
struct FieldItem {
    Term term;
    std::optional<char> fromStartUpTo;  // F: no term; the value is the document's beginning, up to this character
    bool wholeField = false;            // [
    bool nextWord = false;              // A
    bool dropArticle = false;           // I
    bool lastWord = false;              // L
    bool upperCase = false;             // U
    bool rightAligned = false;          // R
    bool optionC = false;               // a date; for TOTAL, thousands separators
    bool optionD = false;               // SORT: descending; TOTAL: currency; BREAK: the footer begins a row lower
    bool emptyLineAfter = false;        // S
    bool pageBreakAfter = false;        // T
    std::optional<int> digits;          // the width; for TOTAL, the decimals
};

// From the option word behind its colon. Nothing when a letter means nothing.
std::optional<FieldItem> ParseItemOptions(std::string_view options);

// Gives the item its term, and the term the kind of value that the options ask for.
void SetItemTerm(FieldItem& item, Term term);

struct ValueContext {
    DateContext dates;
    std::string_view articles;  // upper case, between blanks
    bool withNames = false;
};

// Puts the item's value, as text to sort and group by, into `value`. False when the document lacks it.
bool ExtractFieldValue(const FieldItem& item, const TermFinder& document, const ValueContext& context,
                       std::string& value);

}  // namespace search
