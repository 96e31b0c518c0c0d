#include "search/engine/numbers.h"

#include <array>
#include <charconv>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/file/text_primitives.h"

namespace search {
namespace {

constexpr size_t kLongestNumber = 256;  // a whole line

bool RemovePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

bool IsNumberTerm(std::string_view word, char decimalSeparator, bool time) {
    RemovePrefix(word, "-");
    RemovePrefix(word, {&decimalSeparator, 1});
    if (!IsDigit(CharAt(word, 0))) return false;
    for (size_t i = 1; i < word.size(); ++i) {
        const char c = FoldChar(word[i]);
        const bool exponent = c == 'E' || (c == '-' && FoldChar(word[i - 1]) == 'E');
        if (!IsDigit(c) && c != ',' && c != '.' && !exponent && !(time && c == ':')) return false;
    }
    return true;
}

double ParseFieldNumber(std::string_view word, const NumberFormat& format) {
    // The sign may stand on either side of the currency symbol.
    bool negative = RemovePrefix(word, "-");
    const std::string_view symbol = Trim(format.currencySymbol);
    if (!RemovePrefix(word, symbol)) RemovePrefix(word, symbol.substr(0, 1));
    if (!negative && !RemovePrefix(word, "+")) negative = RemovePrefix(word, "-");

    std::array<char, kLongestNumber> digits;
    size_t length = 0;
    for (const char c : word.substr(0, digits.size()))
        if (c != format.thousandsSeparator) digits[length++] = c == format.decimalSeparator ? '.' : c;

    // Names such as Nancy must not be read as "nan".
    double value = 0;
    if (length > 0 && (IsDigit(digits[0]) || digits[0] == '.'))
        std::from_chars(digits.data(), digits.data() + length, value);
    return negative ? 0 - value : value;
}

double ParseTime(std::string_view text) {
    constexpr int kNoon = 12;
    constexpr double kSixty = 60;
    size_t at = 0;
    const auto readPart = [&] { return CharAt(text, at) == ':' ? ReadDigits(text, ++at) : 0; };
    int hours = ReadDigits(text, at);
    if (at == 0) return 0;
    const int minutes = readPart();
    const int seconds = readPart();
    const char half = FoldChar(CharAt(text, SkipBlanksInLine(text, at)));
    if (half == 'P' && hours < kNoon) hours += kNoon;
    if (half == 'A' && hours == kNoon) hours = 0;
    return hours + (minutes + seconds / kSixty) / kSixty;
}

void Values::Add(double value) {
    minimum_ = count_ == 0 ? value : std::min(minimum_, value);
    maximum_ = count_ == 0 ? value : std::max(maximum_, value);
    sum_ += value;
    ++count_;
}

void Values::AddWords(std::string_view field, const NumberFormat& format) {
    for (size_t at = SkipBlanks(field, 0); at < field.size();) {
        const Extent word{at, WordEnd(field, at)};
        Add(ParseFieldNumber(word.In(field), format));
        at = SkipBlanks(field, word.end);
    }
}

double Values::Result(Aggregate aggregate) const {
    switch (aggregate) {
        case Aggregate::kAverage: return count_ > 1 ? sum_ / count_ : sum_;
        case Aggregate::kCount: return count_;
        case Aggregate::kMinimum: return minimum_;
        case Aggregate::kMaximum: return maximum_;
        default: return sum_;
    }
}

}  // namespace search
