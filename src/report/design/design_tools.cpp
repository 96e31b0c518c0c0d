/*
 * Runs the tools of the design palette and puts the codes they make into the layout. RunDesignTool
 * carries out a settings or page-area command at once; for the others MakeCode fills szReportCode,
 * by a dialog or directly, and doc.wReportCodeReady then marks the code as waiting.
 * InsertReportCode writes the waiting code at the caret and clears that mark. Two commands also
 * set codeHoldsTools, which blocks further tools until their code is placed.
 */
#include "report/design/design_tools.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/input/keyboard.h"
#include "editor/input/line_edits.h"
#include "editor/view/caret.h"
#include "editor/view/selection.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "platform/controls.h"
#include "report/design/design_mode.h"
#include "report/design/field_placement.h"
#include "report/design/report_settings.h"
#include "report/design/report_windows.h"
#include "report/design/strings.h"
#include "report/print/header_editor.h"
#include "search/dialogs/dialog_parts.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/line_store.h"

namespace {

enum Control {
    kFooterText = 300,
    kGroupLevel = 308,
    kLiteral = 550,
    kSpaces = 602,
    kLiteralHelp = 26000,
    kFooterHelp = 31600,
    kSpacingHelp = 31675,
};

constexpr char kCountCode[] = "^C", kResetRowCode[] = "^R";

// Outlives the dialog, so Place Text opens with the text that was placed last.
std::string lastLiteral;

// The code that waits was left by a tool that holds the others until it is placed.
bool codeHoldsTools = false;

const DialogTemplate kGroupFooter{"GROUP_NUM", "Group Footer",
                                  Column{Form{Label{"&Group level:"}, Edit{kGroupLevel}.Limit(2).Chars(3),
                                              Label{"&Footer text:"}, Edit{kFooterText}.Limit(256).MinChars(36)},
                                         OkCancelHelp{kFooterHelp}}};

const DialogTemplate kPlaceText{
    "LITERAL", "Place Text",
    Column{Row{Label{"&Text:"}, Edit{kLiteral}.Limit(72).MinChars(40)}, OkCancelHelp{kLiteralHelp}}};

const DialogTemplate kRelativeSpacing{
    "STREAM", "Relative Spacing",
    Column{Row{Label{"&Spaces from preceding field:"}, Edit{kSpaces}.Limit(1).Chars(3), Stretch{}},
           OkCancelHelp{kSpacingHelp}}};

// The dialogs change szReportCode here, on OK. The result 1 makes DialogBox, and so MakeCode,
// report success.
void LeaveCode(Window dialog, std::string code) {
    szReportCode = std::move(code);
    EndDialog(dialog, 1);
}

// A text that the report prints as it stands; nothing, after the refusal, when the file cannot hold it.
std::optional<std::string> TakeReportText(Window dialog, int box) {
    return TakeTypedText(dialog, box, TextReading::kLiteral);
}

void PlaceFooter(Window dialog) {
    // The precision .1 keeps the first character of the level: level 2 with the text "Total" gives
    // "^G2 Total".
    if (const std::optional<std::string> text = TakeReportText(dialog, kFooterText))
        LeaveCode(dialog, fmt::format("^G{:.1} {}", GetNumberText(dialog, kGroupLevel), *text));
}

void PlaceLiteral(Window dialog) {
    // The assignment stores the text for the next time and passes a copy on, so the move in
    // LeaveCode does not empty lastLiteral.
    if (const std::optional<std::string> text = TakeReportText(dialog, kLiteral))
        LeaveCode(dialog, lastLiteral = *text);
}

bool GroupFooterDlgProc(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) SetInt(dialog, kGroupLevel, 1);
    else if (message.IsNotice(kGroupLevel, Notice::kChange)) query::TakeBackNonDigits(dialog, kGroupLevel);
    else if (message.IsCommand(IDOK)) PlaceFooter(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kGroupFooter, kFooterHelp);
    return true;
}

bool RPT_LITERALMSGPROC(Window dialog, const Message& message) {
    if (message.id == WM_INITDIALOG) SetText(dialog, kLiteral, lastLiteral);
    else if (message.IsCommand(IDOK)) PlaceLiteral(dialog);
    else return HandleCancelAndHelp(dialog, message, cmd::kPlaceText, kLiteralHelp);
    return true;
}

// OK is disabled while the box is empty, since the code would otherwise be a "^" with no number.
void CheckSpaces(Window dialog) {
    query::TakeBackNonDigits(dialog, kSpaces);
    Enable(dialog, IDOK, query::HasText(dialog, kSpaces));
}

