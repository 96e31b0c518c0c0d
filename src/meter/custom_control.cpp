/*
 * Describes a custom control to a dialog editor and runs the dialog that edits its style.
 * ShowStyleDlg publishes its request in styleDialog while the dialog runs, and the dialog's
 * procedure reaches the style and the editor's translations through GetIdString and SetIdValue.
 */
#include "meter/custom_control.h"

#include "base/scoped.h"

namespace {

struct CTLSTYLEDLG {
    CTLSTYLE& style;
    StrToIdProc strToId;
    IdToStrProc idToStr;
};

const CTLSTYLEDLG* styleDialog = nullptr;

}  // namespace

CTLINFO ControlInfo(int version, std::string className, std::string title) {
    return {version, std::move(className), std::move(title)};
}

bool AddControlType(CTLINFO& info, CTLTYPE type) {
    if (info.types.size() >= kMaxControlTypes) return false;
    info.types.push_back(std::move(type));
    return true;
}

bool ShowStyleDlg(const DialogTemplate& dialog, Window parent, DialogProc procedure, CTLSTYLE& style,
                  StrToIdProc strToId, IdToStrProc idToStr) {
    const CTLSTYLEDLG request{style, std::move(strToId), std::move(idToStr)};
    // The request is a local, so the pointer to it must be withdrawn before this function returns.
    const ScopedValue running(styleDialog, &request);
    return DialogBox(dialog, parent, std::move(procedure)) == IDOK;
}

std::string GetIdString() { return styleDialog ? styleDialog->idToStr(styleDialog->style.id) : ""; }

bool SetIdValue(const std::string& text) {
    const std::optional<int> id = styleDialog ? styleDialog->strToId(text) : std::nullopt;
    // Text that the editor refuses leaves the id unchanged.
    if (id) styleDialog->style.id = *id;
    return id.has_value();
}
