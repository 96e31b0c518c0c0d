#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reads decoded comma- or tab-separated text row by row, passing over empty lines.
//
// A value that begins with a double quote runs to the quote that stands before a separator or a line end, and two
// quotes in it are one: so spreadsheets write both kinds of file. A quote that nothing closes is text.
class DelimitedRows {
  public:
    DelimitedRows(std::string_view text, char separator) : text_(text), separator_(separator) {}

    // The values hold no control characters. False at the end of the text.
    bool Next(std::vector<std::string>& values);

    size_t Position() const { return position_; }

    // Where in the text each value of the row that Next gave begins, and then where the row ends: value n was read
    // from the text between bounds n and n + 1.
    const std::vector<size_t>& Bounds() const { return bounds_; }

    // Whether a value has opened a quote that nothing up to the end of the text closes, as in a file cut short.
    bool IsCut() const { return !quotesClose_; }

  private:
    std::string TakeValue();
    size_t FindClosingQuote();
    bool MatchFieldSeparator(size_t at) const;

    std::string_view text_;
    char separator_;
    size_t position_ = 0;
    std::vector<size_t> bounds_;
    bool quotesClose_ = true;  // so that the rest of the text is searched in vain only once
};
