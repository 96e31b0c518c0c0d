/*
 * Builds the status line and keeps its panes current. The window procedure lays out the panes on
 * WM_CREATE and turns pasted text and menu selections into messages. ShowStatus writes the message
 * and then refreshes the indicators, which are worked out afresh from the document, the keyboard
 * and the settings. Writes go through SetPane, which leaves a pane alone when its text has not
 * changed.
 */
#include "shell/bars/status_line.h"

#include <fmt/format.h>

#include "editor/input/keyboard.h"
#include "platform/controls.h"
#include "shell/bars/command_help.h"
#include "shell/bars/strings.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

// The values must stay consecutive, 101 to 109, and in this order: GetStatusPanes counts from
// kMessage to kWrap.
enum Pane { kMessage = 101, kDocument, kColumn, kLine, kOvertype, kCaps, kNum, kData, kWrap };

Node Indicator(Pane pane, int chars) { return Label{pane}.Sunken().Centered().Chars(chars); }

Node StatusLayout() {
    return Row{Label{kMessage}.Sunken().Grow(),
               Indicator(kDocument, 20),
               Indicator(kColumn, 8),
               Indicator(kLine, 9),
               Indicator(kOvertype, 6),
               Indicator(kCaps, 6),
               Indicator(kNum, 6),
               Indicator(kData, 6),
               Indicator(kWrap, 7)}
        .Tight();
}

void SetPane(Pane pane, std::string_view text) {
    if (GetLabelText(hwndStatusLine, pane) != text) SetText(hwndStatusLine, pane, text);
}

std::string DocumentPaneText() {
    if (!hwndCurDoc || !doc.hDocFile) return {};
    if (IsDocumentDeleted()) return strings::kDocDeleted;
    // A results window that holds its output unstored has that one document.
    if (doc.fUntitledFile && doc.header.liveDocuments == 0) return fmt::format(strings::kDocPane, 1, 1);
    // Without a known number the pane stays blank; with number 3 and 12 live documents it reads
    // "Doc 3 of 12".
    if (doc.lDocNumber == kUnknownDocumentNumber) return {};
    return fmt::format(strings::kDocPane, doc.lDocNumber, doc.header.liveDocuments);
}

// The order ranks the states: a deleted document that another station has locked shows the lock.
std::string_view ModeText() {
    if (!hwndCurDoc) return strings::kReady;
    if (fMultiUser && !doc.fDocLockHeld && doc.fLockedByOther) return strings::kLockedByOther;
    if (IsDocumentDeleted()) return strings::kDeletedMode;
    if (doc.fEntryFormEdit) return strings::kEntryFormMode;
    return doc.fReportDesign ? strings::kReportMode : strings::kReady;
}

}  // namespace

Result STATLINECHILDWNDPROC(Window window, const Message& message) {
    switch (message.id) {
        case WM_CREATE:
            // Set before ShowReadyStatus, which writes through this handle and skips the
            // indicators while it is empty.
            hwndStatusLine = window;
            SetLayout(window, StatusLayout());
            ShowReadyStatus();
            return 0;
        case WM_PASTE: ShowStatus(message.text); return 0;
        case WM_MENUSELECT:
            // A selection without a command, or with a zero value, leaves the last message
            // standing.
            if (message.value && message.command) ShowStatus(CommandHelpText(message.command));
            return 0;
        case WM_LBUTTONDOWN: TakeHelpMode(help::kStatusLine); return 0;
        case WM_DESTROY: hwndStatusLine = {}; return 0;
        default: return DefWindowProc(window, message);
    }
}

void ShowStatus(std::string_view text) {
    SetPane(kMessage, text);
    RefreshStatusIndicators();
}

void ShowReadyStatus() { ShowStatus(strings::kReady); }

void ShowModeStatus() { ShowStatus(ModeText()); }

void RefreshStatusIndicators() {
    // Lets callers refresh before the window is created and after WM_DESTROY has cleared the
    // handle.
    if (!hwndStatusLine) return;
    SetPane(kDocument, DocumentPaneText());
    // The caret's column and line count from 0 and are shown from 1: column 0 reads "Col 1".
    SetPane(kColumn, hwndCurDoc ? fmt::format(strings::kColumnPane, doc.nCaretCol + 1) : "");
    SetPane(kLine, hwndCurDoc ? fmt::format(strings::kLinePane, doc.wCaretLine + 1) : "");
    SetPane(kOvertype, fInsertMode ? "" : strings::kOvertypePane);
    SetPane(kCaps, IsCapsLockOn() ? strings::kCapsPane : "");
    SetPane(kNum, IsNumLockOn() ? strings::kNumPane : "");
    SetPane(kData, hwndCurDoc && doc.wEditState == EditState::kDataEntry ? strings::kDataPane : "");
    SetPane(kWrap, fWordWrap ? strings::kWrapPane : "");
}

std::vector<std::string> GetStatusPanes() {
    std::vector<std::string> panes;
    for (int pane = kMessage; pane <= kWrap; ++pane) panes.push_back(GetLabelText(hwndStatusLine, pane));
    return panes;
}
