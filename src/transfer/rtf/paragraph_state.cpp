/*
 * Keeps the paragraph settings of the source as its words arrive, and turns them into a
 * ParagraphLayout on request. Apply stores the left and first indents in twips; Layout converts
 * them to ruler units and mends indents that leave no room. The indents held in layout_ itself are
 * only starting values, which Layout replaces.
 */
#include "transfer/rtf/paragraph_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/view/resolution.h"
#include "shell/settings.h"

namespace rtf {
namespace {

constexpr int kLastUnit = UINT8_MAX;
constexpr int kMaxTwips = kLastUnit * kTwipsPerUnit;

// Rounds towards the right: 2.1 units become 3, and -2.1 become -2.
int UnitsRoundedUp(int twips) { return static_cast<int>(std::ceil(double(twips) / kTwipsPerUnit)); }
// The limits are those of uint8_t, so the conversion cannot wrap: 260 gives 255, and -3 gives 0.
uint8_t OnRuler(int units) { return std::clamp(units, 0, kLastUnit); }

LineSpacing SpacingFromTwips(int twips) {
    if (twips >= kDoubleSpacing) return LineSpacing::kDouble;
    return twips >= kOneAndAHalfSpacing ? LineSpacing::kOneAndAHalf : LineSpacing::kSingle;
}

}  // namespace

ParagraphLayout DefaultLayout() {
    return {.leftIndent = defaultCharFormat.leftMargin,
            .firstIndent = defaultCharFormat.leftMargin,
            .rightIndent = defaultCharFormat.rightMargin};
}

ParagraphState::ParagraphState(ParagraphLayout initial)
    : layout_(std::move(initial)),
      leftTwips_(layout_.leftIndent * kTwipsPerUnit),
      firstTwips_(layout_.firstIndent * kTwipsPerUnit - leftTwips_) {}

void ParagraphState::Apply(const Command& command) {
    // Bounded before any arithmetic, so that huge arguments cannot overflow the sums below.
    const int twips = std::clamp(command.argument, -kMaxTwips, kMaxTwips);
    switch (command.word) {
        case Word::kParagraphDefaults: *this = ParagraphState(DefaultLayout()); break;
        case Word::kLeft: layout_.alignment = Alignment::kLeft; break;
        case Word::kCenter: layout_.alignment = Alignment::kCenter; break;
        case Word::kRight: layout_.alignment = Alignment::kRight; break;
        // May be negative, for a hanging first line; only the sum with the left indent is held to
        // the ruler.
        case Word::kFirstIndent: firstTwips_ = twips; break;
        case Word::kLeftIndent: leftTwips_ = std::max(twips, 0); break;
        case Word::kRightIndent:
            // The source measures inwards from the right margin, the layout from the left: a
            // margin at 65 and an indent of 5.2 units give 59.
            layout_.rightIndent = OnRuler(defaultCharFormat.rightMargin - UnitsRoundedUp(twips));
            break;
        case Word::kSpacing: layout_.spacing = SpacingFromTwips(twips); break;
        case Word::kDefaultTabs: AddDefaultTabStops(twips); break;
        // A type word holds for the next stop only: after \tqc\tx1440\tx2880 the first stop is
        // centred and the second is a left one.
        case Word::kTabStop: AddTabStop(twips / kTwipsPerUnit, std::exchange(nextTab_, TabType::kLeft)); break;
        case Word::kCenterTab: nextTab_ = TabType::kCenter; break;
        case Word::kRightTab: nextTab_ = TabType::kRight; break;
        case Word::kDecimalTab: nextTab_ = TabType::kDecimal; break;
        default: break;
    }
}

ParagraphLayout ParagraphState::Layout() const {
    ParagraphLayout layout = layout_;
    layout.leftIndent = OnRuler(UnitsRoundedUp(leftTwips_));
    layout.firstIndent = OnRuler(UnitsRoundedUp(leftTwips_ + firstTwips_));
    // Indents meant for a wider page can meet or cross on ours.
    const int indent = std::max(layout.leftIndent, layout.firstIndent);
    if (layout.rightIndent <= indent) layout.rightIndent = OnRuler(indent + kUnitsPerInch);
    return layout;
}

void ParagraphState::AddTabStop(int position, TabType type) {
    std::vector<TabStop>& tabs = layout_.tabs;
    if (position <= 0 || position > kLastUnit) return;
    const auto at = std::ranges::lower_bound(tabs, position, {}, &TabStop::position);
    // The stops stay sorted, with one for each position. A repeated position changes the type even
    // when the list is full, while new ones are then dropped.
    if (at != tabs.end() && at->position == position) at->type = type;
    else if (tabs.size() < kMaxTabStops) tabs.insert(at, {static_cast<uint8_t>(position), type});
}

void ParagraphState::AddDefaultTabStops(int twips) {
    // Each position is computed from the left indent in twips, so rounding errors do not add up
    // from stop to stop.
    for (int n = 1; n <= kMaxTabStops && twips > 0; ++n)
        AddTabStop((leftTwips_ + n * twips) / kTwipsPerUnit, TabType::kLeft);
}

}  // namespace rtf
