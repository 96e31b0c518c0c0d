#include "search/engine/statistics.h"

#include <fmt/format.h>

#include <cmath>

#include "search/engine/money.h"
#include "search/engine/output.h"
#include "search/engine/strings.h"

namespace search {

std::string FormatResult(double value) {
    constexpr double kLargestInFull = 1e13;
    return std::abs(value) > kLargestInFull ? fmt::format("{:e}", value)
                                            : GroupThousands(fmt::format("{:.2f}", value), false);
}

void OutputNumber(double value) { requestOutput.AppendOutputText(GroupThousands(fmt::format("{:.2f}", value), false)); }

void OutputCount(int64_t count) { requestOutput.AppendOutputText(GroupThousands(std::to_string(count), false)); }

void WriteTotalLine(double total, int64_t count) {
    OutputNumber(total);
    if (count < 2) return;
    requestOutput.AppendOutputText(strings::kDividedBy);
    OutputCount(count);
    requestOutput.AppendOutputText(strings::kGivesAverage);
    OutputNumber(total / count);
}

void WriteStatistics(std::span<const StatisticsItem> items, std::span<const SearchStatSlot> slots) {
    for (size_t i = 0; i < std::min(items.size(), kMaxStatistics); ++i) {
        if (!slots[i].used) continue;
        requestOutput.MoveBelow({});
        requestOutput.AppendOutputText('"' + items[i].text + '"');
        if (slots[i].value != 0) {
            WriteTotalLine(slots[i].value, slots[i].count);
        } else {
            requestOutput.AppendOutputText(items[i].countsDocuments ? strings::kOccursIn : strings::kOccurs);
            OutputCount(slots[i].count);
            requestOutput.AppendOutputText(items[i].countsDocuments ? strings::kDocuments : strings::kTimes);
        }
    }
}

}  // namespace search
