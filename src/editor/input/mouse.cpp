/*
 * Turns presses, moves, double clicks and timer ticks into selecting, dragging text, resizing
 * items and scrolling. A press picks a mode from what lies under the pointer and keeps it in the
 * shared drag record; moves and the auto-scroll timer act by that mode, and the release empties
 * the record before it drops or resizes. The selection's anchor stays in the document, so each
 * move selects afresh from there. With no mode on, a move only sets the cursor and the status
 * text.
 */
#include "editor/input/mouse.h"

#include <fmt/format.h>

#include <algorithm>

#include "editor/format/character_format.h"
#include "editor/input/drag_drop.h"
#include "editor/input/fields.h"
#include "editor/input/item_mouse.h"
#include "editor/input/strings.h"
#include "editor/links/hypertext.h"
#include "editor/objects/object_commands.h"
#include "editor/view/caret.h"
#include "editor/view/line_layout.h"
#include "editor/view/paint.h"
#include "editor/view/resolution.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "shell/bars/status_line.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "shell/help.h"
#include "shell/help_mode.h"
#include "shell/settings.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kAutoScrollLines = 2;

enum class MouseMode { kIdle, kSelectLines, kSelectText, kDragSelection, kResizeItem };

// What the held button is doing.
struct Drag {
    MouseMode mode = MouseMode::kIdle;
    Window window;
    Point point;             // where the pointer was last
    bool scrolling = false;  // the auto-scroll timer runs
    bool copy = false;       // of kDragSelection
    ItemHit item;            // of kResizeItem, with the frame on show
    // Empty until the pointer moves, so a mere click on a handle resizes nothing.
    Rect frame;
};

Drag drag;

bool IsInSelectionMargin(Point point) {
    const int index = LineFromY(point.y);
    // The margin reaches to the line's indent, less what is scrolled off: with an indent of 40 and
    // a scroll of 15, it ends at 25.
    return point.x < GetIndentX(ViewLine(index), IsContinuationLine(index)) - doc.nHScroll;
}

bool CanDragSelectionFrom(Point point) {
    return fDragAndDrop && doc.wEditState == EditState::kNormal &&
           std::ranges::any_of(GetSelectionRects(), [&](const Rect& rect) { return rect.Contains(point); });
}

// ---- Hovering

// Cut to sixteenths, and without a leading zero.
std::string InchesText(int pixels) {
    // Positions left of or above the page count as 0. Half an inch shows as ".50".
    const std::string text = fmt::format("{:.2f}", PixelsToUnits(std::max(pixels, 0)) / double{kUnitsPerInch});
    return text.starts_with('0') ? text.substr(1) : text;
}

void ShowDropPosition(Point point) {
    int y = point.y - GetTextArea().top;
    // The position counts from the document's top: 30 pixels into the text, with two lines of 20
    // scrolled off above, makes 70.
    for (int index = 0; index < doc.wTopLine; ++index) y += GetHeightOfLine(index);
    ShowStatus(fmt::format(strings::kDropPosition, InchesText(point.x + doc.nHScroll), InchesText(y)));
}

Cursor CursorAt(Point point) {
    if (doc.wReportCodeReady) return Cursor::kMove;
    if (const std::optional<ItemHit> hit = ItemFromPoint(point)) return CursorOver(*hit);
    if (IsInSelectionMargin(point)) return Cursor::kReverseArrow;
    return CanDragSelectionFrom(point) ? Cursor::kArrow : Cursor::kIBeam;
}

void Hover(Window window, Point point) {
    if (doc.wReportCodeReady) ShowDropPosition(point);
    else ShowModeStatus();
    SetCursor(window, window == hwndCurDoc ? CursorAt(point) : Cursor::kArrow);
}

// ---- Pressing

// From the anchor's line to `line`, both whole.
void SelectLinesTo(int line) {
    const int anchor = doc.wSelAnchorLine;
    if (line < anchor) SelectRange(LineEnd(anchor), {line, 0});
    else SelectRange({anchor, 0}, LineEnd(line));
}

MouseMode PressInMargin(int line, unsigned modifiers) {
    if (modifiers & kCtrl) {
        // The whole document is selected and only the caret goes to the clicked line. The idle
        // mode keeps a following move from shrinking the selection.
        SetSelection({}, DocumentEnd());
        SetCaret(ClampToDocument({line, 0}));
        return MouseMode::kIdle;
    }
    if (modifiers & kShift)
        SelectRange(SelectionAnchor(), line < doc.wSelAnchorLine ? TextPosition{line, 0} : LineEnd(line));
    else SelectRange({line, 0}, LineEnd(line));
    return MouseMode::kSelectLines;
}

