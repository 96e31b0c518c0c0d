#pragma once

#include <optional>
#include <vector>

#include "search/engine/parsed_request.h"

namespace search {

// The parser's place among the tokens. After a failure the stream is at its end.
class TokenStream {
  public:
    explicit TokenStream(TokenList list) : list_(std::move(list)) {}

    bool AtEnd() const { return list_.error || next_ >= list_.tokens.size(); }
    size_t Position() const { return AtEnd() ? std::string_view::npos : list_.tokens[next_].position; }

    // Null when something else stands there.
    const Word* PeekWord(size_t ahead = 0) const { return Peek<Word>(ahead); }
    const Command* PeekCommand(size_t ahead = 0) const { return Peek<Command>(ahead); }

    bool IsKeyword(Keyword keyword, size_t ahead = 0) const;
    bool IsArrow() const;

    // An arithmetic sign with nothing to work on is no operator, so that a "*" can end a request.
    std::optional<Operator> PeekOperator() const;

    void Skip(size_t count = 1) { next_ += count; }
    bool Take(Keyword keyword);

    size_t Mark() const { return next_; }
    void Rewind(size_t mark) { next_ = mark; }

    void Fail(std::string_view message, size_t position);
    const std::optional<RequestError>& error() const { return list_.error; }

  private:
    template <class T>
    const T* Peek(size_t ahead) const {
        if (list_.error || next_ + ahead >= list_.tokens.size()) return nullptr;
        return std::get_if<T>(&list_.tokens[next_ + ahead].value);
    }

    TokenList list_;
    size_t next_ = 0;
};

}  // namespace search
