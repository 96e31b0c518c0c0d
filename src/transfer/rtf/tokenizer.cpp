/*
 * Cuts rich text into tokens, with position_ as the only state that moves. Next sorts by the first
 * character and leaves backslashes to ReadEscape, which tells hexadecimal bytes, words and symbols
 * apart. The group readers are built on Next, so they see braces just as it does.
 */
#include "transfer/rtf/tokenizer.h"

#include <algorithm>

#include "base/text.h"

namespace rtf {
namespace {

constexpr std::string_view kHexEscape = "\\'";

std::optional<int> HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return {};
}

}  // namespace

bool Tokenizer::IsUnicodeNext() const {
    const std::string_view rest = source_.substr(position_);
    return rest.size() > 2 && rest[0] == '\\' && rest[1] == 'u' && (rest[2] == '-' || IsDigit(rest[2]));
}

Token Tokenizer::Next() {
    while (!AtEnd()) {
        const char c = source_[position_];
        if (c == '\\') return ReadEscape();
        ++position_;
        if (c == '{') return {.kind = Token::kOpen};
        if (c == '}') return {.kind = Token::kClose};
        // Bare line breaks and null bytes are no text in RTF, so the loop passes over them.
        if (c != '\r' && c != '\n' && c != '\0') return {.kind = Token::kText, .character = c};
    }
    return {};
}

Token Tokenizer::ReadEscape() {
    // Must come first, or the apostrophe would come out as a symbol. It still does when two
    // hexadecimal digits do not follow.
    if (const auto byte = ReadHexEscape()) return {.kind = Token::kText, .character = *byte};
    ++position_;
    if (AtEnd()) return {};
    const char c = source_[position_];
    if (IsAsciiLetter(c)) return ReadRtfControlWord();
    ++position_;
    return {.kind = Contains("\\{}", c) ? Token::kText : Token::kSymbol, .character = c};
}

Token Tokenizer::ReadRtfControlWord() {
    const size_t start = position_;
    while (!AtEnd() && IsAsciiLetter(source_[position_])) ++position_;
    Token word{.kind = Token::kWord, .text = source_.substr(start, position_ - start)};
    word.argument = ReadNumber();
    // One blank belongs to the word and a second one is text. For \bin it has to be gone before
    // the bytes are counted.
    if (!AtEnd() && source_[position_] == ' ') ++position_;
    if (!word.IsWord("bin")) return word;

    // A missing or negative count reads nothing, and substr cuts one that is too large, so
    // position_ cannot pass the end, which AtEnd tests by equality.
    const std::string_view bytes = source_.substr(position_, std::max(word.argument.value_or(0), 0));
    position_ += bytes.size();
    return {.kind = Token::kBinary, .text = bytes};
}

std::optional<int> Tokenizer::ReadNumber() {
    const std::string_view rest = source_.substr(position_);
    const size_t firstDigit = rest.starts_with('-') ? 1 : 0;
    size_t end = firstDigit;
    while (end < rest.size() && IsDigit(rest[end])) ++end;
    // A minus sign without digits is not consumed and stays text.
    if (end == firstDigit) return {};
    position_ += end;
    return LeadingInt(rest.substr(0, end));
}

// Consumes all four characters or none, so a caller can go on to try something else. \'e9 gives 14
// * 16 + 9 = 233.
std::optional<char> Tokenizer::ReadHexEscape() {
    const std::string_view escape = source_.substr(position_, kHexEscape.size() + 2);
    if (escape.size() < kHexEscape.size() + 2 || !escape.starts_with(kHexEscape)) return {};
    const auto high = HexDigit(escape[kHexEscape.size()]), low = HexDigit(escape.back());
    if (!high || !low) return {};
    position_ += escape.size();
    return static_cast<char>(*high << 4 | *low);
}

// Expects the opening brace to be read already, hence depth 1. Going through Next keeps escaped
// braces and those within \bin data out of the count.
void Tokenizer::SkipRtfGroup() {
    for (size_t depth = 1; depth > 0 && !AtEnd();) {
        const Token::Kind kind = Next().kind;
        if (kind == Token::kOpen) ++depth;
        if (kind == Token::kClose) --depth;
    }
}

Token Tokenizer::NextInGroup() {
    Token token = Next();
    for (; token.kind == Token::kOpen; token = Next()) SkipRtfGroup();
    return token;
}

std::string Tokenizer::ReadRtfArgument(std::string_view delimiters) {
    std::string value;
    // Only the raw character is compared, so a delimiter written as \'hh becomes part of the
    // value.
    while (!AtEnd() && !Contains(delimiters, source_[position_])) {
        const auto escaped = ReadHexEscape();
        value += escaped ? *escaped : source_[position_++];
    }
    return value;
}

std::string Tokenizer::ReadHexToMemory() {
    std::string bytes;
    bool halfRead = false;
    for (Token token = NextInGroup(); !token.EndsGroup(); token = NextInGroup()) {
        if (token.kind == Token::kBinary) bytes += token.text;
        const auto digit = token.kind == Token::kText ? HexDigit(token.character) : std::nullopt;
        if (!digit) continue;
        // The digits "4f" first append 0x40 and then fill in the low half, 0x4f. After an odd
        // number of digits the last low half stays 0.
        if (halfRead) bytes.back() |= static_cast<char>(*digit);
        else bytes += static_cast<char>(*digit << 4);
        halfRead = !halfRead;
    }
    return bytes;
}

}  // namespace rtf
