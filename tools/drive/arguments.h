#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

// What is left of a script's line.
class Arguments {
  public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    // Each takes the one blank that follows too.
    std::string Word() {
        const size_t start = std::min(rest_.find_first_not_of(' '), rest_.size());
        const size_t end = std::min(rest_.find(' ', start), rest_.size());
        const std::string word(rest_.substr(start, end - start));
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return word;
    }

    int Number() { return LeadingInt(Word()); }

    std::string Rest() const { return std::string(rest_); }

    // The rest, with \n, \t and \\ resolved.
    std::string Text() const {
        std::string text;
        for (size_t i = 0; i < rest_.size(); ++i) {
            const char next = i + 1 < rest_.size() ? rest_[i + 1] : '\0';
            const bool escape = rest_[i] == '\\' && Contains("nt\\", next);
            text += !escape ? rest_[i] : next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            i += escape;
        }
        return text;
    }

  private:
    std::string_view rest_;
};
