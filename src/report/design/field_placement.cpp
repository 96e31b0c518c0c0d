/*
 * Lets the user choose a field and its form in a dialog, and turns the choices into a code in
 * szReportCode. Initialize fills the lists and sets the starting values. Each click goes through
 * OnClick, which settles rival choices and has UpdateControls enable what still applies; OnChange
 * keeps each number box and its spin in step. Accept relies on those rules: it reads the controls
 * as they stand, adds modifiers, padding and spacing in that order, and closes the dialog with a
 * nonzero result.
 */
#include "report/design/field_placement.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "platform/controls.h"
#include "report/design/design_mode.h"
#include "report/design/design_tools.h"
#include "report/design/run_report.h"
#include "report/design/strings.h"
#include "search/dialogs/dialog_parts.h"
#include "search/dialogs/expander.h"
#include "search/dialogs/search_lists.h"
#include "search/engine/scan.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

// clang-format off
enum Control {
    // A name without a value counts on from the one before it, so kSpacesSpin is 102 and
    // kPageBreak 320. A name put in the middle shifts those that follow it up to the next explicit
    // value.
    kRelative = 100, kSpaces, kSpacesSpin,
    kColumn = 200, kMultiLine = 202, kColumnWidth = 204, kTerminator, kLineBreaks,
    kGroup = 300, kBlankLine = 302, kTotalModifiers, kDecimals, kDecimalsSpin, kLength, kHasLength, kLengthSpin, kTotal,
    kCommas, kDollars, kGroupModifiers, kDecimalsLabel = 319, kPageBreak,
    kName = 344, kUpperCase = 348, kLastWord = 350, kSingleLine, kDate,
    kHelp = 31575,
};
// clang-format on

// Column widths are in twelfths of an inch, which is one character of the layout.
constexpr int kTwelfths = 12, kWidestColumn = 95, kUsualColumn = 48;
constexpr int kUsualLength = 40;
constexpr char kUsualTerminator[] = "]";

// A pair made here also needs an entry in kNumberBoxes, which gives its range and ties the box to
// the spin.
Node NumberWithSpin(int box, int spin) { return Row{Edit{box}.Limit(2).Chars(3), Spin{spin}}.Tight(); }

Node FieldChoices() {
    return Column{
        Group{"Field Type", Column{Row{Radio{kSingleLine, "S&ingle line"}, Radio{kMultiLine, "M&ulti-line"}, Stretch{}},
                                   Form{Label{"Field terminator"}, Combo{kTerminator}.Chars(12),
                                        CheckBox{kColumn, "Column si&ze"}, DropList{kColumnWidth}.Chars(12)},
                                   CheckBox{kLineBreaks, "Retain line brea&ks"}}},
        Group{"Actions", Row{CheckBox{kGroup, "&Group"}, CheckBox{kTotal, "&Total"}, Stretch{}}},
        Group{"Spacing", Column{CheckBox{kRelative, "&Relative spacing"},
                                Row{Label{"&Spaces from preceding field"}, NumberWithSpin(kSpaces, kSpacesSpin)}}}};
}

// These groups sit in the options panel, which is closed when the dialog opens. Their checks are
// kept up to date while it is closed.
Node Modifiers() {
    return Row{
        Group{
            "Group Modifiers: ",
            Column{
                Row{CheckBox{kUpperCase, "Upper &case"}, CheckBox{kLastWord, "&Last word"}, CheckBox{kDate, "&Date"}},
                CheckBox{kBlankLine, "&Blank Line between Groups"}, CheckBox{kPageBreak, "Page Break bet&ween Groups"},
                Row{CheckBox{kHasLength, "&Field length"}, NumberWithSpin(kLength, kLengthSpin), Stretch{}}}}
            .Id(kGroupModifiers),
        Group{"Total Modifiers:",
              Column{CheckBox{kCommas, "Numb&ers w/ comma(s)"}, CheckBox{kDollars, "Doll&ar ($) and comma(s)"},
                     Row{Label{kDecimalsLabel, "De&cimal place"}, NumberWithSpin(kDecimals, kDecimalsSpin), Stretch{}},
                     Stretch{}}}
            .Id(kTotalModifiers)};
}

