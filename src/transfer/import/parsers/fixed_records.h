#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads decoded text of fixed-position records.
class FixedRecords {
  public:
    // With a length of 0 each line that is not empty is a record.
    FixedRecords(std::string_view text, size_t recordLength) : text_(text), recordLength_(recordLength) {}

    std::optional<std::string_view> Next();

    size_t Position() const { return position_; }

    // Whether the last record that Next gave was shorter than the length, as in a file cut short.
    bool IsCut() const { return cut_; }

  private:
    std::string_view text_;
    size_t recordLength_;
    size_t position_ = 0;
    bool cut_ = false;
};

// The record's first line with square brackets around the fields that it seems to have. Brackets of its own are shown
// as parentheses.
std::string BuildFixedSample(std::string_view record);

std::string WithoutBrackets(std::string_view sample);

struct MarkedField {
    size_t start;
    std::string text;  // as long as the field is wide
    bool operator==(const MarkedField&) const = default;
};

// A field runs from a "[" to the next bracket.
std::vector<MarkedField> ParseFixedSample(std::string_view sample);
