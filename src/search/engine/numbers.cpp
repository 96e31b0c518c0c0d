#include "search/engine/numbers.h"

#include <array>
#include <charconv>
#include <optional>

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

// Takes the sign and the currency symbol off the front, which may stand in either order. Returns whether it was minus.
bool RemoveSignAndSymbol(std::string_view& word, const NumberFormat& format) {
    bool negative = RemovePrefix(word, "-");
    const std::string_view symbol = Trim(format.currencySymbol);
    if (!RemovePrefix(word, symbol)) RemovePrefix(word, symbol.substr(0, 1));
    if (!negative && !RemovePrefix(word, "+")) negative = RemovePrefix(word, "-");
    return negative;
}

// Most amounts begin with a digit, in front of which there is nothing to take off, unless the symbol begins with one.
bool MayHaveSignOrSymbol(std::string_view word, const NumberFormat& format) {
    if (!IsDigit(CharAt(word, 0))) return true;
    for (const char c : format.currencySymbol)
        if (c != ' ' && c != '\t') return IsDigit(c);
    return false;
}

// The word as from_chars reads it: without the thousands separators, and with a point for the decimal separator.
// Empty unless it begins with a digit or a point, so that names such as Nancy are not read as "nan".
std::string_view PlainDigits(std::string_view word, const NumberFormat& format,
                             std::array<char, kLongestNumber>& digits) {
    size_t length = 0;
    for (const char c : word.substr(0, digits.size()))
        if (c != format.thousandsSeparator) digits[length++] = c == format.decimalSeparator ? '.' : c;
    if (length == 0 || !(IsDigit(digits[0]) || digits[0] == '.')) length = 0;
    return {digits.data(), length};
}

// The number at the front of the word; 0 when there is none, or when it lies beyond the range of a double.
double ReadNumber(std::string_view word, const NumberFormat& format) {
    std::array<char, kLongestNumber> buffer;
    const std::string_view digits = PlainDigits(word, format, buffer);
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The power of ten of the first digit that is not 0, exponent included: 2 for 123.4, -3 for 0.0012 and 3 for 1e3.
int64_t DecimalMagnitude(std::string_view digits) {
    constexpr int64_t kHuge = int64_t{1} << 40;  // far beyond any double, and far from wrapping
    int64_t power = -1;
    bool point = false, significant = false;
    size_t at = 0;
    for (; at < digits.size() && (IsDigit(digits[at]) || (digits[at] == '.' && !point)); ++at) {
        if (digits[at] == '.') {
            point = true;
        } else if (significant || digits[at] != '0') {
            significant = true;
            if (!point) ++power;
        } else if (point) {
            --power;
        }
    }
    if (at < digits.size() && FoldChar(digits[at]) == 'E') {
        const bool negative = CharAt(digits, ++at) == '-';
        if (negative || CharAt(digits, at) == '+') ++at;
        int64_t exponent = 0;
        for (; at < digits.size() && IsDigit(digits[at]); ++at)
            exponent = std::min(exponent * 10 + digits[at] - '0', kHuge);
        power += negative ? -exponent : exponent;
    }
    return power;
}

// The same for a number of up to 15 digits, with or without a point, in one pass. It is a whole number that a double
// holds exactly, divided by a power of ten that it holds exactly too: the one division rounds it to the nearest double,
// as from_chars would. Empty for any other number, and when a separator is a digit.
std::optional<double> ReadShortDecimal(std::string_view word, const NumberFormat& format) {
    constexpr ptrdiff_t kMostDigits = 15;  // below 2^53
    static constexpr std::array<double, kMostDigits + 1> kPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char thousands = format.thousandsSeparator, decimal = format.decimalSeparator;
    if (IsDigit(thousands) || IsDigit(decimal)) return std::nullopt;
    uint64_t mantissa = 0;
    ptrdiff_t digits = 0, decimals = 0;
    bool point = false;
    const char* at = word.data();
    const char* const end = at + std::min(word.size(), kLongestNumber);
    while (true) {
        // Nearly every byte of an amount is a digit: they have a loop of their own. Too many of them wrap the
        // mantissa, which is then thrown away.
        const char* const run = at;
        for (; at != end; ++at) {
            const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};  // a non-digit wraps above 9
            if (digit > 9) break;
            mantissa = mantissa * 10 + digit;
        }
        digits += at - run;
        if (point) decimals += at - run;
        if (digits > kMostDigits) return std::nullopt;
        if (at == end) break;
        char c = *at++;
        if (c == thousands) continue;
        if (c == decimal) c = '.';
        if (c == '.' && !point) {
            point = true;
        } else if (c == '.' || c == 'e' || c == 'E' || digits == 0) {
            return std::nullopt;  // what from_chars might read on, or no number
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    return double(mantissa) / kPowersOfTen[decimals];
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

bool IsPastDoubleRange(std::string_view word, const NumberFormat& format) {
    if (MayHaveSignOrSymbol(word, format)) RemoveSignAndSymbol(word, format);
    std::array<char, kLongestNumber> buffer;
    const std::string_view digits = PlainDigits(word, format, buffer);
    double value = 0;
    const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
    // A number too small to tell from 0 is 0, which is near enough what it says.
    return error == std::errc::result_out_of_range && DecimalMagnitude(digits) > 0;
}

double ParseFieldNumber(std::string_view word, const NumberFormat& format) {
    const bool negative = MayHaveSignOrSymbol(word, format) && RemoveSignAndSymbol(word, format);
    const std::optional<double> decimal = ReadShortDecimal(word, format);
    const double value = decimal ? *decimal : ReadNumber(word, format);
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

}  // namespace search
