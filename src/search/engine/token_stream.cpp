/*
 * Looks ahead in the parser's token list to tell keywords, arrows and operators apart, moving on
 * only when Take succeeds. A bracketed word is plain text here, so neither an arrow nor an
 * operator is seen in it.
 */
#include "search/engine/token_stream.h"

namespace search {
namespace {

// Comparisons are unions of three bits, so both spellings of a pair, such as "<=" and "=<", give
// the same operator.
constexpr std::pair<std::string_view, unsigned> kOperators[] = {
    {"<", kLess},
    {"=", kEqual},
    {">", kGreater},
    {"<=", kLess | kEqual},
    {"=<", kLess | kEqual},
    {">=", kGreater | kEqual},
    {"=>", kGreater | kEqual},
    {"<>", kLess | kGreater},
    {"><", kLess | kGreater},
    {"+", kAdd},
    {"-", kSubtract},
    {"*", kMultiply},
    {"/", kDivide},
    {"\\", kDivideInto},
};

}  // namespace

bool TokenStream::IsKeyword(Keyword keyword, size_t ahead) const {
    const Command* command = PeekCommand(ahead);
    return command && command->keyword == keyword;
}

bool TokenStream::IsArrow() const {
    const Word* word = PeekWord();
    return word && !word->bracketed && word->written == "->";
}

std::optional<Operator> TokenStream::PeekOperator() const {
    const Word* word = PeekWord();
    if (!word || word->bracketed) return std::nullopt;
    for (const auto& [written, bits] : kOperators) {
        if (word->written != written) continue;
        // Commands between the sign and its operand are passed over. In a request that ends with
        // "*", or with "*" and commands alone, no word follows and the sign is not an operator.
        size_t operand = 1;
        while (PeekCommand(operand)) ++operand;
        if (IsComparison(Operator(bits)) || PeekWord(operand)) return Operator(bits);
    }
    return std::nullopt;
}

bool TokenStream::Take(Keyword keyword) {
    if (!IsKeyword(keyword)) return false;
    Skip();
    return true;
}

void TokenStream::Fail(std::string_view message, size_t position) {
    // The first error is kept; later ones are mostly its consequences.
    if (!list_.error) list_.error = RequestError{message, position};
}

}  // namespace search