const DialogTemplate kFieldPlacement{
    "RPT_FIELD", "Field Placement",
    Column{Row{Column{Label{"Field &Name:"}, SimpleCombo{kName}.Limit(60).MinChars(22)}, FieldChoices()},
           Panel{kOptionsPanel, Modifiers()},
           Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"},
                   Button{kOptionsButton, "O&ptions"}}}};

// ---- Numbers

// The spin holds the value that was accepted last.
struct NumberBox {
    int box, spin, lowest, highest;
};

constexpr NumberBox kNumberBoxes[] = {
    {kSpaces, kSpacesSpin, 0, 9}, {kLength, kLengthSpin, 1, 80}, {kDecimals, kDecimalsSpin, 0, 9}};

void CheckNumber(Window dialog, const NumberBox& number) {
    query::TakeBackNonDigits(dialog, number.box);
    // An empty box is let through so that the user can clear it and type anew; the spin keeps the
    // last accepted number meanwhile.
    if (!query::HasText(dialog, number.box)) return;
    const int value = GetInt(dialog, number.box);
    if (value >= number.lowest && value <= number.highest) return SetSpinPos(dialog, number.spin, value);
    WarningBeep();
    // With 40 accepted as the field length, typing 81 beeps and puts 40 back, since the range ends
    // at 80.
    SetInt(dialog, number.box, GetSpinPos(dialog, number.spin));
}

void OnChange(Window dialog, int control) {
    for (const NumberBox& number : kNumberBoxes) {
        if (control == number.box) CheckNumber(dialog, number);
        // The spin's own change goes the other way: its position is copied into the box, which
        // then takes the focus.
        if (control != number.spin) continue;
        SetInt(dialog, number.box, GetSpinPos(dialog, number.spin));
        SetFocus(dialog, number.box);
    }
}

// 48 twelfths give 4.000" or, with the metric allowance, 10.210cm. The point is then replaced by
// the decimal separator in use.
std::string ColumnText(int twelfths, bool metric) {
    constexpr double kCentimetresPerInch = 2.54, kMetricAllowance = 0.05;
    // The cast keeps the fraction; dividing the integers would turn 7 twelfths into 0.
    const double inches = static_cast<double>(twelfths) / kTwelfths;
    std::string text = metric ? fmt::format("{:.3f}cm", inches * kCentimetresPerInch + kMetricAllowance)
                              : fmt::format("{:.3f}\"", inches);
    std::ranges::replace(text, '.', numberFormat.decimalSeparator);
    return text;
}

// ---- How the choices constrain each other

// Checking one unchecks the other.
constexpr std::pair<int, int> kRivals[] = {
    {kLineBreaks, kColumn}, {kUpperCase, kDate}, {kBlankLine, kPageBreak}, {kCommas, kDollars}};

// The box that takes the focus when its check box is checked.
constexpr std::pair<int, int> kBoxesOfChecks[] = {{kColumn, kColumnWidth}, {kRelative, kSpaces}, {kHasLength, kLength}};

void EnableAll(Window dialog, std::initializer_list<int> controls, bool enable) {
    for (const int control : controls) Enable(dialog, control, enable);
}

// Unlike EnableAll, this also unchecks what it greys, so that a choice no longer offered cannot
// add its letter to the code.
void OfferChecks(Window dialog, std::initializer_list<int> checks, bool offer) {
    EnableAll(dialog, checks, offer);
    for (const int check : checks) SetChecked(dialog, check, offer && IsChecked(dialog, check));
}

