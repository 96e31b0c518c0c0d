/*
 * Cuts text into rows and values with position_ as the one cursor: Next takes values until one is
 * not followed by the separator, and TakeValue leaves the cursor right behind the value it read.
 * FindClosingQuote just looks ahead and so decides whether a value is taken as quoted or as plain
 * text.
 */
#include "transfer/import/parsers/delimited_rows.h"

#include "base/text.h"
#include "transfer/import/parsers/plain_text.h"

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kDoubledQuote = "\"\"";

}  // namespace

bool DelimitedRows::Next(std::vector<std::string>& values) {
    values.clear();
    bounds_.clear();
    position_ = SkipLineEnds(text_, position_);
    if (position_ == text_.size() || text_[position_] == kEndOfFileMark) return false;
    for (;; ++position_) {
        // For "a,b" the bounds become 0, 2 and 3. A separator at the end of a row is followed by
        // one more value, an empty one.
        bounds_.push_back(position_);
        values.push_back(TakeValue());
        if (position_ == text_.size() || text_[position_] != separator_) break;
    }
    bounds_.push_back(position_);
    values.back().resize(TrimRight(values.back()).size());
    return true;
}

std::string DelimitedRows::TakeValue() {
    const size_t start = position_;
    if (const size_t closing = FindClosingQuote(); closing != text_.npos) {
        position_ = closing + 1;
        return WithoutControls(ReplaceAll(text_.substr(start + 1, closing - start - 1), kDoubledQuote, "\""));
    }
    while (!MatchFieldSeparator(position_)) ++position_;
    return WithoutControls(text_.substr(start, position_ - start));
}

size_t DelimitedRows::FindClosingQuote() {
    if (!quotesClose_ || !text_.substr(position_).starts_with(kQuote)) return text_.npos;
    bool laterLine = false;
    for (size_t at = position_ + 1; at < text_.size(); ++at) {
        laterLine = laterLine || IsLineEndByte(text_[at]);
        if (text_[at] != kQuote) continue;
        if (MatchFieldSeparator(at + 1)) return at;
        // The test above has ruled out the end of the text, so at + 1 is a valid index. Both
        // quotes of a pair are passed, or the second could be taken for the closing one.
        if (text_[at + 1] == kQuote) ++at;
        // A lone quote on a later line more likely opens a value there: this one must not swallow the rows between.
        else if (laterLine) return text_.npos;
    }
    quotesClose_ = false;
    return text_.npos;
}

bool DelimitedRows::MatchFieldSeparator(size_t at) const {
    return at == text_.size() || text_[at] == separator_ || IsLineEndByte(text_[at]);
}
