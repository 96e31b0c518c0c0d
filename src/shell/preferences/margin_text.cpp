#include "shell/preferences/margin_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "shell/settings.h"

namespace {

constexpr int kSixteenthsPerInch = 16;
constexpr int kThousand = 1000;
constexpr int kCentimetersPer100Inches = 254;
constexpr double kLargestRead = 1000;
constexpr double kRoundingSlack = 1e-6;

char DecimalSeparator() { return numberFormat.decimalSeparator ? numberFormat.decimalSeparator : '.'; }

}  // namespace

std::string FormatMargin(int sixteenths) {
    // Rounded up, because reading rounds down.
    int thousandths = (std::abs(sixteenths) * kThousand + kSixteenthsPerInch - 1) / kSixteenthsPerInch;
    if (fMetricUnits) thousandths = MulDiv(thousandths, kCentimetersPer100Inches, 100);
    return fmt::format("{}{}{}{:03}{}", sixteenths < 0 ? "-" : "", thousandths / kThousand, DecimalSeparator(),
                       thousandths % kThousand, fMetricUnits ? "cm" : "\"");
}

int ReadMargin(std::string_view text) {
    std::string number(Trim(text));
    std::ranges::replace(number, DecimalSeparator(), '.');
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    if (!std::isfinite(value)) return 0;
    value = std::clamp(value, -kLargestRead, kLargestRead);
    const double inches = fMetricUnits ? value * 100 / kCentimetersPer100Inches : value;
    return static_cast<int>(inches * kSixteenthsPerInch + std::copysign(kRoundingSlack, inches));
}
