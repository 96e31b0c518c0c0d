/*
 * Asks for a field and one date, or two dates that form a range. The three templates differ only
 * in name and in the order of the date boxes, and one message procedure serves them with a
 * DateEntry for each date. ShowSecondDate resets the And box, the second comparison and the second
 * date together, so that they agree. Messages that the dialog does not handle itself are offered
 * to both entries and then to the shared handler.
 */
#include "base/text.h"
#include "search/dialogs/date_entry.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/strings.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace query {
namespace {

enum Control { kAnd = 325, kSecondComparison = 326, kSecondGroup = 327 };
// These ids share no value with kFirstDate, since both sets live in one dialog and each entry
// claims messages by id.
constexpr DateControls kSecondDate{330, 337, 350, {331, 332, 334}, {347, 348}, 344};

struct DateLabels {
    const char *given, *today, *prompt;
};

Node DateGroup(const DateControls& date, const DateLabels& labels, const PartOrder& order) {
    return Group{"", Form{CheckBox{date.given, labels.given}.MinChars(16), DatePartBoxes(date, order),
                          CheckBox{date.today, labels.today}, CheckBox{date.prompt, labels.prompt}}};
}

DialogTemplate DateRangeTemplate(const char* name, const PartOrder& order) {
    return {
        name, "Date Range",
        Column{Label{"Select Documents where:"},
               Row{Label{"Date &Field"}, DateFieldBox(), ComparisonList(kDateComparison)},
               DateGroup(kFirstDate, {"First &Date:", "&Current date", "&Prompt F&irst Date"}, order),
               Row{CheckBox{kAnd, "&And"}, Stretch{}, ComparisonList(kSecondComparison)},
               DateGroup(kSecondDate, {"&Second Date:", "C&urrent date", "P&rompt 2nd Date"}, order).Id(kSecondGroup),
               ClosingButtons(kDateHelp)}};
}

const DialogTemplate kMonthFirstRange = DateRangeTemplate("CALENDAR", kMonthFirst);
const DialogTemplate kDayFirstRange = DateRangeTemplate("CALENDAR_M", kDayFirst);
const DialogTemplate kYearFirstRange = DateRangeTemplate("CALENDAR_Y", kYearFirst);

struct State {
    DateEntry first{kFirstDate}, second{kSecondDate};
};

// Empty when the comparison opens no range.
std::string_view ClosingComparison(std::string_view opening) {
    // The closing end has the opposite direction and the opposite strictness, so exactly one of
    // the two limits is included: "<" is closed by ">=", and "<=" by ">".
    if (Contains(opening, '<')) return opening == kAtMost ? kGreater : kAtLeast;
    if (Contains(opening, '>')) return opening == kAtLeast ? kLess : kAtMost;
    return {};
}

// This dialog cannot compare with a field.
DateValue AsRangeEnd(const DateValue& value) { return value.kind == DateValue::kField ? DateValue{} : value; }

void ShowSecondDate(Window dialog, State& state, const std::optional<DateBound>& bound) {
    SetChecked(dialog, kAnd, bound.has_value());
    for (const Control control : {kSecondComparison, kSecondGroup}) Enable(dialog, control, bound.has_value());
    ClearItems(dialog, kSecondComparison);
    if (!bound) return state.second.Clear();

    const bool upper = Contains(bound->comparison, '<');
    for (const std::string_view choice : upper ? std::array{kLess, kAtMost} : std::array{kAtLeast, kGreater})
        AddItem(dialog, kSecondComparison, choice);
    // A comparison that is not in the list gives a negative position, which becomes 0, the first
    // of the two choices.
    SelectItem(dialog, kSecondComparison, std::max(FindItem(dialog, kSecondComparison, bound->comparison), 0));
    state.second.ShowValue(AsRangeEnd(bound->value));
}

void Open(Window dialog, State& state) {
    const DateElement element = RememberedDateElement(kLess);
    OpenDateCondition(dialog, element);
    state.first.Open(dialog);
    state.second.Open(dialog);
    // A time span has no place in this dialog, so its date opens as today; the field and
    // comparison are still taken over.
    state.first.ShowValue(element.span ? DateValue{} : AsRangeEnd(element.first.value));
    ShowSecondDate(dialog, state, element.second);
}

void OnAndClicked(Window dialog, State& state) {
    if (!IsChecked(dialog, kAnd)) return ShowSecondDate(dialog, state, std::nullopt);
    const std::string_view closing = ClosingComparison(GetComparison(dialog, kDateComparison));
    if (closing.empty()) {
        ShowSecondDate(dialog, state, std::nullopt);
        ShowMessage(strings::kRangeNeedsDirection, MB_ICONINFORMATION);
        return SetFocus(dialog, kDateComparison);
    }
    // The second date starts out equal to the date in the first entry's boxes.
    ShowSecondDate(dialog, state, DateBound{closing, {DateValue::kGiven, state.first.date()}});
    SetFocus(dialog, kSecondComparison);
}

void Accept(Window dialog, State& state) {
    const std::optional<std::string> field = RequireFieldName(dialog, kDateField);
    // Each step runs only if the one before succeeded, so a refusal stops the rest, and
    // DateRequestText stays as it was until everything is accepted.
    const std::optional<DateValue> first = field ? state.first.Accept() : std::nullopt;
    if (!first) return;
    DateElement element{*field, {GetComparison(dialog, kDateComparison), *first}};
    if (IsChecked(dialog, kAnd)) {
        const std::optional<DateValue> second = state.second.Accept();
        if (!second) return;
        element.second = DateBound{GetComparison(dialog, kSecondComparison), *second};
    }
    FinishDateDialog(dialog, element);
}

// A new first comparison drops the second date, because the choices offered there were made for
// the old direction.
bool CALENDARMSGPROC(Window dialog, const Message& message, State& state) {
    if (message.id == WM_INITDIALOG) Open(dialog, state);
    else if (message.IsCommand(kAnd)) OnAndClicked(dialog, state);
    else if (message.IsNotice(kDateComparison, Notice::kSelChange)) ShowSecondDate(dialog, state, std::nullopt);
    else if (message.IsCommand(IDOK)) Accept(dialog, state);
    else if (!state.first.Handle(message) && !state.second.Handle(message))
        return HandleDateDialog(dialog, message, cmd::kDualRangeDate);
    return true;
}

const DialogTemplate& TemplateForFile() {
    // An order that is neither day first nor year first gets the month first template. LeadingPart
    // decides the same way, so the focus goes to the box that stands first.
    if (doc.header.dateOrder == header::kDayMonthYear) return kDayFirstRange;
    return doc.header.dateOrder == header::kYearMonthDay ? kYearFirstRange : kMonthFirstRange;
}

}  // namespace

bool RunDateRangeDialog(Window owner) { return RunDialog(TemplateForFile(), owner, CALENDARMSGPROC); }

}  // namespace query
