/*
 * Edits the modem's port, dial type and list of access codes in a dialog. The controls hold the
 * working state: the buttons change only the list or the radio marks, and the settings are read
 * back from the controls when the dialog closes. The first change sets a flag owned by the caller
 * and turns Cancel into Close. From then on closing stores the settings and returns true, while
 * without a change it ends as a plain cancel.
 */
#include "editor/dialler/dialler_setup.h"

#include <algorithm>

#include "base/text.h"
#include "editor/dialler/modem_settings.h"
#include "editor/dialler/strings.h"
#include "shell/dialog_kit.h"
#include "shell/help.h"

namespace {

// clang-format off
enum Control {
    kCom1 = 102, kCom2, kCom3, kCom4, kTone = 107, kPulse, kEntry, kMoveToTop, kAdd, kReplace, kCodes, kDelete,
    kHelp = 31300,
};
// clang-format on

struct Choice {
    // The button writes value into the member that setting points to, so one table serves both
    // port and dial type.
    Control button;
    std::string ModemSettings::*setting;
    const char* value;
};

constexpr Choice kChoices[] = {
    {kCom1, &ModemSettings::port, "COM1"},           {kCom2, &ModemSettings::port, "COM2"},
    {kCom3, &ModemSettings::port, "COM3"},           {kCom4, &ModemSettings::port, "COM4"},
    {kTone, &ModemSettings::dialCode, kToneDialing}, {kPulse, &ModemSettings::dialCode, kPulseDialing},
};

const DialogTemplate kSetupDialog{
    "SETUPPH", "Setup Phone Dialer",
    Column{
        Row{Group{"Modem Port",
                  Grid{2, {Radio{kCom1, "COM&1"}, Radio{kCom2, "COM&2"}, Radio{kCom3, "COM&3"}, Radio{kCom4, "COM&4"}}}}
                .Grow(),
            Group{"Dial Type", Column{Radio{kTone, "&Tone"}, Radio{kPulse, "&Pulse"}}}.Grow()},
        Label{"&Dialing Prefix/Suffix"},
        Row{Column{Edit{kEntry}.Limit(kMaxAccessCodeLength), List{kCodes}.Lines(6).MinChars(kMaxAccessCodeLength)}
                .Grow(),
            Column{Button{kAdd, "&Add"}, Button{kReplace, "&Replace"}, Button{kDelete, "D&elete"},
                   Button{kMoveToTop, "&Move to Top"}, Stretch{}}},
        Buttons{Button{IDCANCEL, "&Cancel"}, Button{kHelp, "&Help"}}}};

void UpdateAddButton(Window dialog) { Enable(dialog, kAdd, CountItems(dialog, kCodes) < kMaxAccessCodes); }

void ShowSettings(Window dialog, const ModemSettings& settings) {
    AddItems(dialog, kCodes, settings.accessCodes);
    // The entry for no code is offered even when it was not stored, unless the list is full. It
    // joins the stored codes only if the dialog is closed with a change.
    if (FindItem(dialog, kCodes, kNoAccessCode) == kNoItem && CountItems(dialog, kCodes) < kMaxAccessCodes)
        AddItem(dialog, kCodes, kNoAccessCode);
    SelectItem(dialog, kCodes, 0);
    UpdateAddButton(dialog);
    for (const Choice& choice : kChoices) {
        if (EqualsIgnoringCase(settings.*choice.setting, choice.value)) SetChecked(dialog, choice.button);
    }
    SetFocus(dialog, kEntry);
}

// A setting that none of the buttons stands for, such as a device's path, stays until one of them is chosen.
void StoreSettings(Window dialog) {
    ModemSettings settings = LoadModemSettings();
    settings.accessCodes = GetItems(dialog, kCodes);
    for (const Choice& choice : kChoices) {
        if (IsChecked(dialog, choice.button)) settings.*choice.setting = choice.value;
    }
    SaveModemSettings(settings);
}

// Carries out one of the list's buttons. False when it had nothing to work on.
bool EditList(Window dialog, int button) {
    const int row = GetSelectedItem(dialog, kCodes);
    const int count = CountItems(dialog, kCodes);
    // Move to Top takes its text from the row itself, and must do so before DeleteItem removes
    // that row.
    const std::optional<std::string> typed = button == kMoveToTop
                                                 ? GetSelectedItemText(dialog, kCodes)
                                                 : TakeTypedText(dialog, kEntry, TextReading::kLiteral);
    if (!typed) return true;
    const std::string& text = *typed;
    const bool removes = button != kAdd, inserts = button != kDelete;
    // Add needs text, Delete a row, Replace and Move to Top both. Returning false here leaves the
    // caller's changed flag as it was.
    if ((removes && row == kNoItem) || (inserts && text.empty())) return false;

    if (removes) DeleteItem(dialog, kCodes, row);
    // Rows count from 0. With 4 codes and row 2 selected, Add inserts at 4, Replace at 2 and Move
    // to Top at 0.
    const int target = button == kAdd ? count : button == kMoveToTop ? 0 : row;
    if (inserts) InsertItem(dialog, kCodes, target, text);
    // After the last of 4 rows is deleted, target is 3 but the last row is now 2, so the selection
    // goes to 2.
    SelectItem(dialog, kCodes, std::min(target, CountItems(dialog, kCodes) - 1));
    UpdateAddButton(dialog);
    return true;
}

// Whether the message changes a setting.
bool ApplyButton(Window dialog, const Message& message) {
    for (const Control button : {kAdd, kReplace, kDelete, kMoveToTop}) {
        if (message.IsCommand(button)) return EditList(dialog, button);
    }
    // A radio button needs no work here, as StoreSettings reads its state at the end.
    return std::ranges::any_of(kChoices, [&](const Choice& choice) { return message.IsCommand(choice.button); });
}

bool SETUPPHMSGPROC(Window dialog, const Message& message, bool& changed) {
    if (message.id == WM_INITDIALOG) {
        ShowSettings(dialog, LoadModemSettings());
    } else if (ApplyButton(dialog, message)) {
        changed = true;
        SetText(dialog, IDCANCEL, strings::kCloseSetup);
    } else if (message.IsCommand(IDCANCEL) && changed) {
        StoreSettings(dialog);
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, help::kDialSetup, kHelp);
    }
    return true;
}

}  // namespace

bool RunDiallerSetup(Window owner) {
    bool changed = false;
    return DialogBox(kSetupDialog, owner,
                     [&](Window dialog, const Message& message) { return SETUPPHMSGPROC(dialog, message, changed); });
}
