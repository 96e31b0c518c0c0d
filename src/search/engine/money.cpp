/*
 * Rewrites a plain number with the user's separators and, on request, the currency symbol.
 */
#include "search/engine/money.h"

#include <algorithm>

#include "shell/settings.h"

std::string GroupThousands(std::string_view number, bool withCurrency) {
    constexpr size_t kGroup = 3;
    std::string text(number);
    const size_t point = std::min(text.find('.'), text.size());
    if (point < text.size()) text[point] = numberFormat.decimalSeparator;
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from right to left, so an insertion shifts no later place: "-1234567" gets separators
    // at 5 and then 2. The strict > keeps one from landing right behind the sign.
    if (numberFormat.thousandsSeparator)
        for (size_t at = point; at > firstDigit + kGroup; at -= kGroup)
            text.insert(at - kGroup, 1, numberFormat.thousandsSeparator);
    if (!withCurrency) return text;
    return numberFormat.symbolBefore ? numberFormat.currencySymbol + text : text + numberFormat.currencySymbol;
}
