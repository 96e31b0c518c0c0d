#include "editor/format/ruler.h"
#include "editor/view/caret.h"
#include "editor/view/selection.h"
#include "editor/view/view.h"
#include "report/print/pagination.h"
#include "shell/bars/customize_dialog.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/routing/handlers.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/document_state.h"
#include "store/lines/line_store.h"

namespace {

void SetHardPageBreaks(int firstLine, int lastLine, bool set) {
    for (int line = firstLine; line <= lastLine; ++line) SetLineFlag(line, kHardPageBreak, set);
    doc.fDocChanged = true;
    InvalidateDocumentView();
}

void ToggleMenuCheck(bool& setting, int command) {
    setting = !setting;
    SetCommandChecked(command, setting);
}

}  // namespace

namespace handlers {

// The commands stand in the order of the kinds.
void ChooseTabKind(const Message& message) {
    bRulerTabKind = static_cast<TabType>(static_cast<int>(TabType::kLeft) + message.command - cmd::kLeftTab);
    CheckCommand(message.command);
}

void SetPageBreak() { SetHardPageBreaks(doc.wCaretLine, doc.wCaretLine, true); }

void RemovePageBreaks() {
    const TextSpan selection = GetOrderedSelection();
    SetHardPageBreaks(selection.first.line, selection.last.line, false);
}

void RepaginateDocument() {
    Repaginate();
    UpdateCaret();
    InvalidateDocumentView();
}

void ToggleAutoSpell() { ToggleMenuCheck(fAutoSpell, cmd::kAutoSpell); }

void ToggleWordWrap() {
    ToggleMenuCheck(fWordWrap, cmd::kWordWrap);
    RefreshStatusIndicators();
    InvalidateDocumentView();
}

void ToggleAlwaysOnTop() {
    ToggleMenuCheck(fAlwaysOnTop, cmd::kAlwaysOnTop);
    SetTopmost(hwndFrame, fAlwaysOnTop);
}

void ToggleCaseSensitive() {
    const bool ignoreCase = !doc.header.fIgnoreCase;
    ChangeFileHeader([ignoreCase](FileHeader& file) { file.fIgnoreCase = ignoreCase; });
    SetCommandChecked(cmd::kCaseSensitive, !doc.header.fIgnoreCase);
}

void CustomizeButtonBars() {
    RunCustomizeButtonBarsDialog(hwndFrame);
    UpdateCommandStates();
}

}  // namespace handlers