void UpdateControls(Window dialog) {
    const auto on = [&](int control) { return IsChecked(dialog, control); };
    // A field is either shaped, by several lines or a column width, or it is a group or a total.
    // Each choice greys the ones it excludes until it is unchecked.
    const bool shaped = on(kMultiLine) || on(kColumn);
    Enable(dialog, kGroup, !shaped && !on(kTotal));
    Enable(dialog, kTotal, !shaped && !on(kGroup));
    EnableAll(dialog, {kMultiLine, kColumn}, !on(kGroup) && !on(kTotal));
    OfferChecks(dialog, {kLineBreaks}, on(kMultiLine));
    Enable(dialog, kTerminator, on(kMultiLine));
    Enable(dialog, kColumnWidth, on(kColumn));
    // A list without a column has no selection. Checking the column selects item 47, which is
    // width 48 or 4 inches, so Accept finds a selection to read.
    if (!on(kColumn)) SelectItem(dialog, kColumnWidth, kNoItem);
    else if (GetSelectedItem(dialog, kColumnWidth) == kNoItem) SelectItem(dialog, kColumnWidth, kUsualColumn - 1);
    EnableAll(dialog, {kSpaces, kSpacesSpin}, on(kRelative));

    Enable(dialog, kGroupModifiers, on(kGroup));
    // Must come before the length box is enabled below: leaving the group unchecks kHasLength, and
    // that box follows the check.
    OfferChecks(dialog, {kLastWord, kBlankLine, kPageBreak, kHasLength}, on(kGroup));
    OfferChecks(dialog, {kUpperCase}, on(kGroup) && !on(kDate));
    OfferChecks(dialog, {kDate}, on(kGroup) && !on(kUpperCase));
    EnableAll(dialog, {kLength, kLengthSpin}, on(kHasLength));

    EnableAll(dialog, {kTotalModifiers, kDecimalsLabel, kDecimals, kDecimalsSpin}, on(kTotal));
    OfferChecks(dialog, {kCommas, kDollars}, on(kTotal));
}

void OnClick(Window dialog, int control) {
    if (control == kSingleLine || control == kMultiLine)
        SetText(dialog, kTerminator, control == kMultiLine ? kUsualTerminator : "");
    // Starts again from 1 whether the box was just checked or unchecked.
    if (control == kRelative) SetInt(dialog, kSpaces, 1);
    const bool checked = IsChecked(dialog, control);
    // Rivals are cleared before UpdateControls, which reads the checks. Checking the dollar format
    // while commas are on, for example, unchecks commas.
    for (const auto& [one, other] : kRivals)
        if (checked && (control == one || control == other)) SetChecked(dialog, control == one ? other : one, false);
    UpdateControls(dialog);
    // The focus moves last, because UpdateControls has only now enabled the box.
    for (const auto& [check, box] : kBoxesOfChecks)
        if (checked && control == check) SetFocus(dialog, box);
}

void Initialize(Window dialog) {
    FillFieldNames(dialog, kName);
    // Starts on the field that szReportCode names, if it is in the list, and otherwise on the
    // first one.
    SelectItem(dialog, kName, std::max(FindItem(dialog, kName, szReportCode), 0));
    AddItems(dialog, kTerminator, {kUsualTerminator, strings::kBlankLineTerminator, ".", ":", "\""});
    SetText(dialog, kTerminator, kUsualTerminator);
    // Item 0 is width 1, so a width is its index plus 1; Accept counts on this.
    for (int width = 1; width <= kWidestColumn; ++width) AddItem(dialog, kColumnWidth, ColumnText(width, fMetricUnits));
    for (const NumberBox& number : kNumberBoxes) SetSpinRange(dialog, number.spin, number.lowest, number.highest);
    SetInt(dialog, kSpaces, 1);
    SetInt(dialog, kLength, kUsualLength);
    // The bool serves as a repeat count: '2' gives "2", and a character that is no digit gives an
    // empty box.
    SetText(dialog, kDecimals, std::string(IsDigit(doc.header.decimalPlaces), doc.header.decimalPlaces));
    SetChecked(dialog, kSingleLine);
    UpdateControls(dialog);
    ExpandDialog(dialog, false);
}

// ---- The code

std::string CheckedLetters(Window dialog, std::initializer_list<std::pair<int, char>> letters) {
    // The letters follow the order of the list passed in, not the order of the clicks.
    std::string checked;
    for (const auto& [check, letter] : letters)
        if (IsChecked(dialog, check)) checked += letter;
    return checked;
}

