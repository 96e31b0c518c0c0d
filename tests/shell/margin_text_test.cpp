/*
 * Checks the way from typed text through the stored margin to the shown text, and back, under the
 * global unit and decimal separator.
 */
#include "shell/preferences/margin_text.h"

#include <gtest/gtest.h>

#include "base/scoped.h"
#include "editor/format/line_changes.h"
#include "shell/settings.h"

namespace {

TEST(MarginText, ShowsWhatWillBeStored) {
    // 5 typed as centimetres comes back as 4.923cm, because the stored margin moves in coarser
    // steps; text without a number gives zero.
    const struct {
        bool metric;
        char point;
        const char* typed;
        const char* shown;
    } cases[] = {
        {false, '.', "2.5", "2.500\""},  {true, '.', "5", "4.923cm"},    {false, ',', " 1,25 in", "1,250\""},
        {false, '.', "wide", "0.000\""}, {false, '.', "nan", "0.000\""}, {false, '.', "-1", "-1.000\""},
    };
    for (const auto& c : cases) {
        const ScopedValue units(fMetricUnits, c.metric);
        const ScopedValue point(numberFormat.decimalSeparator, c.point);
        EXPECT_EQ(FormatMargin(ParsePosition(c.typed)), c.shown) << c.typed;
    }
}

TEST(MarginText, NoValueDriftsByBeingShown) {
    for (const bool metric : {false, true}) {
        const ScopedValue units(fMetricUnits, metric);
        // The shown text has three decimals, and reading it must still hit the same one of the 256
        // values.
        for (int margin = 0; margin <= 255; ++margin) ASSERT_EQ(ParsePosition(FormatMargin(margin)), margin) << metric;
    }
}

}  // namespace
