/*
 * Reads records one after another, turns a record into a bracketed sample, and turns such a sample
 * back into field positions. The brackets take up no column, so the columns of a sample are those
 * of its record.
 */
#include "transfer/import/parsers/fixed_records.h"

#include <algorithm>

#include "transfer/import/parsers/plain_text.h"

namespace {

constexpr char kOpen = '[', kClose = ']';
constexpr int kBlanksPerField = 2;

char ShownCharacter(char c) { return c == kOpen ? '(' : c == kClose ? ')' : std::max(c, ' '); }

}  // namespace

std::optional<std::string_view> FixedRecords::Next() {
    const size_t text = SkipLineEnds(text_, position_);
    if (text == text_.size()) return {};
    // With a fixed length, line ends ahead are not skipped but count as bytes of the record.
    if (recordLength_ == 0) position_ = text;
    const std::string_view rest = text_.substr(position_);
    if (rest.starts_with(kEndOfFileMark)) return {};
    const std::string_view record = rest.substr(0, recordLength_ > 0 ? recordLength_ : rest.find_first_of("\r\n"));
    position_ += record.size();
    cut_ = record.size() < recordLength_;
    return record;
}

std::string BuildFixedSample(std::string_view record) {
    std::string sample{kOpen};
    int blanks = 0;
    for (const char c : record.substr(0, record.find_first_of("\r\n"))) {
        if (c == ' ') {
            ++blanks;
        } else if (blanks >= kBlanksPerField) {
            // The blanks stay with the field on their left: "SMITH   42" becomes "[SMITH   ][42]".
            sample += {kClose, kOpen};
            blanks = 0;
        }
        sample += ShownCharacter(c);
    }
    return sample + kClose;
}

std::string WithoutBrackets(std::string_view sample) {
    std::string text(sample);
    std::erase_if(text, [](char c) { return c == kOpen || c == kClose; });
    return text;
}

std::vector<MarkedField> ParseFixedSample(std::string_view sample) {
    std::vector<MarkedField> fields;
    size_t column = 0;
    bool inField = false;
    for (const char c : sample) {
        if (c == kOpen) fields.push_back({column});
        // "[AB ]x[C]" gives "AB " at column 0 and "C" at 4: text between fields is left out but
        // still counts as a column.
        if (c == kOpen || c == kClose) {
            inField = c == kOpen;
        } else {
            if (inField) fields.back().text += c;
            ++column;
        }
    }
    return fields;
}
