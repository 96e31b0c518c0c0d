#include "base/charset.h"
#include "platform/profile.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/preferences/format_dialogs.h"
#include "shell/settings.h"

namespace {

enum Control { kSequence = 101, kDefault = 102, kUserDefined = 103, kHelp = 104 };

constexpr char kSortTableKey[] = "Sort table";
constexpr int kMaxSequence = std::tuple_size_v<SortCollation>;

// What a user's own table starts from, in UTF-8: each letter with its accented forms, then digits and the rest.
constexpr char kStandardSequence[] =
    "AÀÁÂÃÄÅÆaàáâãäåæBÞßbþÿCÇcçDÐdðEÈÉÊËeèéêFfGgHhIÌÍÎÏiìíîï"
    "JjKkLlMmNÑnñOÒÓÔÕÖØoòóôõöøPpQqRrSsTtUÙÚÛÜuùúûüVvWwX×x÷YÝyZz"
    "0123456789!#$&'()*+,-/:;<=>?@[]^_{|}~\"%.\\` "
    "¡¢£¤¥§©®«»¼½¾¿¹²³ª°º";

const DialogTemplate kSortTable{
    "Sort_Table", "Sort Table",
    Column{Row{Radio{kDefault, "&Default"}, Radio{kUserDefined, "&User Defined"}, Stretch{}},
           Label{"&Characters, in the order in which they sort:"},
           Edit{kSequence}.Lines(6).MinChars(52).Limit(kMaxSequence).Monospace(), OkCancelHelp{kHelp}}};

void ShowKind(Window dialog) {
    const bool userDefined = IsChecked(dialog, kUserDefined);
    Enable(dialog, kSequence, userDefined);
    if (!userDefined) return;
    if (IsTextEmpty(dialog, kSequence)) SetText(dialog, kSequence, FromUtf8(kStandardSequence));
    SetFocus(dialog, kSequence);
    SelectText(dialog, kSequence, {});
}

void Init(Window dialog) {
    const std::string sequence = GetProfileString(szIniPath, kProductSection, kSortTableKey);
    SetText(dialog, kSequence, sequence);
    SetChecked(dialog, sequence.empty() ? kDefault : kUserDefined);
    ShowKind(dialog);
}

void Accept(Window dialog) {
    std::optional<std::string> typed =
        IsChecked(dialog, kUserDefined) ? TakeTypedText(dialog, kSequence, TextReading::kLiteral) : "";
    if (!typed) return;
    std::string& sequence = *typed;
    std::erase_if(sequence, [](char c) { return c < ' '; });
    WriteProfileString(szIniPath, kProductSection, kSortTableKey, sequence);
    LoadSortTable();
    EndDialog(dialog, 1);
}

bool SORT_TABLEMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) Init(dialog);
    else if (message.IsCommand(kDefault) || message.IsCommand(kUserDefined)) ShowKind(dialog);
    else if (message.IsCommand(IDOK)) Accept(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kGlobalPreferences, kHelp);
    return true;
}

}  // namespace

void RunSortTableDialog(Window owner) { DialogBox(kSortTable, owner, SORT_TABLEMSGPROC); }
