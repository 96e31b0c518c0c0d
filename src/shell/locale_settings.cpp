// The settings that follow the user's language: money, dates and the order of sorting.

#include <algorithm>

#include "base/charset.h"
#include "base/text.h"
#include "platform/profile.h"
#include "shell/settings.h"

namespace {

constexpr char kMoneyKey[] = "Example money";
constexpr char kDigits[] = "0123456789";
constexpr size_t kMaxMoneyExample = 19;
// With the space that LoadSortTable puts in front, this makes at most 224 ranks, which fit in the
// uint8_t that counts them.
constexpr size_t kMaxSortTable = 223;
constexpr size_t kMaxArticles = 58;

// Gives "1,234.45" for a comma and a point. A separator of '\0' stands for none and is erased,
// which gives "1234.45".
std::string ExampleAmount(const NumberFormat& format) {
    std::string amount = std::string("1") + format.thousandsSeparator + "234" + format.decimalSeparator + "45";
    std::erase(amount, '\0');
    return amount;
}

// Reads an example that MoneyExample may have made. Its separators are those between the digits, whatever characters
// they and the symbol are.
std::optional<NumberFormat> ParseOwnExample(std::string_view example) {
    const size_t hundreds = example.find("234");
    const size_t point = hundreds + 3;
    // There must be a character on either side of 234, as both are read below.
    if (hundreds == example.npos || hundreds == 0 || point >= example.size()) return std::nullopt;

    NumberFormat format;
    // A 1 right before 234 means that thousands are not separated.
    format.thousandsSeparator = example[hundreds - 1] == '1' ? '\0' : example[hundreds - 1];
    format.decimalSeparator = example[point];
    // Rebuilding the amount shows where the symbol is: "1.234,45 EUR" starts with the amount
    // "1.234,45", which leaves " EUR". An example that neither starts nor ends with its amount,
    // such as "$1,234.56", did not come from MoneyExample and is left to GuessNumberFormat.
    const std::string amount = ExampleAmount(format);
    format.symbolBefore = !example.starts_with(amount);
    if (format.symbolBefore && !example.ends_with(amount)) return std::nullopt;
    format.currencySymbol = example.substr(format.symbolBefore ? 0 : amount.size(), example.size() - amount.size());
    return format;
}

// Reads an example that somebody wrote by hand.
NumberFormat GuessNumberFormat(std::string_view example) {
    const size_t point = example.find('.');
    const size_t comma = example.find(',');
    // With both marks present the later one is the decimal sign, and a mark that stands alone is
    // taken for it too. "1.234,56 kr" thus has a decimal comma.
    const bool decimalPoint = point != example.npos && (comma == example.npos || comma < point);
    const size_t firstDigit = example.find_first_of(kDigits);
    // Without a digit firstDigit is npos, and the whole text becomes the symbol.
    const bool symbolBefore = firstDigit != 0;
    const std::string_view symbol =
        symbolBefore ? example.substr(0, firstDigit) : example.substr(example.find_last_of(kDigits) + 1);
    return {std::string(symbol), symbolBefore, decimalPoint ? '.' : ',', decimalPoint ? ',' : '.'};
}

// The example is stored in the DOS character set. That lacks the euro sign, among others; UTF-8 stands in then.
std::string EncodeExample(std::string_view example) {
    const std::string oem = AnsiToOem(example);
    // A character that the DOS set lacks does not survive the round trip, and the difference
    // selects UTF-8.
    return OemToAnsi(oem) == example ? oem : ToUtf8(example);
}

std::string DecodeExample(std::string_view stored) {
    return IsValidUtf8(stored) ? FromUtf8(stored) : OemToAnsi(stored);
}

char ReadFileDefaultCharacter(std::string_view key, std::string_view fallback) {
    return GetProfileString(szIniPath, kFileDefaultsSection, key, fallback)[0];
}

}  // namespace

std::string MoneyExample(const NumberFormat& format) {
    const std::string amount = ExampleAmount(format);
    return format.symbolBefore ? format.currencySymbol + amount : amount + format.currencySymbol;
}

NumberFormat ParseMoneyExample(std::string_view example) {
    NumberFormat format = ParseOwnExample(example).value_or(GuessNumberFormat(example));
    format.currencySymbol = format.currencySymbol.substr(0, kMaxCurrencySymbol);
    return format;
}

void SaveNumberFormat(const NumberFormat& format) {
    WriteProfileString(szIniPath, kProductSection, kMoneyKey, EncodeExample(MoneyExample(format)));
}

void LoadMoneyAndDateFormats() {
    // The default ends in 56, not 45, so GuessNumberFormat reads it: "$" in front, a point for
    // decimals and a comma for thousands.
    const std::string example = DecodeExample(GetProfileString(szIniPath, kProductSection, kMoneyKey, "$1,234.56"));
    numberFormat = ParseMoneyExample(example.substr(0, kMaxMoneyExample));

    const char first = ToUpper(ReadFileDefaultCharacter("Order of date", "MDY"));
    // Just the first letter counts; anything but D or Y means month, day, year.
    dateFormatSettings.order = first == 'D'   ? DateFormatSettings::kDayMonthYear
                               : first == 'Y' ? DateFormatSettings::kYearMonthDay
                                              : DateFormatSettings::kMonthDayYear;
    dateFormatSettings.code = ReadFileDefaultCharacter("Date code", "N");
    dateFormatSettings.separator = ReadFileDefaultCharacter("Date separator", "-");
}

void LoadSortTable() {
    // The table stays all zero when no order is listed. Further down, zero marks a character that
    // has no rank yet.
    sortCollation.fill(0);
    const std::string listed = GetProfileString(szIniPath, kProductSection, "Sort table").substr(0, kMaxSortTable);
    if (listed.empty()) return;

    uint8_t rank = 0;
    for (const char c : " " + listed) {
        // The space ranks first: listing "ba" gives the space 1, b 2 and a 3.
        ++rank;
        if (c >= ' ') sortCollation[c - ' '] = rank;
    }
    // The characters not listed follow in their own order. After "ba" three have ranks, so the
    // exclamation mark gets 4 and the double quote 5.
    rank = sortCollation.size() - std::ranges::count(sortCollation, 0);
    for (uint8_t& entry : sortCollation) {
        if (entry == 0) entry = ++rank;
    }
}

void LoadArticles() {
    const std::string articles = GetProfileString(szIniPath, kProductSection, "Articles of speech", "a an the");
    // A longer list is cut to 58 characters; the default becomes "A AN THE".
    szArticles = ToUpper(articles.substr(0, kMaxArticles));
}
