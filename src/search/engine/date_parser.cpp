/*
 * Parses the date conditions of a request from its tokens into a DateTest, or into a Calculation
 * when only the days between two dates are asked for. StartsDateCondition looks ahead and rewinds;
 * ParseDateTerm then reads for good, operand by operand with the offsets behind each. Errors are
 * reported through the token stream, and the functions still return a value of their type.
 */
#include "search/engine/date_parser.h"

#include "base/text.h"
#include "search/engine/numbers.h"
#include "search/engine/plain_text.h"
#include "search/engine/strings.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr std::string_view kToday = "[]";
const NumberFormat kOffsetFormat{.currencySymbol = "", .thousandsSeparator = 0};  // a count of days, months or years

// Passes at least one word, also when it is no date.
std::optional<DateOperand> ReadDateOrField(TokenStream& tokens, const DateSyntax& syntax) {
    const Word* word = tokens.PeekWord();
    if (!word) return std::nullopt;
    const size_t start = tokens.Position();
    tokens.Skip();
    if (word->term.bFieldMode == FieldMode::kField) return DateOperand{.field = word->term};
    if (word->written == kToday) return DateOperand{.date = syntax.dates.today};

    // A date without brackets may take several words, so it is parsed from the request's own text,
    // up to the line's end or the next "{". The tokens that begin within the parsed length are
    // then skipped: for "March 5, 2020" those within 13 characters.
    const size_t end = std::min(EndOfLine(syntax.request, start), syntax.request.find('{', start));
    const auto parsed =
        ParseDate(word->bracketed ? word->written : Extent{start, end}.In(syntax.request), syntax.dates);
    if (!parsed) return std::nullopt;
    while (!word->bracketed && tokens.Position() < start + parsed->length) tokens.Skip();
    return DateOperand{.date = parsed->date};
}

DateOperand ReadDateOperand(TokenStream& tokens, const DateSyntax& syntax, size_t wantedBy) {
    const size_t position = tokens.Position();
    if (!tokens.PeekWord()) tokens.Fail(strings::kCommandError, wantedBy);
    const std::optional<DateOperand> operand = ReadDateOrField(tokens, syntax);
    if (!operand) tokens.Fail(strings::kBadDate, position);
    // After a failure the caller gets an empty operand and need not test for one.
    return operand.value_or(DateOperand{});
}

// An operator, a number, and a unit unless it is days.
DateOffset ReadDateOffset(TokenStream& tokens) {
    // The operator is still the current token, and its number is the word behind it.
    const Word* number = tokens.PeekWord(1);
    if (!number || !IsNumberTerm(number->written, '.', false)) {
        tokens.Fail(strings::kCommandError, tokens.Position());
        return {};
    }
    // Read as the whole number in front of its exponent, it would be a day or so.
    if (IsPastDoubleRange(number->written, kOffsetFormat)) {
        // Passes the operator, so that the error points at the number.
        tokens.Skip();
        tokens.Fail(strings::kCommandError, tokens.Position());
        return {};
    }
    // Any other operator counts as plus, which includes the comparison in front of a distance.
    const int sign = tokens.PeekOperator() == kSubtract ? -1 : 1;
    // The lower bound keeps the product within int, since INT32_MIN has no positive counterpart.
    DateOffset offset{sign * std::max(LeadingInt(number->written), -INT32_MAX)};
    tokens.Skip(2);

    const Word* unit = tokens.PeekWord();
    // Without a unit the offset is in days, and the word stays for whatever is parsed next.
    if (!unit || unit->bracketed || unit->term.bFieldMode != FieldMode::kNone) return offset;
    // The first letter decides, so "m" and "months" are the same.
    switch (FoldChar(unit->written.front())) {
        case 'D': break;
        case 'M': offset.unit = DateOffset::kMonths; break;
        case 'Y': offset.unit = DateOffset::kYears; break;
        default: return offset;
    }
    tokens.Skip();
    return offset;
}

void ReadDateOffsets(TokenStream& tokens, DateOperand& operand) {
    while (tokens.PeekOperator() == kAdd || tokens.PeekOperator() == kSubtract)
        operand.offsets.push_back(ReadDateOffset(tokens));
}

std::optional<Operator> PeekComparison(const TokenStream& tokens) {
    const std::optional<Operator> op = tokens.PeekOperator();
    return op && IsComparison(*op) ? op : std::nullopt;
}

}  // namespace

bool StartsDateCondition(TokenStream& tokens, const DateSyntax& syntax) {
    const size_t mark = tokens.Mark();
    // What it reads is dropped, as only the token behind it matters. It reports no errors, so a
    // trial on words that are no date leaves no trace once rewound.
    ReadDateOrField(tokens, syntax);
    const bool starts = tokens.PeekOperator() || tokens.IsKeyword(Keyword::kTo);
    tokens.Rewind(mark);
    return starts;
}

// Reads three forms: two dates with a comparison between them, two dates joined by TO, and the
// latter followed by a comparison and a distance.
std::variant<DateTest, Calculation> ParseDateTerm(TokenStream& tokens, const DateSyntax& syntax, bool any) {
    const size_t start = tokens.Position();
    DateTest test{.left = ReadDateOperand(tokens, syntax, start)};
    test.left.any = any;
    ReadDateOffsets(tokens, test.left);

    const size_t joint = tokens.Position();
    if (tokens.Take(Keyword::kTo)) {
        test.right = ReadDateOperand(tokens, syntax, joint);
        const std::optional<Operator> comparison = PeekComparison(tokens);
        // Nothing is compared, so the days between the dates become the first value of a
        // calculation.
        if (!comparison) return Calculation{.first = Calculation::DaysBetween{test.left, test.right}};
        test.comparison = *comparison;
        // The comparison is not skipped first, because ReadDateOffset expects to stand on an
        // operator: in "< 14 days" it passes the "<" along with the 14.
        test.apart = ReadDateOffset(tokens);
    } else if (const std::optional<Operator> comparison = PeekComparison(tokens)) {
        test.comparison = *comparison;
        tokens.Skip();
        test.right = ReadDateOperand(tokens, syntax, joint);
        ReadDateOffsets(tokens, test.right);
    } else {
        tokens.Fail(strings::kCommandError, start);
    }
    return test;
}

}  // namespace search