MouseMode PressOnItem(const ItemHit& hit) {
    SelectItem(hit);
    // Handles are found only on an item already selected, so the first press selects and a later
    // one on a handle resizes.
    if (!hit.handle || !MayChangeDocument()) return MouseMode::kIdle;
    SelectItem(hit);  // taking the lock reloads the document
    drag.item = hit;
    return MouseMode::kResizeItem;
}

MouseMode PressOnSelection(Point point, bool copy) {
    if (!MayChangeDocument()) return MouseMode::kIdle;
    drag.copy = copy;
    SetCursor(hwndCurDoc, copy ? Cursor::kCopy : Cursor::kMove);
    // The caret marks where the text would be dropped, while the selection stays on the text being
    // dragged.
    SetCaret(PositionFromPoint(point));
    return MouseMode::kDragSelection;
}

// The order of the tests decides: items come before text, and data entry comes before the margin
// and dragging, so neither of these can take the caret out of the fields.
MouseMode Press(Point point, unsigned modifiers) {
    if (const std::optional<ItemHit> hit = ItemFromPoint(point)) return PressOnItem(*hit);
    DeselectItem();
    // Puts the anchor at the caret, from where a Shift click then selects.
    if (!HasSelection()) CollapseSelection();
    const TextPosition position = PositionFromPoint(point);
    if (IsDataEntry()) {
        MoveCaretTo(position);
        SnapCaretToField();
        // A click that was led elsewhere must not go on to select up to the pointer.
        return CaretPosition() == position ? MouseMode::kSelectText : MouseMode::kIdle;
    }
    if (IsInSelectionMargin(point)) return PressInMargin(position.line, modifiers);
    if (!(modifiers & kShift) && CanDragSelectionFrom(point)) return PressOnSelection(point, modifiers & kCtrl);
    SelectRange(modifiers & kShift ? SelectionAnchor() : position, position);
    return MouseMode::kSelectText;
}

// ---- Dragging

void ShowSizingFrame(const Rect& frame) {
    // Inverting the same frame twice restores the picture, so the old frame is inverted away
    // before the new one is drawn. The first time there is no old one, and the empty rectangle is
    // skipped.
    Surface surface(hwndCurDoc);
    for (const Rect& rect : {std::exchange(drag.frame, frame), frame})
        if (!rect.IsEmpty()) surface.InvertDottedFrame(rect);
}

void FollowPointer() {
    const Rect area = GetTextArea();
    // Below the text the pointer counts as on its last row of pixels: with the bottom at 400, a y
    // of 460 becomes 399.
    const TextPosition position = PositionFromPoint({drag.point.x, std::min(drag.point.y, area.bottom - 1)});
    if (drag.mode == MouseMode::kSelectLines) SelectLinesTo(position.line);
    if (drag.mode == MouseMode::kSelectText) SelectRange(SelectionAnchor(), position);
    if (drag.mode == MouseMode::kDragSelection) SetCaret(position);
    UpdateSelectionHighlight();
    SetCaretAtColumn();
    RefreshStatusIndicators();
}

// -1 while the pointer is above the text and there is more to see there, 1 below, else 0.
int AutoScrollDirection() {
    if (drag.mode == MouseMode::kIdle || drag.window != hwndCurDoc) return 0;
    const Rect area = GetTextArea();
    if (drag.point.y < area.top) return doc.wTopLine > 0 ? -1 : 0;
    return drag.point.y >= area.bottom && doc.wTopLine + std::max(CountLinesThatFit(doc.wTopLine), 1) <= doc.wLastLine;
}

void UpdateScrollTimer() {
    const bool wanted = AutoScrollDirection() != 0;
    // Stopped without asking drag.scrolling: on release the record has already been emptied,
    // though the timer may still run.
    if (!wanted) StopFrameTimer(kDragScrollTimer);
    else if (!drag.scrolling) StartFrameTimer(kDragScrollTimer);
    drag.scrolling = wanted;
}

void ShowMouseResult() {
    ScrollDownToCaret(1);
    UpdateCaret();
}

// ---- Double clicks

bool IsWordCharacter(char c) { return c != 0 && c != ' ' && c != '\t' && c != kItemAnchor; }

