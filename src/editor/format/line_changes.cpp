/*
 * Holds the one path by which the format commands, the ruler and the dialogs change whole lines,
 * and the conversions between positions and typed lengths. ChangeSelectedLines asks whether the
 * document may change and then hands its range to ChangeLines, which edits, wraps and repaints. A
 * position is a sixteenth of an inch, whatever unit the user sees, so LengthPerPosition is the
 * single place where the unit enters the arithmetic.
 */
#include "editor/format/line_changes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "editor/format/paragraph_format.h"
#include "editor/format/strings.h"
#include "editor/input/reflow.h"
#include "editor/view/caret.h"
#include "editor/view/resolution.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "report/print/pagination.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"

namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr int kMaxInches = 22;
constexpr int kMaxCentimetres = 40;

// Lengths are shown with three decimals; this brings one that was cut back to its own sixteenth.
constexpr double kReadBackSlack = 0.05;

double LengthPerPosition() { return (fMetricUnits ? kCentimetresPerInch : 1.0) / kUnitsPerInch; }

}  // namespace

// A line that cannot be locked is skipped without notice. Wrapping waits until the loop has ended,
// so that it works with the new format of the whole range.
void ChangeLines(int first, int last, bool reflow, const LineChange& change) {
    for (int index = first; index <= last; ++index)
        if (const LockedLine line = LockLine(index)) change(*line);
    if (reflow) ReflowLines(first, last);
    MarkDocumentChanged();
    SetRepagination(Repagination::kRequest);
    InvalidateViewAndRuler();
    UpdateCaret();
}

void ChangeSelectedLines(bool reflow, const LineChange& change) {
    if (!MayChangeDocument()) return;
    const TextSpan span = GetOrderedSelection();
    ChangeLines(span.first.line, span.last.line, reflow, change);
}

void SetAlignment(Alignment alignment) {
    if (ViewLine(doc.wCaretLine).format.alignment == alignment) return;
    // No wrapping is asked for, since the alignment leaves the indents, and with them the width
    // for the text, as they are.
    ChangeSelectedLines(false, [&](WorkingLine& line) { line.format.alignment = alignment; });
}

void ApplyLineSpacing(LineSpacing spacing) {
    if (ViewLine(doc.wCaretLine).format.spacing == spacing) return;
    ChangeSelectedLines(false, [&](WorkingLine& line) { line.format.spacing = spacing; });
}

double PositionToLength(int position) { return position * LengthPerPosition(); }

std::string LengthText(double length, std::string_view format) {
    std::string text = fmt::format(fmt::runtime(format), length);
    // The unit is added after this, so that the replacement touches nothing but the number.
    std::ranges::replace(text, '.', numberFormat.decimalSeparator);
    return text + (fMetricUnits ? "cm" : "\"");
}

// std::from_chars knows just the point as separator and takes no leading plus, hence the
// preparation. It stops at the first character that does not fit, so "2,540cm" with a decimal
// comma gives 2.54, and it leaves the 0 in place when it fails. It also accepts "inf" and "nan",
// which the last line turns into 0.
double ParseLength(std::string_view text) {
    std::string number(Trim(text));
    if (number.starts_with('+')) number.erase(0, 1);
    std::ranges::replace(number, numberFormat.decimalSeparator, '.');
    double length = 0;
    std::from_chars(number.data(), number.data() + number.size(), length);
    return std::isfinite(length) ? length : 0;
}

int ParsePosition(std::string_view text) {
    constexpr double kFarBeyond = 1e6;
    // The clamp keeps the cast to int defined for huge numbers. The slack points away from zero:
    // 0.062 inches is 0.992 positions, plus 0.05 makes 1.042, cut to 1; -0.062 gives -1 likewise.
    const double position = std::clamp(ParseLength(text) / LengthPerPosition(), -kFarBeyond, kFarBeyond);
    return static_cast<int>(position + std::copysign(kReadBackSlack, position));
}

bool CheckPosition(Window dialog, int control, int position, std::string_view limitMessage) {
    if (position >= 0 && position <= kMaxPosition) return true;
    // In inches, 17 is position 272: on the page but past 255, so the ruler's message is shown. 23
    // is position 368 and gets the limit message, as do negative positions.
    const bool onPage = position > 0 && PositionToLength(position) <= (fMetricUnits ? kMaxCentimetres : kMaxInches);
    const char* limit = fMetricUnits ? strings::kCentimetreLimit : strings::kInchLimit;
    RefuseEntry(dialog, control, onPage ? strings::kBeyondRuler : fmt::format(fmt::runtime(limitMessage), limit));
    return false;
}