// Nothing, after the refusal, when the terminator is a character that the file cannot hold.
std::optional<std::string> FieldWithModifiers(Window dialog, const std::string& name) {
    // A name that already ends with the field character needs no comma before its modifiers.
    // "Price" as a group by last word with length 40 becomes "Price,GL40"; as a total with commas
    // and 2 decimals, "Price,TC2".
    const std::string start = name.ends_with(doc.header.chField) ? name : name + ',';
    if (IsChecked(dialog, kGroup))
        return start + 'G' +
               CheckedLetters(
                   dialog, {{kLastWord, 'L'}, {kUpperCase, 'U'}, {kDate, 'C'}, {kPageBreak, 'T'}, {kBlankLine, 'S'}}) +
               (IsChecked(dialog, kHasLength) ? GetNumberText(dialog, kLength) : "");
    if (IsChecked(dialog, kTotal))
        return start + 'T' + CheckedLetters(dialog, {{kCommas, 'C'}, {kDollars, 'D'}}) +
               GetNumberText(dialog, kDecimals).substr(0, 1);
    if (!IsChecked(dialog, kMultiLine)) return name;
    const std::optional<std::string> terminator = TakeTypedText(dialog, kTerminator, TextReading::kLiteral, 1);
    if (!terminator) return std::nullopt;
    // "Notes" ending at "]" becomes "NotesL]", or "NotesIL]" when line breaks are retained. A
    // longer terminator is cut to its first character.
    return name + CheckedLetters(dialog, {{kLineBreaks, 'I'}}) + 'L' + terminator->substr(0, 1);
}

void PadToColumn(std::string& code, size_t width) {
    // The code's own length stands for the column's width: "Price" at width 8 becomes "Pricexxx".
    if (width >= code.size()) return code.resize(width, 'x');
    // A code of 10 characters for a width of 8 is not cut. It grows to 11, and the message gives
    // that width in inches, 0.917".
    code += 'x';
    ShowMessage(fmt::format(strings::kColumnIncreased, ColumnText(code.size(), false)), MB_ICONINFORMATION);
}

void Accept(Window dialog) {
    // The report searches for the name as it searches a request's field term.
    const std::optional<std::string> name = TakeTypedText(dialog, kName, TextReading::kRequest);
    // Returning here keeps the dialog open with szReportCode untouched, so the user can correct
    // the entry.
    if (!name) return;
    std::optional<std::string> modified = FieldWithModifiers(dialog, *name);
    if (!modified) return;
    std::string& code = *modified;
    // Padding comes before the spacing prefix, so the prefix does not count towards the column's
    // width.
    if (IsChecked(dialog, kColumn)) PadToColumn(code, GetSelectedItem(dialog, kColumnWidth) + 1);
    // With 3 spaces, "Price" becomes "^3 Price". The number is read from the spin, so an emptied
    // box still gives the last accepted value.
    szReportCode = IsChecked(dialog, kRelative) ? fmt::format("^{} {}", GetSpinPos(dialog, kSpacesSpin), code) : code;
    EndDialog(dialog, 1);
}

bool FieldPlacementDlgProc(Window dialog, const Message& message) {
    // The order of the tests matters: the one for OnClick accepts whatever command arrives, so
    // Cancel, Help, OK and Options have to be handled before it.
    if (HandleCancelAndHelp(dialog, message, cmd::kPlaceField, kHelp)) return true;
    if (message.id == WM_INITDIALOG) Initialize(dialog);
    else if (message.IsCommand(IDOK) || message.IsNotice(kName, Notice::kDoubleClick)) Accept(dialog);
    else if (message.IsCommand(kOptionsButton)) ExpandDialog(dialog, true);
    else if (message.IsCommand(message.command)) OnClick(dialog, message.command);
    else if (message.IsNotice(message.command, Notice::kChange)) OnChange(dialog, message.command);
    else return false;
    return true;
}

}  // namespace

bool RunFieldPlacement() {
    // The scope lasts until the dialog has closed, and the report's settings are run in it before
    // Initialize fills the list of names.
    const ReportScope scope;
    RunBraceCommands(CurrentDesign().report.settings);
    return DialogBox(kFieldPlacement, hwndFrame, FieldPlacementDlgProc) != 0;
}
