#include <QApplication>

#include "base/text.h"
#include "platform/dialog.h"
#include "platform/qt/windows/record.h"

namespace {

constexpr unsigned kButtonBits = 0x0F;
constexpr unsigned kIconBits = 0xF0;
constexpr Size kIconSize{48, 48};
constexpr int kNarrowestText = 24;

std::vector<int> ButtonsOf(unsigned style) {
    switch (style & kButtonBits) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

const char* ButtonText(int id) {
    constexpr const char* kTexts[] = {"OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No"};
    return kTexts[id - IDOK];
}

const char* IconOf(unsigned style) {
    switch (style & kIconBits) {
        case MB_ICONHAND: return "dialog-error";
        case MB_ICONQUESTION: return "dialog-question";
        case MB_ICONEXCLAMATION: return "dialog-warning";
        case MB_ICONINFORMATION: return "dialog-information";
        default: return nullptr;
    }
}

int EscapeButton(const std::vector<int>& buttons) {
    for (const int id : {IDCANCEL, IDNO, IDABORT}) {
        if (std::ranges::count(buttons, id)) return id;
    }
    return IDOK;
}

Node BoxLayout(std::string_view text, unsigned style, const std::vector<int>& buttons) {
    std::vector<Node> message;
    if (const char* icon = IconOf(style)) message.push_back(Picture{icon, kIconSize});
    message.push_back(Label{ReplaceAll(text, "\r\n", "\n")}.Literal().MinChars(kNarrowestText));
    std::vector<Node> choices{Stretch{}};
    for (const int id : buttons) choices.push_back(Button{id, ButtonText(id)});
    return Column{Row(message), Gap{}, Row(choices)};
}

}  // namespace

int MessageBox(Window owner, std::string_view text, std::string_view caption, unsigned style) {
    const std::vector<int> buttons = ButtonsOf(style);
    const int preferred = buttons[std::min<size_t>(style & MB_DEFBUTTON2 ? 1 : 0, buttons.size() - 1)];
    const DialogTemplate box{"BOX", std::string(caption.empty() ? "Error" : caption), BoxLayout(text, style, buttons)};
    const int chosen = DialogBox(box, owner, [&](Window dialog, const Message& message) {
        if (message.id == WM_INITDIALOG) {
            FindRecord(dialog)->boxText = text;
            SetDefaultButton(dialog, preferred);
            SetFocus(dialog, preferred);
        } else if (message.IsCommand(IDCANCEL)) {
            EndDialog(dialog, 0);
        } else if (message.id == WM_COMMAND && std::ranges::count(buttons, message.command)) {
            EndDialog(dialog, message.command);
        }
        return false;
    });
    return chosen != 0 ? chosen : EscapeButton(buttons);
}

void MessageBeep() { QApplication::beep(); }
