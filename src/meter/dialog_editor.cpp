/*
 * Presents the meter to a dialog editor: its description, its style dialog and its empty set of
 * flag names. METERSTYLE runs the dialog through ShowStyleDlg, within which METERDLGFN can read
 * and set the control's id.
 */
#include "meter/entry_points.h"
#include "meter/meter.h"

namespace {

enum Control { kIdValue = 100 };

constexpr int kMaxIdText = 20;
constexpr int kVersion = 0x100;
constexpr Size kDefaultSize{40, 12};
constexpr uint32_t WS_CHILD = 0x40000000, WS_BORDER = 0x00800000;

const DialogTemplate kStyleDialog{
    "METERSTYLE", "Kavrel Meter Style...",
    Column{Form{Label{"&ID Value:"}, Edit{kIdValue}.Limit(kMaxIdText).MinChars(kMaxIdText)},
           Buttons{Button{IDOK, "&Ok"}.Default(), Button{IDCANCEL, "&Cancel"}}}};

CTLINFO MeterInfo() {
    CTLINFO info = ControlInfo(kVersion, kMeterClass, kMeterClass);
    AddControlType(info, {.size = kDefaultSize, .style = WS_CHILD | WS_BORDER, .description = kMeterClass});
    return info;
}

// An empty id cannot be confirmed. This runs at the start as well as after each change, so the
// button is right from the outset.
void UpdateOkButton(Window dialog) { Enable(dialog, IDOK, !IsTextEmpty(dialog, kIdValue)); }

}  // namespace

const CTLINFO* METERINFO() {
    // Built on the first call and kept until the program ends, so the pointer handed out stays
    // valid.
    static const CTLINFO info = MeterInfo();
    return &info;
}

bool METERSTYLE(Window parent, CTLSTYLE& style, StrToIdProc strToId, IdToStrProc idToStr) {
    return ShowStyleDlg(kStyleDialog, parent, METERDLGFN, style, std::move(strToId), std::move(idToStr));
}

bool METERDLGFN(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) {
        // Cut to the length that the field lets the user type.
        SetText(dialog, kIdValue, GetIdString().substr(0, kMaxIdText));
        UpdateOkButton(dialog);
    } else if (message.IsNotice(kIdValue, Notice::kChange)) {
        UpdateOkButton(dialog);
    } else if (message.IsCommand(IDOK)) {
        // OK closes the dialog only when the text can be read and the editor accepts it as an id;
        // otherwise the dialog stays open.
        const std::optional<std::string> typed = GetTypedText(dialog, kIdValue, TextReading::kLiteral);
        if (!typed) RefuseUnwritableText(dialog, kIdValue, GetCaption(dialog));
        else if (SetIdValue(*typed)) EndDialog(dialog, IDOK);
    } else if (message.IsCommand(IDCANCEL)) {
        EndDialog(dialog, IDCANCEL);
    } else {
        return false;
    }
    return true;
}

int METERFLAGS(uint32_t, std::string& names) {
    names.clear();
    return 0;
}
