/*
 * Runs the dialog that sets how the open file writes dates, weekdays and times. Init fills the
 * controls from the file header, and until OK the choices live only in the controls. Accept checks
 * the separator, lets ChangeFileHeader store what TakeFormats reads, writes the defaults to the
 * settings file if asked to, and closes the dialog last. A failure on the way leaves it open with
 * the input in place.
 */
#include "platform/profile.h"
#include "search/engine/today.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/preferences/character_edit.h"
#include "shell/preferences/preferences.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"

namespace {

// kShort and kLong are check boxes that work as a pair: EnableForms clears one when the other is
// in use.
enum Control {
    kHelp = 100,
    kShort = 102,
    kLong = 103,
    kMdy = 104,
    kDmy = 105,
    kYmd = 106,
    kSeparator = 107,
    kFormS = 108,
    kFormL = 109,
    kFormM = 110,
    kFormE = 111,
    kWeekdayD = 112,
    kWeekdayC = 113,
    kHours12 = 260,
    kHours12Seconds = 265,
    kHours24 = 270,
    kSaveAsDefaults = 275,
};

// The dateCode of a file that uses a short form. InitDate takes any other code for a long form.
constexpr char kShortDateCode = 'N';

// The setting is the text that SaveDateDefaults writes for the order.
struct ShortForm {
    Control button;
    header::DateOrder order;
    const char* setting;
};
constexpr ShortForm kShortForms[] = {
    {kDmy, header::kDayMonthYear, "DMY"}, {kMdy, header::kMonthDayYear, "MDY"}, {kYmd, header::kYearMonthDay, "YMD"}};

// The code goes both to FormatTodayDate and into the header; the order is stored with it, so a
// long form fixes the order too.
struct LongForm {
    Control button;
    char code;
    header::DateOrder order;
};
// Two forms share each order, so only the code tells which form a file uses.
constexpr LongForm kLongForms[] = {{kFormS, 'S', header::kDayMonthYear},
                                   {kFormL, 'L', header::kMonthDayYear},
                                   {kFormM, 'M', header::kDayMonthYear},
                                   {kFormE, 'E', header::kMonthDayYear}};

// The radio buttons with empty labels get today's date or weekday as their text when the dialog
// opens. The long forms start a group of their own, so one short and one long form can be checked
// at the same time.
const DialogTemplate kDateTime{
    "DATETIME", "Date/Time Formats",
    Column{Row{Group{"Date", Row{Column{CheckBox{kShort, "&Short"}, Radio{kMdy, "&MDY"}, Radio{kDmy, "&DMY"},
                                        Radio{kYmd, "&YMD"}, Row{Label{"Se&parator:"}, CharacterEdit(kSeparator)}},
                                 Separator{},
                                 Column{CheckBox{kLong, "&Long"}, Radio{kFormS, ""}.StartsGroup().MinChars(24),
                                        Radio{kFormL, ""}, Radio{kFormM, ""}, Radio{kFormE, ""}}}},
               Group{"Weekday", Column{Radio{kWeekdayD, ""}.MinChars(14), Radio{kWeekdayC, ""}, Stretch{}}}},
           Group{"Time", Form{Radio{kHours12, "1&2 Hour:"}, Label{"12:00 AM - 11:59 PM"},
                              Radio{kHours12Seconds, "12 Hour &w/ Seconds:"}, Label{"12:00.00 AM - 11:59.59 PM"},
                              Radio{kHours24, "2&4 Hour:"}, Label{"00:00.00 - 23:59.59"}}},
           CheckBox{kSaveAsDefaults, "Sa&ve as defaults"}, OkCancelHelp{kHelp}}};

// The disabled radio buttons keep their check marks, so switching back brings the former choice
// back. Whoever reads them must therefore ask kLong which set counts.
void EnableForms(Window dialog, bool isLong) {
    SetChecked(dialog, isLong ? kShort : kLong, false);
    for (const ShortForm& form : kShortForms) Enable(dialog, form.button, !isLong);
    for (const LongForm& form : kLongForms) Enable(dialog, form.button, isLong);
}

// Sets a choice in both sets, so that the set not in use also has a proposal when the user
// switches to it.
void InitDate(Window dialog, const FileHeader& header) {
    const bool isLong = header.dateCode != kShortDateCode;
    const uint8_t usersOrder = dateFormatSettings.order;
    // Stays in force when the order matches no entry of the table.
    SetChecked(dialog, kDmy);
    // A file with a long date has no short form of its own, so the user's order from the settings
    // is proposed.
    for (const ShortForm& form : kShortForms)
        if (form.order == (isLong ? usersOrder : header.dateOrder)) SetChecked(dialog, form.button);
    SetChecked(dialog, usersOrder == header::kMonthDayYear ? kFormS : kFormM);
    for (const LongForm& form : kLongForms) {
        SetText(dialog, form.button, FormatTodayDate(form.code));
        // With the short code no entry matches, and the form checked before the loop stands.
        if (form.code == header.dateCode) SetChecked(dialog, form.button);
    }
    SetCharacter(dialog, kSeparator, header.dateSeparator);
    SetChecked(dialog, isLong ? kLong : kShort);
    EnableForms(dialog, isLong);
}

void Init(Window dialog, const FileHeader& header) {
    InitDate(dialog, header);
    SetText(dialog, kWeekdayD, FormatTodayDate('D'));
    SetText(dialog, kWeekdayC, FormatTodayDate('C'));
    SetChecked(dialog, header.stampForms & header::kShortWeekday ? kWeekdayD : kWeekdayC);
    // The bit for seconds is tested first and wins if both bits are set; with neither, the 24 hour
    // form is checked.
    SetChecked(dialog, header.stampForms & header::kTwelveHourWithSeconds ? kHours12Seconds
                       : header.stampForms & header::kTwelveHour          ? kHours12
                                                                          : kHours24);
}

// Runs inside ChangeFileHeader and may only be called after TakeCharacter has succeeded in Accept,
// since the result is used here without a test.
void TakeFormats(Window dialog, FileHeader& header) {
    header.dateSeparator = *TakeCharacter(dialog, kSeparator);
    // The short form is assumed first. With Long checked, form L and DMY left over among the short
    // forms, the order is first set to DMY, then the loop over the long forms makes it MDY with
    // code L.
    header.dateCode = kShortDateCode;
    for (const ShortForm& form : kShortForms)
        if (IsChecked(dialog, form.button)) header.dateOrder = form.order;
    for (const LongForm& form : kLongForms) {
        if (!IsChecked(dialog, kLong) || !IsChecked(dialog, form.button)) continue;
        header.dateCode = form.code;
        header.dateOrder = form.order;
    }

    // Sets or clears one bit and leaves the others in stampForms alone. The 24 hour form has no
    // bit: it is what remains when both 12 hour bits are cleared.
    const auto take = [&](Control button, header::StampForm bit) {
        header.stampForms = IsChecked(dialog, button) ? header.stampForms | bit : header.stampForms & ~bit;
    };
    take(kHours12, header::kTwelveHour);
    take(kHours12Seconds, header::kTwelveHourWithSeconds);
    take(kWeekdayD, header::kShortWeekday);
}

// Expects the header as already changed by TakeFormats. For a long form the order written is the
// one that belongs to that form.
void SaveDateDefaults(Window dialog, const FileHeader& header) {
    const ProfileBatch batch;
    const auto write = [](const char* key, std::string_view value) {
        WriteProfileString(szIniPath, kFileDefaultsSection, key, value);
    };
    for (const ShortForm& form : kShortForms)
        if (form.order == header.dateOrder) write("Order of date", form.setting);
    write("Date code", std::string(1, header.dateCode));
    // Taken from the edit and not from the header, where an empty separator is the character 0 and
    // would end up in the text.
    write("Date separator", GetTypedText(dialog, kSeparator, TextReading::kLiteral).value_or(""));
    write("Day format", IsChecked(dialog, kWeekdayD) ? "S" : "L");
}

void Accept(Window dialog) {
    // Called only for its check. An empty edit passes, as it yields the character 0 and not an
    // empty optional.
    if (!TakeCharacter(dialog, kSeparator)) return;
    if (!ChangeFileHeader([dialog](FileHeader& header) { TakeFormats(dialog, header); })) return;
    // Must follow the change, because the defaults come from doc.header.
    if (IsChecked(dialog, kSaveAsDefaults)) SaveDateDefaults(dialog, doc.header);
    EndDialog(dialog, 1);
}

// A click on Long passes on its new state, so clearing it enables the short forms again.
bool STAMPMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Init(dialog, doc.header);
    else if (message.IsCommand(kShort) || message.IsCommand(kLong))
        EnableForms(dialog, message.command == kLong && IsChecked(dialog, kLong));
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kDateTimeFormats, kHelp);
    return true;
}

}  // namespace

// In a shared file the header is refreshed first, since Init shows what doc.header holds at that
// moment.
void RunDateTimeFormatsDialog(Window owner) {
    if (doc.fSharedOpen) RefreshHeaderTail();
    DialogBox(kDateTime, owner, STAMPMSGPROC);
}
