/*
 * Runs the dialog that edits the tab stops of the selected lines. RunTabsDialog copies the stops
 * of the caret's line, and the buttons change this copy, after which ShowStops rebuilds the list
 * from it. OK gives the whole copy to the selected lines, while cancelling drops it. The code
 * depends on row n of the list being element n of the copy, so the copy is kept sorted by position
 * throughout.
 */
#include <algorithm>

#include "editor/format/line_changes.h"
#include "editor/format/paragraph_format.h"
#include "editor/format/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"

namespace {

enum Control { kStops = 1201, kLeft = 1203, kCenter, kRight, kDecimal, kSet, kClear, kClearAll, kHelp = 21000 };

constexpr int kMaxTyped = 10;

// A length in centimetres is listed this much too long, so that typing it again names the same sixteenth.
constexpr double kCentimetreSlack = 0.05;

// A row below this gets a blank in front, so that the rows, compared as text, still go in the order of their values.
constexpr double kTwoDigits = 10;

constexpr std::pair<Control, TabType> kTypeButtons[] = {
    {kLeft, TabType::kLeft}, {kCenter, TabType::kCenter}, {kRight, TabType::kRight}, {kDecimal, TabType::kDecimal}};

const DialogTemplate kTabsDialog{
    "TABSETUP", "Tabs",
    Column{Row{Column{Label{"&Tab Stop Position:"}, SimpleCombo{kStops}.Limit(kMaxTyped).Lines(6)},
               Group{"Alignment", Column{Radio{kLeft, "&Left"}, Radio{kCenter, "Ce&nter"}, Radio{kRight, "&Right"},
                                         Radio{kDecimal, "&Decimal"}, Stretch{}}},
               Column{Button{kSet, "&Set"}, Button{kClear, "Cl&ear"}, Button{kClearAll, "Clear &All"}, Stretch{}}},
           OkCancelHelp{kHelp}}};

// In the order of their positions, like the rows of the list.
using Stops = std::vector<TabStop>;

void ShowTypeOf(Window dialog, const Stops& stops, int row) {
    // A row outside the list, as when nothing is selected or no stops are left, shows Left, the
    // type a new stop would then get.
    const TabType type = row >= 0 && row < std::ssize(stops) ? stops[row].type : TabType::kLeft;
    const auto button = std::ranges::find(kTypeButtons, type, &std::pair<Control, TabType>::second);
    SetChecked(dialog, button == std::end(kTypeButtons) ? kLeft : button->first);
}

TabType ChosenType(Window dialog) {
    for (const auto& [button, type] : kTypeButtons)
        if (IsChecked(dialog, button)) return type;
    return TabType::kLeft;
}

void ShowStops(Window dialog, const Stops& stops, int row) {
    ClearItems(dialog, kStops);
    for (const TabStop& stop : stops) {
        // In centimetres, position 16 is 2.54 and is listed as 2.590. Read back, that is about
        // 16.3 positions, which is cut to 16.
        const double length = PositionToLength(stop.position) + (fMetricUnits ? kCentimetreSlack : 0);
        // Position 16 in inches becomes "  1.000" and position 160 "10.000"; a blank sorts before
        // a digit, so 1 stays ahead of 10.
        AddItem(dialog, kStops, LengthText(length, length < kTwoDigits ? " {:6.3f}" : "{:6.3f}"));
    }
    // After the last of three stops is cleared, row 2 becomes row 1. With no stops left the row is
    // -1, which selects nothing.
    row = std::min<int>(row, std::ssize(stops) - 1);
    SelectItem(dialog, kStops, row);
    ShowTypeOf(dialog, stops, row);
    SetFocus(dialog, kStops);
}

void SetStop(Window dialog, Stops& stops) {
    const int position = ParsePosition(GetNumberText(dialog, kStops));
    // Finds either the stop at this position or the place where a new one keeps the order. An
    // existing stop skips the checks and just changes its type, so that works even when the list
    // is full.
    auto place = std::ranges::lower_bound(stops, position, {}, &TabStop::position);
    if (place == stops.end() || place->position != position) {
        if (stops.size() >= kMaxTabStops) return RefuseEntry(dialog, kStops, strings::kTooManyTabs);
        if (position <= 0) return RefuseEntry(dialog, kStops, strings::kInvalidTab);
        if (!CheckPosition(dialog, kStops, position, strings::kTabLimit)) return;
        // Inserting may move the elements, so the old iterator is replaced by the one returned.
        place = stops.insert(place, {static_cast<uint8_t>(position)});
    }
    place->type = ChosenType(dialog);
    ShowStops(dialog, stops, static_cast<int>(place - stops.begin()));
}

void ClearStop(Window dialog, Stops& stops) {
    // Goes by the selected row, not by the typed text; without a selection nothing is cleared.
    const int row = GetSelectedItem(dialog, kStops);
    if (row == kNoItem) return;
    stops.erase(stops.begin() + row);
    ShowStops(dialog, stops, row);
}

bool TABSETMSGPROC(Window dialog, const Message& message, Stops& stops) {
    if (message.id == WM_INITDIALOG) {
        ShowStops(dialog, stops, 0);
    } else if (message.IsNotice(kStops, Notice::kSelChange)) {
        ShowTypeOf(dialog, stops, GetSelectedItem(dialog, kStops));
    } else if (message.IsCommand(kSet)) {
        SetStop(dialog, stops);
    } else if (message.IsCommand(kClear)) {
        ClearStop(dialog, stops);
    } else if (message.IsCommand(kClearAll)) {
        stops.clear();
        ShowStops(dialog, stops, kNoItem);
    } else if (message.IsCommand(IDOK)) {
        // Replaces the stops of the selected lines rather than merging them, so lines that had
        // other stops than the caret's line lose them. Wrapping is asked for because tab stops
        // affect how much text fits on a line.
        ChangeSelectedLines(true, [&](WorkingLine& line) { line.tabs = stops; });
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kTabs, kHelp);
    }
    return true;
}

}  // namespace

void RunTabsDialog() {
    Stops stops = ViewLine(doc.wCaretLine).Copy().tabs;
    // SetStop's binary search needs this order from the start.
    std::ranges::sort(stops, {}, &TabStop::position);
    // The lambda refers to the local copy, which outlives it because DialogBox returns only when
    // the dialog has ended.
    DialogBox(kTabsDialog, hwndFrame,
              [&](Window dialog, const Message& message) { return TABSETMSGPROC(dialog, message, stops); });
}
