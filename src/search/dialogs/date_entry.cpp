/*
 * Supplies the pieces that the date dialogs share and keeps the controls of one date consistent. A
 * dialog opens on the element parsed from DateRequestText and, when accepted, writes the new
 * element back there. In DateEntry, typing, the spin and the arrow keys all end up in date_, while
 * the check boxes themselves record which kind of value is chosen. Open has to run before the
 * other methods that touch controls, since it stores the dialog they work on.
 */
#include "search/dialogs/date_entry.h"

#include <fmt/format.h>

#include <algorithm>

#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/element_dialogs.h"
#include "search/dialogs/search_lists.h"
#include "search/dialogs/strings.h"
#include "shell/dialog_kit.h"
#include "store/lines/document_state.h"

namespace query {
namespace {

constexpr int kMaxField = 39;
constexpr int kDigits[] = {2, 2, 4};  // by DatePart
constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2, kLastMonth = 12, kLastYear = 2999, kLeapCycle = 4;

DateStyle FileDateStyle() {
    const FileHeader& file = doc.header;
    return {{file.dateOrder, search::Today()}, file.dateCode, file.dateSeparator, file.chField};
}

DatePart LeadingPart() {
    if (doc.header.dateOrder == header::kDayMonthYear) return kDay;
    return doc.header.dateOrder == header::kYearMonthDay ? kYear : kMonth;
}

// While the month is being typed, any day will do.
int MonthLength(const search::Date& date) {
    if (date.month < 1 || date.month > kLastMonth) return std::ranges::max(kMonthLengths);
    // An empty year counts as 0, which divides by 4, so February has 29 days until a year is
    // typed.
    return kMonthLengths[date.month - 1] + (date.month == kFebruary && date.year % kLeapCycle == 0);
}

}  // namespace

Node DateFieldBox() { return Combo{kDateField}.Limit(kMaxField); }

// Boxes are looked up by part but separators by position, so separators[0] stands between the
// first two boxes whatever the order.
Node DatePartBoxes(const DateControls& controls, const PartOrder& order) {
    const auto box = [&](DatePart part) {
        return Edit{controls.parts[part]}.Limit(kDigits[part]).Chars(kDigits[part] + 1);
    };
    return Row{box(order[0]), Label{controls.separators[0], "/"}.Literal(),
               box(order[1]), Label{controls.separators[1], "/"}.Literal(),
               box(order[2]), Spin{controls.spin}};
}

DateElement RememberedDateElement(std::string_view usual) {
    DateElement element = ParseDateElement(DateRequestText, FileDateStyle());
    // The element holds only a view of the comparison, so `usual` must outlive it.
    if (element.first.comparison.empty()) element.first.comparison = usual;
    return element;
}

void OpenDateCondition(Window dialog, const DateElement& element) {
    FillFieldList(dialog, kDateField);
    ShowOperand(dialog, kDateField, {element.field});
    FillComparisons(dialog, kDateComparison, element.first.comparison);
}

bool HandleDateDialog(Window dialog, const Message& message, int helpContext) {
    if (!IsEdit(message, kDateField)) return HandleCancelAndHelp(dialog, message, helpContext, kDateHelp);
    // ParseDateElement ends the field name at the first blank, so a name with one inside would
    // come back cut short. This runs before the test for text that enables OK.
    if (message.notice == Notice::kChange) TakeBackBlanks(dialog, kDateField);
    Enable(dialog, IDOK, HasText(dialog, kDateField));
    return true;
}

void FinishDateDialog(Window dialog, const DateElement& element) {
    DateRequestText = FormatDateElement(element, FileDateStyle());
    PushSearchHistory(dialog, kDateField);
    EndDialog(dialog, 1);
}

void DateEntry::Open(Window dialog) {
    dialog_ = dialog;
    Show(dialog, controls_.prompt, IsDefiningReport());
    const char separator = doc.header.dateSeparator;
    // A separator of 0 gives an empty label instead of one holding a null character.
    for (const int label : controls_.separators) SetText(dialog, label, std::string(separator ? 1 : 0, separator));

    // One spin serves three boxes, so it rests between its ends and tells only the direction.
    SetSpinRange(dialog, controls_.spin, -1, 1);
    for (const int box : controls_.parts) {
        // The handler captures this, so the entry has to stay at its address for as long as the
        // boxes can get messages.
        Subclass(GetDlgItem(dialog, box), [this](Window, const Message& message) {
            if (message.id != WM_KEYDOWN || (message.key != VK_UP && message.key != VK_DOWN)) return false;
            Step(message.key == VK_UP ? 1 : -1);
            return true;
        });
    }
}

void DateEntry::ShowValue(const DateValue& value) {
    Choose(value.kind);
    promptText_ = value.kind == DateValue::kPrompt ? value.text : "";
    // The whole date is set before any box is, because ShowPart reads it from date_.
    date_ = value.kind == DateValue::kGiven ? value.date : search::Today();
    for (const DatePart part : kYearFirst) ShowPart(part);
}

void DateEntry::Clear() {
    Choose(DateValue::kField);
    for (const int box : controls_.parts) SetText(dialog_, box, "");
}

bool DateEntry::Handle(const Message& message) {
    const auto box = std::ranges::find(controls_.parts, message.command);
    if (message.id == WM_COMMAND && box != controls_.parts.end()) {
        // However the box was entered, what is typed replaces its number, which fills it.
        if (message.notice == Notice::kSetFocus) {
            Choose(DateValue::kGiven);
            SelectAllText(dialog_, message.command);
        }
        if (message.notice == Notice::kChange) OnPartEdited(DatePart(box - controls_.parts.begin()));
        if (message.notice == Notice::kKillFocus) KeepDayInMonth();
    } else if (message.IsNotice(controls_.spin, Notice::kChange)) {
        SetSpinPos(dialog_, controls_.spin, 0);
        Step(message.value);
    } else if (message.IsCommand(controls_.given)) {
        if (IsChecked(dialog_, controls_.given)) ChooseBoxes();
        else Choose(DateValue::kToday);
    } else if (message.IsCommand(controls_.today)) {
        if (IsChecked(dialog_, controls_.today)) ShowValue({DateValue::kToday});
        else ChooseBoxes();
    } else if (message.IsCommand(controls_.prompt)) {
        OnPromptClicked();
    } else {
        return false;
    }
    return true;
}

std::optional<DateValue> DateEntry::Accept() {
    if (IsChecked(dialog_, controls_.today)) return DateValue{DateValue::kToday};
    if (IsChecked(dialog_, controls_.prompt)) return DateValue{DateValue::kPrompt, {}, promptText_};
    // Enter can accept the dialog while a box still has the focus, so the day may not have been
    // shortened yet.
    KeepDayInMonth();
    const size_t yearDigits = GetNumberText(dialog_, controls_.parts[kYear]).size();
    // One or two digits are a short year and four a full one; none or three, as in 202, count as
    // unfinished.
    const bool yearUnfinished = yearDigits == 0 || yearDigits == size_t(kDigits[kYear] - 1);
    if (date_.day != 0 && date_.month != 0 && !yearUnfinished) return DateValue{DateValue::kGiven, date_};
    AskToCorrect(dialog_, controls_.parts[yearUnfinished ? kYear : kDay], strings::kBadDialogDate);
    return std::nullopt;
}

void DateEntry::Choose(DateValue::Kind kind) {
    SetChecked(dialog_, controls_.given, kind == DateValue::kGiven);
    SetChecked(dialog_, controls_.today, kind == DateValue::kToday);
    SetChecked(dialog_, controls_.prompt, kind == DateValue::kPrompt);
}

void DateEntry::ChooseBoxes() {
    Choose(DateValue::kGiven);
    SetFocus(dialog_, controls_.parts[LeadingPart()]);
}

void DateEntry::OnPromptClicked() {
    if (!IsChecked(dialog_, controls_.prompt)) return Choose(DateValue::kToday);
    // The click on the prompt has not cleared the check box of the date yet, so it still tells
    // whether the boxes were in use. This must be read before Choose.
    const bool hasDate = IsChecked(dialog_, controls_.given) && date_.day != 0 && date_.month != 0;
    const std::optional<std::string> prompt =
        EditPrompt(dialog_, hasDate ? FormatFirstDialogDate(date_, FileDateStyle()) : promptText_, PromptFor::kDate);
    if (prompt) promptText_ = *prompt;
    // Without a new prompt the choice falls back to today, but the earlier prompt text is kept.
    Choose(prompt ? DateValue::kPrompt : DateValue::kToday);
}

void DateEntry::ShowPart(DatePart part) { SetText(dialog_, controls_.parts[part], fmt::format("{:02}", Value(part))); }

void DateEntry::OnPartEdited(DatePart part) {
    const int box = controls_.parts[part];
    TakeBackNonDigits(dialog_, box);
    if (GetInt(dialog_, box) <= Maximum(part)) {
        Value(part) = GetInt(dialog_, box);
        return;
    }
    WarningBeep();
    const std::string text = GetNumberText(dialog_, box);
    // A day goes back to the last one accepted: in January, 3 and then 2 make 32, and the box
    // shows 03 again. A month or year loses its last digit, so 13 becomes 1.
    if (part == kDay) ShowPart(kDay);
    else SetText(dialog_, box, text.substr(0, text.size() - 1));
}

void DateEntry::KeepDayInMonth() {
    if (date_.day <= MonthLength(date_)) return;
    date_.day = MonthLength(date_);
    ShowPart(kDay);
}

void DateEntry::Step(int step) {
    const auto focused = std::ranges::find_if(controls_.parts, [&](int box) { return HasFocus(dialog_, box); });
    const DatePart part =
        focused == controls_.parts.end() ? LeadingPart() : DatePart(focused - controls_.parts.begin());
    Choose(DateValue::kGiven);
    // Stepping stops at the ends and does not wrap. An empty part is 0, so a step either way makes
    // it 1. A month step leaves the day alone until KeepDayInMonth runs.
    Value(part) = std::clamp(Value(part) + step, 1, Maximum(part));
    ShowPart(part);
    SetFocus(dialog_, controls_.parts[part]);
}

int& DateEntry::Value(DatePart part) { return part == kDay ? date_.day : part == kMonth ? date_.month : date_.year; }

int DateEntry::Maximum(DatePart part) const {
    return part == kDay ? MonthLength(date_) : part == kMonth ? kLastMonth : kLastYear;
}

}  // namespace query
