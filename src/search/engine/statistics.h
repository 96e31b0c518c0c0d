#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "search/engine/parsed_request.h"

// The totals and counts that are written when a run ends.
namespace search {

struct SearchStatSlot {
    double value = 0;
    int64_t count = 0;
    bool used = false;  // some document has come as far as its term

    void Add(double moreValue, int64_t moreCount) { *this = {value + moreValue, count + moreCount, true}; }
};

// With two decimals and thousands separators; a huge one with an exponent.
std::string FormatResult(double value);

void OutputNumber(double value);
void OutputCount(int64_t count);

// The total and, for several values, "/ count -> average".
void WriteTotalLine(double total, int64_t count);

// A row for each slot in use.
void WriteStatistics(std::span<const StatisticsItem> items, std::span<const SearchStatSlot> slots);

}  // namespace search
