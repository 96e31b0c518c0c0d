#include "shell/preferences/margin_text.h"

#include <cmath>

#include "editor/format/line_changes.h"
#include "editor/view/resolution.h"

std::string FormatMargin(int position) {
    constexpr double kThousandths = 1000;
    const double inches = std::ceil(position * kThousandths / kUnitsPerInch) / kThousandths;
    return LengthText(inches * PositionToLength(kUnitsPerInch), "{:.3f}");
}
