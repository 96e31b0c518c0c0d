#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "search/engine/context.h"
#include "search/engine/field_item.h"
#include "search/engine/keywords.h"

// Cuts the plain text of a request into terms and brace keywords.
namespace search {

// A word or bracketed phrase outside the braces. Operators, numbers and dates are words too.
struct Word {
    std::string written;  // without its brackets
    bool bracketed = false;
    Term term;
    bool outputValue = false, totalValue = false;  // as its closing colons say
};

// A keyword with its arguments.
struct Command {
    Keyword keyword;
    unsigned traits = 0;
    int number = 0, secondNumber = 0;  // also a group level
    bool relative = false;             // the number has a "+"
    char character = 0;                // also the option letter, in upper case
    std::string text;                  // a literal, or the style letters
    Term term;
    ContextSpec context;
    std::vector<FieldItem> items;

    // Filled in by the parser.
    bool optional = false;  // OPT came before it
    size_t slot = 0;        // which of the statistics, or of the group commands, it is
};

struct Token {
    size_t position;
    std::variant<Word, Command> value;
};

// Shown as the message, followed by the request from the position to the end of its line.
struct RequestError {
    std::string_view message;
    size_t position;
};

struct TokenList {
    std::vector<Token> tokens;
    std::optional<RequestError> error;
};

// A literal request has no keywords and no fields.
TokenList ReadRequestTokens(std::string_view request, char fieldCharacter, bool literal);

}  // namespace search
