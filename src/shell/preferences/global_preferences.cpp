#include <algorithm>

#include "base/text.h"
#include "editor/view/view.h"
#include "platform/profile.h"
#include "report/print/pagination.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame_timers.h"
#include "shell/preferences/format_dialogs.h"
#include "shell/preferences/preferences.h"
#include "shell/preferences/strings.h"
#include "shell/settings.h"
#include "store/file/file_state.h"

namespace {

enum Control {
    kNetwork = 103,
    kRequestDialog = 107,
    kSaveOnAdd = 117,
    kBeep = 121,
    kHelp = 123,
    kBackup = 126,
    kDragAndDrop = 127,
    kSharable = 130,
    kUnits = 131,
    kAutosave = 132,
    kMinutes = 133,
    kSortTable = 134,
    kMultiUser = 140,
    kRepaginate = 141,
    kChangeNumber = 216,
    kNumberSample = 218,
    kChangeCurrency = 220,
    kCurrencySample = 222,
};

enum UnitsRow { kInchesRow, kCentimetersRow };

constexpr int kDefaultMinutes = 10;
constexpr int kMaxMinutes = INT16_MAX;
constexpr char kMultiUserKey[] = "Multi User";

const DialogTemplate kPreferences{
    "PREFERENCES", "Global Preferences",
    Column{Row{Column{Group{"Editing", Column{CheckBox{kRequestDialog, "Show commands from &dialogs"},
                                              CheckBox{kBeep, "Warning &Beep"},
                                              CheckBox{kDragAndDrop, "Activate &text drag and drop"},
                                              CheckBox{kRepaginate, "Do Back&ground Repagination"}}},
                      Group{"Files", Column{CheckBox{kBackup, "Save backup file before &packing"},
                                            CheckBox{kSaveOnAdd, "&Save document when adding with Entry Form"},
                                            Row{CheckBox{kAutosave, "A&utomatic Save Every:"},
                                                Edit{kMinutes}.Chars(5).Limit(5), Label{"minutes"}, Stretch{}},
                                            CheckBox{kMultiUser, "Mu&lti User (from the next start)"}}}},
               Column{Group{"Currency Format",
                            Row{Label{kCurrencySample}.MinChars(14).Grow(), Button{kChangeCurrency, "Change..."}}},
                      Group{"Number Format", Row{Label{kNumberSample}.Grow(), Button{kChangeNumber, "Change..."}}},
                      Row{Label{"&Measurement Units"}, DropList{kUnits}},
                      Row{Button{kSortTable, "So&rt Table..."}, Stretch{}},
                      Panel{kNetwork,
                            Group{"Network", Row{Label{"Default File Access"}, CheckBox{kSharable, "Sha&rable"}}}},
                      Stretch{}}},
           OkCancelHelp{kHelp}}};

struct Switch {
    Control box;
    bool& setting;
};

const Switch kSwitches[] = {
    {kRequestDialog, fRequestDialog},     {kBeep, fWarningBeep},  {kDragAndDrop, fDragAndDrop},
    {kRepaginate, fBackgroundRepaginate}, {kBackup, fSaveBak},    {kSaveOnAdd, fAutosaveInDataEntry},
    {kSharable, fDefaultShared},          {kAutosave, fAutoSave},
};

void ShowSamples(Window dialog) {
    NumberFormat plain = numberFormat;
    plain.currencySymbol.clear();
    SetText(dialog, kCurrencySample, MoneyExample(numberFormat));
    SetText(dialog, kNumberSample, MoneyExample(plain));
}

void Init(Window dialog) {
    Show(dialog, kNetwork, fMultiUser);
    for (const Switch& entry : kSwitches) SetChecked(dialog, entry.box, entry.setting);
    SetChecked(dialog, kMultiUser, GetProfileInt(szIniPath, kNetworkSection, kMultiUserKey, fMultiUser));
    SetInt(dialog, kMinutes, wAutoSaveMin);
    AddItems(dialog, kUnits, {strings::kInches, strings::kCentimeters});
    SelectItem(dialog, kUnits, fMetricUnits ? kCentimetersRow : kInchesRow);
    ShowSamples(dialog);
}

void TakeAutosaveMinutes(Window dialog) {
    const std::string text(Trim(GetNumberText(dialog, kMinutes)));
    const bool isNumber = !text.empty() && std::ranges::all_of(text, IsDigit);
    wAutoSaveMin = isNumber ? LeadingInt(text) : kDefaultMinutes;
    if (wAutoSaveMin < 1 || wAutoSaveMin > kMaxMinutes) fAutoSave = false;
    RestartAutosave();
}

// The other settings are written at exit.
void WriteOwnKeys(Window dialog) {
    const ProfileBatch batch;
    WriteProfileInt(szIniPath, kFileDefaultsSection, "AutoSave", fAutoSave);
    WriteProfileInt(szIniPath, kFileDefaultsSection, "AutoSaveMin", wAutoSaveMin);
    WriteProfileInt(szIniPath, kProductSection, "Do Background Repagination", fBackgroundRepaginate);
    WriteProfileInt(szIniPath, kNetworkSection, kMultiUserKey, IsChecked(dialog, kMultiUser));
}

void Accept(Window dialog) {
    for (const Switch& entry : kSwitches) entry.setting = IsChecked(dialog, entry.box);
    SetRepagination(fBackgroundRepaginate ? Repagination::kRequest : Repagination::kCancel);
    fMetricUnits = GetSelectedItem(dialog, kUnits) == kCentimetersRow;
    InvalidateViewAndRuler();
    TakeAutosaveMinutes(dialog);
    WriteOwnKeys(dialog);
    EndDialog(dialog, 1);
}

void ChangeFormat(Window dialog, void (*runDialog)(Window)) {
    runDialog(dialog);
    ShowSamples(dialog);
}

bool PREFMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Init(dialog);
    else if (message.IsCommand(kChangeCurrency)) ChangeFormat(dialog, RunCurrencyFormatDialog);
    else if (message.IsCommand(kChangeNumber)) ChangeFormat(dialog, RunNumberFormatDialog);
    else if (message.IsCommand(kSortTable)) RunSortTableDialog(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kGlobalPreferences, kHelp);
    return true;
}

}  // namespace

void RunGlobalPreferencesDialog(Window owner) { DialogBox(kPreferences, owner, PREFMSGPROC); }
