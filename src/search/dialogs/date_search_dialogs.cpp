// The two dialogs that relate a date field to one other date, which may be a field too.

#include "base/text.h"
#include "search/dialogs/date_entry.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace query {
namespace {

enum Control { kQuantity = 338, kDays = 339, kMonths = 341, kYears = 342, kSecondField = 343 };
constexpr Control kUnitButtons[] = {kDays, kMonths, kYears};  // by DateOffset::Unit
constexpr int kMaxSecondField = 30, kMaxQuantity = 8;
constexpr size_t kQuantityWritten = 6;

// ---- The box for the second field, which shows the prompt's text while the date is prompted for

void OpenSecondDate(Window dialog, DateEntry& entry, const DateValue& value) {
    FillFieldList(dialog, kSecondField);
    entry.Open(dialog);
    entry.ShowValue(value);
    // Only a field or a prompt carries text; for today or a given date there is nothing to show
    // here.
    if (!value.text.empty()) ShowOperand(dialog, kSecondField, {value.text, value.kind == DateValue::kPrompt});
}

// Typed text replaces the date: it clears the check boxes for today and for a given date, and
// emptying the box goes back to today.
void OnSecondFieldEdited(Window dialog, const Message& message, DateEntry& entry) {
    bool prompted = IsChecked(dialog, kFirstDate.prompt);
    WatchFieldBox(dialog, message, kSecondField, prompted);
    if (!HasText(dialog, kSecondField)) return entry.ShowValue({DateValue::kToday});
    SetChecked(dialog, kFirstDate.prompt, prompted);
    SetChecked(dialog, kFirstDate.today, false);
    SetChecked(dialog, kFirstDate.given, false);
}

bool HandleSecondDate(Window dialog, const Message& message, DateEntry& entry) {
    if (IsEdit(message, kSecondField)) {
        OnSecondFieldEdited(dialog, message, entry);
        return true;
    }
    // Has to be read before Handle, which changes the check boxes.
    const bool wasPrompted = IsChecked(dialog, kFirstDate.prompt);
    if (!entry.Handle(message)) return false;
    if (IsChecked(dialog, kFirstDate.prompt)) {
        if (message.IsCommand(kFirstDate.prompt)) ShowOperand(dialog, kSecondField, {entry.promptText(), true});
    } else if (wasPrompted || IsChecked(dialog, kFirstDate.today) || message.command == kFirstDate.spin) {
        // AcceptDateSearch takes this box whenever it has text, so a name left here would win over
        // the date just chosen.
        SelectItem(dialog, kSecondField, kNoItem);
    }
    return true;
}

// Returns nothing when TakeTypedText does, and then the accepting functions leave the dialog open.
std::optional<DateValue> SecondFieldValue(Window dialog) {
    const bool prompted = IsChecked(dialog, kFirstDate.prompt);
    const std::optional<std::string> text = TakeTypedText(dialog, kSecondField, RequestReading(prompted));
    if (!text) return std::nullopt;
    return DateValue{prompted ? DateValue::kPrompt : DateValue::kField, {}, std::string(TrimRight(*text))};
}

// ---- Date Search

DialogTemplate DateSearchTemplate(const char* name, const PartOrder& order) {
    return {name, "Date Search",
            Column{Label{"Select Documents where:"},
                   Form{Label{"Date &Field"}, Row{DateFieldBox(), ComparisonList(kDateComparison)},  //
                        Label{"&Second Date Field"}, Combo{kSecondField}.Limit(kMaxSecondField),     //
                        CheckBox{kFirstDate.given, "&Date:"}, DatePartBoxes(kFirstDate, order),      //
                        CheckBox{kFirstDate.today, "&Current Date"}, CheckBox{kFirstDate.prompt, "P&rompt 2nd Date"}},
                   ClosingButtons(kDateHelp)}};
}

const DialogTemplate kDayFirstSearch = DateSearchTemplate("CAL_SRCH", kDayFirst);
const DialogTemplate kMonthFirstSearch = DateSearchTemplate("CAL_SRCH_M", kMonthFirst);
const DialogTemplate kYearFirstSearch = DateSearchTemplate("CAL_SRCH_Y", {kYear, kDay, kMonth});

const DialogTemplate& DateSearchForFile() {
    if (doc.header.dateOrder == header::kMonthDayYear) return kMonthFirstSearch;
    return doc.header.dateOrder == header::kYearMonthDay ? kYearFirstSearch : kDayFirstSearch;
}

void OpenDateSearch(Window dialog, DateEntry& entry) {
    const DateElement element = RememberedDateElement(kEqual);
    const DateValue& value = element.first.value;
    OpenDateCondition(dialog, element);
    // Only the second field of a span is kept: "{CAL} Due[ {TO} Paid[ >= 30 days" opens with Due[,
    // >= and Paid[, without the 30 days. A span to any other value opens on today.
    OpenSecondDate(dialog, entry, element.span && value.kind != DateValue::kField ? DateValue{} : value);
}

void AcceptDateSearch(Window dialog, DateEntry& entry) {
    const std::optional<std::string> field = RequireFieldName(dialog, kDateField);
    if (!field) return;
    // The box for the second field comes first; the date controls count only while it is empty.
    const std::optional<DateValue> value = HasText(dialog, kSecondField) ? SecondFieldValue(dialog) : entry.Accept();
    if (value) FinishDateDialog(dialog, {*field, {GetComparison(dialog, kDateComparison), *value}});
}

// Opening and OK are handled here; the shared handler sees a message only when the controls of the
// second date do not claim it.
bool CALSINGLEMSGPROC(Window dialog, const Message& message, DateEntry& entry) {
    if (message.id == WM_INITDIALOG) OpenDateSearch(dialog, entry);
    else if (message.IsCommand(IDOK)) AcceptDateSearch(dialog, entry);
    else return HandleSecondDate(dialog, message, entry) || HandleDateDialog(dialog, message, cmd::kSingleRangeDate);
    return true;
}

// ---- Date Comparison

const DialogTemplate kComparisonTemplate{
    "CAL_TO", "Date Comparison",
    Column{
        Label{"Select Documents where:"},
        Form{Label{"Date &Field"}, DateFieldBox().MinChars(32),                        //
             Gap{}, Label{"thru"},                                                     //
             Label{"&Second Date Field"}, Combo{kSecondField}.Limit(kMaxSecondField),  //
             Gap{}, Row{CheckBox{kFirstDate.today, "&Current date"}, CheckBox{kFirstDate.prompt, "P&rompt 2nd Date"}},
             Gap{},
             Row{ComparisonList(kDateComparison), Label{"&Qty of"},
                 Edit{kQuantity}.Limit(kMaxQuantity).Chars(kMaxQuantity + 1)}},
        Group{"Date units", Row{Radio{kDays, "&Days"}, Radio{kMonths, "&Months"}, Radio{kYears, "&Years"}}},
        ClosingButtons(kDateHelp)}};

// Outlasts the requests of the other date dialogs.
DateSpan lastSpan;

void OpenComparison(Window dialog, DateEntry& entry) {
    const DateElement element = RememberedDateElement(kLess);
    const DateValue& value = element.first.value;
    OpenDateCondition(dialog, element);
    // DateEntry shows the prompt check box only while a report is being defined, so elsewhere a
    // remembered prompt opens as today instead of checking a hidden control.
    OpenSecondDate(dialog, entry, value.kind == DateValue::kPrompt && !IsDefiningReport() ? DateValue{} : value);

    // The span in the request comes first; without one, the last span accepted in this dialog is
    // used.
    const DateSpan span = element.span.value_or(lastSpan);
    // A quantity whose leading number is 0 is replaced by the default of "1".
    SetText(dialog, kQuantity, LeadingInt(span.quantity) == 0 ? DateSpan{}.quantity : span.quantity);
    SetChecked(dialog, kUnitButtons[span.unit]);
}

std::optional<DateValue> AcceptSecondDate(Window dialog) {
    if (IsChecked(dialog, kFirstDate.today)) return DateValue{DateValue::kToday};
    // This dialog has no boxes for a given date, so without today or a prompt there must be a
    // field name. The text of a prompt need not be one.
    if (!IsChecked(dialog, kFirstDate.prompt) && !RequireFieldName(dialog, kSecondField)) return std::nullopt;
    return SecondFieldValue(dialog);
}

void AcceptComparison(Window dialog) {
    const std::optional<std::string> field = RequireFieldName(dialog, kDateField);
    const std::optional<DateValue> value = field ? AcceptSecondDate(dialog) : std::nullopt;
    if (!value) return;
    // lastSpan changes only after the field and the value are accepted, so a refused OK leaves it
    // alone. The box takes up to eight characters and the first six are kept: 12345678 becomes
    // 123456.
    lastSpan.quantity = GetNumberText(dialog, kQuantity).substr(0, kQuantityWritten);
    // The position in kUnitButtons is cast to the unit, so the buttons must keep the order of
    // DateOffset::Unit.
    for (size_t unit = 0; unit < std::size(kUnitButtons); ++unit)
        if (IsChecked(dialog, kUnitButtons[unit])) lastSpan.unit = search::DateOffset::Unit(unit);
    PushSearchHistory(dialog, kSecondField);
    // No second bound is passed along with a span: FormatDateElement writes the span and would
    // ignore the bound.
    FinishDateDialog(dialog, {*field, {GetComparison(dialog, kDateComparison), *value}, std::nullopt, lastSpan});
}

// Unchecking today has to be caught before HandleSecondDate. DateEntry would otherwise turn to its
// date boxes, which this dialog does not have; the first item of the field list is selected
// instead.
bool CAL_TOMSGPROC(Window dialog, const Message& message, DateEntry& entry) {
    if (message.id == WM_INITDIALOG) OpenComparison(dialog, entry);
    else if (message.IsCommand(IDOK)) AcceptComparison(dialog);
    else if (message.IsCommand(kFirstDate.today) && !IsChecked(dialog, kFirstDate.today))
        SelectItem(dialog, kSecondField, 0);
    else return HandleSecondDate(dialog, message, entry) || HandleDateDialog(dialog, message, cmd::kDateComparison);
    return true;
}

}  // namespace

bool RunSingleDateDialog(Window owner) {
    return RunDialog(DateSearchForFile(), owner, CALSINGLEMSGPROC, DateEntry(kFirstDate));
}

// The control ids are those of the date search, although some of them, such as the date boxes, are
// not in this template. Each run gets a new DateEntry, so what the dialog remembers comes from
// DateRequestText and lastSpan.
bool RunDateComparisonDialog(Window owner) {
    return RunDialog(kComparisonTemplate, owner, CAL_TOMSGPROC, DateEntry(kFirstDate));
}

}  // namespace query