// Grows both ways from the position and takes one blank behind the word, so a double click in
// "one" of "one two" selects "one ".
void SelectWordAt(TextPosition position) {
    TextSpan word{position, position};
    while (IsWordCharacter(CharBefore(word.first))) --word.first.column;
    // In data entry the field's end would make the word one that cannot be typed over.
    while (IsWordCharacter(CharAt(word.last)) && !(IsDataEntry() && CharAt(word.last) == kFieldEnd)) ++word.last.column;
    if (CharAt(word.last) == ' ') ++word.last.column;
    SelectRange(word.first, word.last);
}

}  // namespace

void OnDocumentButtonDown(Window window, const Message& message) {
    ClearPendingFormat();
    if (TakeHelpMode(help::kDocumentText)) return;
    if (window != hwndCurDoc || !doc.wReportCodeReady) SetFocus(window);
    // Tested after the focus has moved, since all that follows works on the current document,
    // which must be this window's.
    if (window != hwndCurDoc) return;
    if (!doc.rgHitHighlights.empty()) InvalidateDocumentView();
    ResetHitHighlights();
    if (doc.wReportCodeReady) {
        ExtendToPoint(message.point);
        // Posted, so the code is placed after this message is done, and no drag begins.
        PostCommand(hwndFrame, cmd::kPlaceReportCode);
        return UpdateCaret();
    }
    // Reset before Press, which fills in the copy flag and the item; a later reset would lose
    // them.
    drag = {.window = window, .point = message.point};
    drag.mode = Press(message.point, message.modifiers);
    if (drag.mode == MouseMode::kIdle) return ShowMouseResult();
    UpdateSelectionHighlight();
    SetCaretAtColumn();
}

void OnDocumentMouseMove(Window window, const Message& message) {
    if (fBusy) return;
    if (fHelpMode) return SetCursor(window, Cursor::kHelp);
    if (drag.mode == MouseMode::kIdle || drag.window != window || window != hwndCurDoc)
        return Hover(window, message.point);
    // Windows can report a move when the pointer has not moved. Ignoring it keeps a click on a
    // handle from making a frame.
    if (std::exchange(drag.point, message.point) == message.point) return;
    // Each frame is worked out from the item's rectangle at the press, not from the last frame, so
    // no rounding adds up.
    if (drag.mode == MouseMode::kResizeItem)
        return ShowSizingFrame(
            ResizeByHandle(drag.item.rect, *drag.item.handle, drag.point, message.modifiers & kCtrl));
    FollowPointer();
    UpdateScrollTimer();
}

void OnDocumentButtonUp(Window window) {
    // Emptied first, so the drop or resize runs with no mode on and UpdateScrollTimer stops the
    // timer.
    const Drag ended = std::exchange(drag, {});
    UpdateScrollTimer();
    if (ended.mode == MouseMode::kIdle || window != hwndCurDoc) return;
    // FollowPointer has kept the caret at the drop position.
    if (ended.mode == MouseMode::kDragSelection) DropSelectionAt(CaretPosition(), ended.copy);
    if (ended.mode == MouseMode::kResizeItem && !ended.frame.IsEmpty()) {
        ResizeItem(ended.item.item, ended.frame);
        // The press left the caret at the item's anchor, so its position serves to select the item
        // again.
        SelectItem({ended.item.item, CaretPosition(), ended.frame, {}});
    }
    ShowMouseResult();
}

void OnDocumentDoubleClick(Window window, const Message& message) {
    SetFocus(window);
    if (window != hwndCurDoc) return;
    MoveCaretTo(PositionFromPoint(message.point));
    JumpToSourceDocument();
    // A jump shows only in a changed hwndCurDoc; the point and the caret set above would mean
    // nothing in another document.
    if (window != hwndCurDoc || FollowHypertextLink()) return;
    if (window != hwndCurDoc) return;  // a link that failed may have got as far as its file

    if (const std::optional<ItemHit> hit = ItemFromPoint(message.point)) {
        const bool object = hit->item.code == RunCode::kObject;
        // A picture is only selected and needs no lock. For an object the lock comes before the
        // selection, which a reload could undo.
        if (object && !EnsureDocumentLock()) return;
        SelectItem(*hit);
        if (object) ActivateSelectedObject();
    } else if (message.modifiers & kCtrl) {
        SelectLinesTo(doc.wCaretLine);
    } else {
        SelectWordAt(CaretPosition());
    }
    ShowMouseResult();
}

void OnAutoScrollTimer() {
    if (const int direction = AutoScrollDirection()) {
        ScrollToLine(doc.wTopLine + direction * kAutoScrollLines);
        // Uses the pointer's last position, so the selection keeps growing while the mouse rests
        // outside the text. The check below stops the timer once there is no more to see.
        FollowPointer();
    }
    UpdateScrollTimer();
}
