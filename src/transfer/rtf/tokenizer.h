#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtf {

struct Token {
    enum Kind {
        kEnd,
        kOpen,
        kClose,
        kWord,    // `text` is its name
        kSymbol,  // a backslash and `character`
        kText,    // `character`, written as itself, escaped, or in hexadecimal
        kBinary,  // `text` is the bytes of a \bin
    };
    Kind kind = kEnd;
    char character = 0;
    std::string_view text;
    std::optional<int> argument;

    bool IsWord(std::string_view name) const { return kind == kWord && text == name; }
    bool EndsGroup() const { return kind == kClose || kind == kEnd; }
};

// Cuts rich text into tokens. Any bytes are acceptable, and every token but kEnd consumes at least one. A copy reads on
// independently; the source must outlive both.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view source) : source_(source) {}

    Token Next();
    Token Peek() const { return Tokenizer(*this).Next(); }
    size_t Position() const { return position_; }

    // Whether a \u word comes next, without reading it.
    bool IsUnicodeNext() const;

    // Steps behind the closing brace of the group that it is in.
    void SkipRtfGroup();

    // As Next, but passes over inner groups whole: the end of this group is the only brace that it gives.
    Token NextInGroup();

    // The bytes up to one of `delimiters`, which stays unread. Only \'hh is an escape here.
    std::string ReadRtfArgument(std::string_view delimiters);

    // The bytes that the rest of the group spells in hexadecimal or holds as \bin. Steps behind the closing brace.
    std::string ReadHexToMemory();

  private:
    bool AtEnd() const { return position_ == source_.size(); }
    Token ReadEscape();
    Token ReadRtfControlWord();
    std::optional<int> ReadNumber();
    std::optional<char> ReadHexEscape();

    std::string_view source_;
    size_t position_ = 0;
};

}  // namespace rtf
