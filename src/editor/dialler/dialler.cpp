/*
 * Has a modem dial the phone number that is selected in the current document. The raw selection is
 * checked for length, then a dialog asks for the prefix and suffix and may open the setup. Only
 * after that are the settings loaded for dialing, the port opened, and the number taken from the
 * selection and checked character by character. The modem gets the dial command, and the hang-up
 * once the user has answered the message.
 */
#include "editor/dialler/dialler.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "editor/dialler/dialler_setup.h"
#include "editor/dialler/modem_settings.h"
#include "editor/dialler/strings.h"
#include "editor/view/selection.h"
#include "platform/serial_port.h"
#include "shell/bars/status_line.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/document_state.h"

namespace {

constexpr size_t kMaxNumberLength = 50;
constexpr char kSuffixMark = '#';
// In the Hayes command set "+++" brings the modem back from the line to command mode, and ATH0
// hangs up.
constexpr char kHangUp[] = "~~~+++~~~ATH0\r";

enum Control { kCodes = 113, kOptions = 115, kHelp = 31350 };

const DialogTemplate kPrefixDialog{"SET_PH_DIAL", "Phone Dialing Prefix",
                                   Column{Label{"&Dialing Prefix/Suffix"}, List{kCodes}.Lines(6),
                                          Buttons{Button{IDOK, "&OK"}.Default(), Button{IDCANCEL, "&Cancel"},
                                                  Button{kOptions, "Op&tions"}, Button{kHelp, "&Help"}}}};

void ListAccessCodes(Window dialog) {
    ClearItems(dialog, kCodes);
    AddItems(dialog, kCodes, LoadModemSettings().accessCodes);
    SelectItem(dialog, kCodes, 0);
}

bool SET_PH_DIALMSGPROC(Window dialog, const Message& message, std::string& accessCode) {
    if (message.id == WM_INITDIALOG) {
        ListAccessCodes(dialog);
    } else if (message.IsCommand(kOptions)) {
        // Setup returns true once it has stored changes, so the list is read again from the
        // settings.
        if (RunDiallerSetup(dialog)) ListAccessCodes(dialog);
    } else if (message.IsCommand(IDOK)) {
        accessCode = GetSelectedItemText(dialog, kCodes);
        EndDialog(dialog, 1);
    } else {
        return HandleCancelAndHelp(dialog, message, cmd::kDial, kHelp);
    }
    return true;
}

// Without the name of a field that was selected along with it.
std::string GetSelectedText() {
    const std::string text = SelectedTextInLine();
    const size_t mark = text.find(doc.header.chField);
    // The mark counts only when a character other than a blank follows it; a mark at the end or
    // before a blank leaves the text whole.
    const bool named = mark != text.npos && mark + 1 < text.size() && text[mark + 1] != ' ';
    return named ? text.substr(mark + 1) : text;
}

// Digits, punctuation and blanks. Letters and control characters would be commands to the modem.
bool IsNumberCharacter(char c) { return c >= ' ' && c <= '~' && !IsAsciiLetter(c); }

std::string WithAccessCode(const std::string& number, const std::string& accessCode) {
    if (accessCode == kNoAccessCode) return number;
    // The code "9,#,12" makes "9,555-0100,12" of the number 555-0100. Without a "#" the whole code
    // goes in front, as substr with npos takes everything.
    const size_t mark = accessCode.find(kSuffixMark);
    return accessCode.substr(0, mark) + number + (mark == accessCode.npos ? "" : accessCode.substr(mark + 1));
}

void ReportError(std::string_view text) {
    WarningBeep();
    ShowMessage(text, MB_ICONHAND);
}

void Dial(const ModemSettings& modem, const std::string& accessCode) {
    const std::string portName = PathText(modem.port);
    SerialPort port(modem.port);
    if (!port || !port.Configure(LoadPortMode(modem.port)))
        return ReportError(fmt::format(strings::kCannotOpenPort, portName, port.Error()));

    const std::string number = GetSelectedText();
    if (number.empty() || number.size() > kMaxNumberLength) return ReportError(strings::kNoPhoneNumber);
    if (!std::ranges::all_of(number, IsNumberCharacter))
        return ReportError(fmt::format(strings::kNotPhoneNumber, number));

    const std::string digits = WithAccessCode(number, accessCode);
    if (port.Write(modem.dialCode + digits + '\r')) {
        ShowMessage(fmt::format(strings::kDialing, digits));
        // This waits for the message to be answered, since hanging up during dialing would break
        // off the call. A failure of either write ends in the report below.
        if (port.Write(kHangUp)) return;
    }
    ReportError(fmt::format(strings::kPortWriteError, portName, port.Error()));
}

}  // namespace

void DialPhoneNumber() {
    const size_t selected = SelectedTextInLine().size();
    if (selected == 0 || selected > kMaxNumberLength) return ReportError(strings::kNoPhoneNumber);
    std::string accessCode;
    const auto procedure = [&](Window dialog, const Message& message) {
        return SET_PH_DIALMSGPROC(dialog, message, accessCode);
    };
    if (!DialogBox(kPrefixDialog, hwndFrame, procedure)) return;
    ShowStatus(strings::kDialStatus);
    // Loaded here and not before the dialog, whose Options button can change port and dial code.
    Dial(LoadModemSettings(), accessCode);
}
