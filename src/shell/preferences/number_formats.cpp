#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/preferences/character_edit.h"
#include "shell/preferences/format_dialogs.h"
#include "shell/settings.h"

namespace {

enum Control { kHelp = 119, kThousands = 260, kDecimal = 261, kPlacement = 270, kSymbol = 275 };

// The rows of the placement list are the sums of these.
enum Placement { kSymbolAfter = 1, kSpaced = 2 };

const DialogTemplate kCurrencyFormat{"INTLCUR", "Currency Format",
                                     Column{Form{Label{"Symbol &Placement:"}, DropList{kPlacement}, Label{"&Symbol:"},
                                                 Edit{kSymbol}.Chars(6).Limit(kMaxCurrencySymbol)},
                                            OkCancelHelp{kHelp}}};

const DialogTemplate kNumberFormat{"INTLNUM", "Number Format",
                                   Column{Form{Label{"1000 &Separator:"}, CharacterEdit(kThousands),
                                               Label{"&Decimal Separator:"}, CharacterEdit(kDecimal)},
                                          OkCancelHelp{kHelp}}};

void ShowPlacements(Window dialog, int selected) {
    // The samples show what would be stored; a symbol that cannot be is refused at OK.
    const std::string symbol = GetTypedText(dialog, kSymbol, TextReading::kLiteral).value_or("");
    ClearItems(dialog, kPlacement);
    AddItems(dialog, kPlacement, {symbol + "1", "1" + symbol, symbol + " 1", "1 " + symbol});
    SelectItem(dialog, kPlacement, selected);
}

void InitCurrency(Window dialog) {
    const std::string& symbol = numberFormat.currencySymbol;
    const bool before = numberFormat.symbolBefore;
    const bool spaced = before ? symbol.ends_with(' ') : symbol.starts_with(' ');
    SetText(dialog, kSymbol, spaced ? symbol.substr(before ? 0 : 1, symbol.size() - 1) : symbol);
    ShowPlacements(dialog, (before ? 0 : kSymbolAfter) + (spaced ? kSpaced : 0));
}

void AcceptCurrency(Window dialog) {
    // Leaves room for the blank.
    const std::optional<std::string> typed =
        TakeTypedText(dialog, kSymbol, TextReading::kLiteral, kMaxCurrencySymbol - 1);
    if (!typed) return;
    std::string symbol = typed->substr(0, kMaxCurrencySymbol - 1);
    const int placement = GetSelectedItem(dialog, kPlacement);
    const bool before = !(placement & kSymbolAfter), spaced = placement & kSpaced;
    if (spaced && before && !symbol.ends_with(' ')) symbol += ' ';
    if (spaced && !before && !symbol.starts_with(' ')) symbol.insert(0, " ");
    numberFormat.currencySymbol = symbol;
    numberFormat.symbolBefore = before;
    EndDialog(dialog, 1);
}

bool CURCYMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) InitCurrency(dialog);
    else if (message.IsNotice(kSymbol, Notice::kChange)) ShowPlacements(dialog, GetSelectedItem(dialog, kPlacement));
    else if (message.IsCommand(IDOK)) AcceptCurrency(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kGlobalPreferences, kHelp);
    return true;
}

bool NUMMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        SetCharacter(dialog, kThousands, numberFormat.thousandsSeparator);
        SetCharacter(dialog, kDecimal, numberFormat.decimalSeparator);
    } else if (message.IsCommand(IDOK)) {
        const std::optional<char> thousands = TakeCharacter(dialog, kThousands);
        const std::optional<char> decimal = thousands ? TakeCharacter(dialog, kDecimal) : std::nullopt;
        if (!decimal) return true;
        numberFormat.thousandsSeparator = *thousands;
        numberFormat.decimalSeparator = *decimal;
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kGlobalPreferences, kHelp);
    }
    return true;
}

}  // namespace

void RunCurrencyFormatDialog(Window owner) { DialogBox(kCurrencyFormat, owner, CURCYMSGPROC); }

void RunNumberFormatDialog(Window owner) { DialogBox(kNumberFormat, owner, NUMMSGPROC); }
