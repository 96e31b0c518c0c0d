/*
 * Parses the option letters of a field item and uses them to cut a value, such as a sort or group
 * key, out of a document. ParseItemOptions comes first, then SetItemTerm, which needs the parsed
 * flags to choose how much of the field is taken. ExtractFieldValue finds the raw value, trims it
 * or turns it into a date, and then applies capitals and width.
 */
#include "search/engine/field_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr size_t kWidthDigits = 2;
constexpr size_t kLongestValue = 255;

// Sort and group keys are upper-cased as they always have been, so that an order users know stays as it was: there æ,
// ç, ð, ø, þ, š, œ and ž keep their small form, and ÿ takes the place of ß.
constexpr std::array<char, 256> rgKeyCapitals = [] {
    std::array<char, 256> table = rgFoldTable;
    for (const char small : std::string_view("\xE6\xE7\xF0\xF8\xFE\x9A\x9C\x9E")) table[uint8_t(small)] = small;
    table[0xFF] = '\xDF';
    return table;
}();

struct Option {
    char letter;
    bool FieldItem::*flag;
};

// Digits and F are not listed, because they carry a value and ParseItemOptions handles them
// itself.
constexpr Option kOptions[] = {
    {'[', &FieldItem::wholeField},     {'A', &FieldItem::nextWord},  {'I', &FieldItem::dropArticle},
    {'L', &FieldItem::lastWord},       {'U', &FieldItem::upperCase}, {'R', &FieldItem::rightAligned},
    {'C', &FieldItem::optionC},        {'D', &FieldItem::optionD},   {'S', &FieldItem::emptyLineAfter},
    {'T', &FieldItem::pageBreakAfter},
};

// A stop of ' ' takes the first word. For "Smith: x" and ':' the result is "Smith", or "Smith:"
// with the stop; if the stop is not found, the whole rest is taken.
std::string_view DocumentBeginning(std::string_view text, char stop, bool withStop) {
    const size_t start = SkipBlanks(text, 0);
    if (stop == ' ') return Extent{start, WordEnd(text, start)}.In(text);
    const size_t found = text.find(stop, start);
    return text.substr(start, found == text.npos ? found : found - start + withStop);
}

std::optional<std::string_view> FindValue(const FieldItem& item, const TermFinder& document, bool withNames) {
    const std::string_view text = document.text;
    if (item.fromStartUpTo) return DocumentBeginning(text, *item.fromStartUpTo, withNames);
    const auto hit = document.FindTermInDocument(item.term);
    if (!hit) return std::nullopt;

    // A date has several words, whatever part of the field is asked for.
    const FieldMode mode = item.optionC ? FieldMode::kField : item.term.bFieldMode;
    return TermValueStart(text, hit->end, mode).In(text);
}

// Removes at most one article, ignoring case: with "A An The", "The Times" becomes "Times". A
// value that is a single word is kept, so "The" does not become empty.
std::string_view WithoutArticle(std::string_view value, std::string_view articles) {
    const size_t firstEnd = WordEnd(value, 0);
    for (size_t at = 0; at < articles.size() && firstEnd < value.size();) {
        const Extent article{at, WordEnd(articles, at)};
        if (EqualsIgnoringCase(article.In(articles), value.substr(0, firstEnd)))
            return value.substr(SkipBlanks(value, firstEnd));
        at = SkipBlanks(articles, article.end);
    }
    return value;
}

}  // namespace

std::optional<FieldItem> ParseItemOptions(std::string_view options) {
    FieldItem item;
    for (size_t at = 0; at < options.size();) {
        if (IsDigit(options[at])) {
            const size_t start = at;
            item.digits = ReadDigits(options, at);
            // Counts the digits as written, so "010" is refused as well.
            if (at - start > kWidthDigits) return std::nullopt;
            continue;
        }
        const char letter = FoldChar(options[at++]);
        if (letter == 'F') {
            // The character behind F is taken as it is, even a digit or an option letter: "F:U10"
            // stops at ':', sets upperCase and a width of 10. At the end of the options it means
            // the first word.
            item.fromStartUpTo = at < options.size() ? options[at++] : ' ';
            continue;
        }
        const Option* option = std::ranges::find(kOptions, letter, &Option::letter);
        if (option == std::end(kOptions)) return std::nullopt;
        item.*option->flag = true;
    }
    return item;
}

void SetItemTerm(FieldItem& item, Term term) {
    // nextWord wins over the options that need the whole field; a mode the term already has is
    // kept when none of them is set.
    if (item.nextWord) term.bFieldMode = FieldMode::kNextWord;
    else if (item.wholeField || item.dropArticle || item.lastWord) term.bFieldMode = FieldMode::kField;
    else if (term.bFieldMode == FieldMode::kNone) MakeFieldTerm(term, FieldMode::kGlued);
    item.term = std::move(term);
}

// Returns false when the term is missing or option C finds no date; a value that is merely empty
// is still a success.
bool ExtractFieldValue(const FieldItem& item, const TermFinder& document, const ValueContext& context,
                       std::string& value) {
    std::optional<std::string_view> found = FindValue(item, document, context.withNames);
    if (!found) return false;
    if (item.optionC) {
        const auto parsed = ParseDate(*found, context.dates);
        if (!parsed) return false;
        const Date& date = parsed->date;
        // Year first and padded with zeros, 6 March 1995 becomes "19950306", so that comparing as
        // text follows the calendar. A weekday gives one digit, 1 for Sunday.
        value = date.weekday ? std::to_string(date.weekday)
                             : fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
    } else {
        // The article goes before the last word is taken, and the limit on length comes after
        // both.
        if (item.dropArticle) found = WithoutArticle(*found, context.articles);
        if (item.lastWord) found = found->substr(WordStart(*found, found->size()));
        value = found->substr(0, kLongestValue);
    }

    std::ranges::replace(value, kLineEnd, ' ');
    if (item.upperCase) TranslateBytes(rgKeyCapitals, value);
    if (const size_t width = item.digits.value_or(0)) {
        // With a width of 5, "Johnson" becomes "Johns" and a right-aligned "42" gets three blanks
        // in front; without that option a short value stays short. A date cut to 4 leaves its
        // year.
        if (value.size() > width) value.resize(width);
        else if (item.rightAligned) value.insert(0, width - value.size(), ' ');
    }
    return true;
}

}  // namespace search
