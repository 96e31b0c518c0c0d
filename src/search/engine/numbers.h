#pragma once

#include <cstdint>
#include <string_view>

#include "shell/settings.h"

// Numbers and times of day, as documents and requests write them.
namespace search {

constexpr double kHoursPerDay = 24;

// Whether a word of a request is a number rather than something to search for. Only a time may hold colons.
bool IsNumberTerm(std::string_view word, char decimalSeparator, bool time);

// The amount that a word begins with; 0 when it is none.
double ParseFieldNumber(std::string_view word, const NumberFormat& format);

// Whether the amount that a word begins with is too large for a double, which ParseFieldNumber reads as 0.
bool IsPastDoubleRange(std::string_view word, const NumberFormat& format);

// "1:30 pm" is 13.5.
double ParseTime(std::string_view text);

enum class Aggregate { kNone, kSum, kAverage, kCount, kMinimum, kMaximum };

// The values that a term has in one document.
class Values {
  public:
    void Add(double value);
    void AddWords(std::string_view field, const NumberFormat& format);

    int64_t count() const { return count_; }

    // kNone gives the sum.
    double Result(Aggregate aggregate) const {
        switch (aggregate) {
            case Aggregate::kAverage: return count_ > 1 ? sum_ / count_ : sum_;
            case Aggregate::kCount: return count_;
            case Aggregate::kMinimum: return minimum_;
            case Aggregate::kMaximum: return maximum_;
            default: return sum_;
        }
    }

  private:
    int64_t count_ = 0;
    double sum_ = 0, minimum_ = 0, maximum_ = 0;
};

}  // namespace search