bool RPT_STREAMMSGPROC(Window dialog, const Message& message) {
    // The box takes one character, so the code is "^" and one digit: 3 spaces give "^3".
    if (message.id == WM_INITDIALOG) SetInt(dialog, kSpaces, 1);
    else if (message.IsNotice(kSpaces, Notice::kChange)) CheckSpaces(dialog);
    else if (message.IsCommand(IDOK)) LeaveCode(dialog, '^' + GetNumberText(dialog, kSpaces));
    else return HandleCancelAndHelp(dialog, message, cmd::kReportSpacing, kSpacingHelp);
    return true;
}

// False when the user cancelled.
bool MakeCode(int command) {
    // The last two commands need no dialog and so cannot be cancelled. Any command not listed
    // leaves no code waiting.
    switch (command) {
        case cmd::kPlaceField: return RunFieldPlacement();
        case cmd::kGroupFooter: return DialogBox(kGroupFooter, hwndFrame, GroupFooterDlgProc);
        case cmd::kPlaceText: return DialogBox(kPlaceText, hwndFrame, RPT_LITERALMSGPROC);
        case cmd::kReportSpacing: return DialogBox(kRelativeSpacing, hwndFrame, RPT_STREAMMSGPROC);
        case cmd::kCountDocuments: szReportCode = kCountCode; return true;
        case cmd::kResetRow: szReportCode = kResetRowCode; return true;
        default: return false;
    }
}

}  // namespace

// The palette takes no input while a tool's dialog runs. A held tool can still be posted, by a double-click in the
// Field List, say; it does nothing.
void RunDesignTool(int command) {
    if (ToolsAreHeld()) return;
    // ShowToolsHold at the end gives the palette its input back, unless the new code holds the
    // tools. A return added in between would leave the palette disabled.
    EnableWindow(hwndReportTools, false);
    if (command == cmd::kReportSettings) {
        if (EditReportSettings(CurrentDesign().report.settings)) MarkDocumentChanged();
    } else if (command == cmd::kHeader || command == cmd::kFooter) {
        EditPageArea(hwndFrame, command == cmd::kHeader ? PageArea::kHeader : PageArea::kFooter);
        UpdateCaret();
        InvalidateDocumentView();
    } else {
        // Cancelling a dialog also ends the wait of a code that an earlier tool had left.
        doc.wReportCodeReady = MakeCode(command);
        if (doc.wReportCodeReady) ShowStatus(strings::kPositionCode);
    }
    // Set anew for each command, so a hold does not carry over to a tool that has none.
    codeHoldsTools = command == cmd::kCountDocuments || command == cmd::kResetRow;
    ShowToolsHold();
    SetFocus(hwndCurDoc);
}

void InsertReportCode() {
    if (!doc.fReportDesign) return;
    const auto [index, column] = ClampToDocument(CaretPosition());
    // A copy, because the new line is put together from the parts of the old one before and after
    // the code.
    const WorkingLine old = ViewLine(index).Copy();
    // A code that would run past the longest line is cut to the room behind the caret.
    const int length = std::min<int>(szReportCode.size(), kMaxLineLength - column);
    // The old text resumes at `rest`. For a code of 4 at column 10 in a line of 12, insert mode
    // resumes at 10 and keeps both characters; overtyping resumes at min(14, 12) = 12 and keeps
    // none.
    int rest = fInsertMode ? column : std::min(column + length, old.Length());
    // A click beyond the text may leave a blank behind the caret, which would join the next line to this one.
    if (!(old.format.flags & kSoftWrap) && old.text.find_first_not_of(' ', rest) == old.text.npos) rest = old.Length();

    WorkingLine line = HeadOf(old, column);
    InsertText(line, column, szReportCode.substr(0, length));
    // The remaining text is cut as well: what the code pushes past kMaxLineLength is dropped.
    AppendText(line, HeadOf(TailOf(old, rest), std::min(old.Length() - rest, kMaxLineLength - line.Length())));
    ReplaceLine(index, line);
    MoveCaretTo({index, column + length});

    MarkDocumentChanged();
    // Both flags are cleared before ShowToolsHold, which reads them to free the palette.
    doc.wReportCodeReady = codeHoldsTools = false;
    ShowToolsHold();
    ShowModeStatus();
    UpdateCaret();
    InvalidateDocumentView();
}

// Both flags are needed: a code from another tool waits without holding the palette.
bool ToolsAreHeld() { return doc.wReportCodeReady && codeHoldsTools; }

void ShowToolsHold() {
    EnableWindow(hwndReportTools, !ToolsAreHeld());
    UpdateCommandStates();
}
