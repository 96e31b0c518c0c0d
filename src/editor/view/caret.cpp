/*
 * Keeps the system caret of the focused document window where the document's caret position is
 * drawn. UpdateCaret clamps and scrolls before it places the caret, whereas RefreshCaret leaves
 * the view alone unless the position has changed since the last placing. Both go through
 * SetCaretAtColumn, which notes the window and position that RefreshCaret compares later.
 */
#include "editor/view/caret.h"

#include <algorithm>

#include "editor/format/format_display.h"
#include "editor/view/line_layout.h"
#include "editor/view/paint.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "platform/window.h"
#include "shell/bars/status_line.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kCaretWidth = 2;

Window caretOwner;
int caretHeight = 0;

// Where the caret was placed last.
Window placedWindow;
TextPosition placedPosition;

bool IsCaretLinePresent() { return IsWindow(hwndCurDoc) && doc.lines->Has(doc.wCaretLine); }

void ScrollCaretIntoView() {
    if (GetTextArea().IsEmpty()) return;
    const int line = doc.wCaretLine;
    if (line < doc.wTopLine || line >= doc.wTopLine + CountLinesThatFit(doc.wTopLine)) ScrollToLine(line);
    ScrollXIntoView(GetPositionX(CaretPosition()));
}

void ShowCaretState() {
    SetCaretAtColumn();
    ShowFormatAtCaret();
    RefreshStatusIndicators();
}

// False when the document is full.
bool AppendEmptyLine() {
    // AppendLine is called with wLastLine already raised, so a failure has to lower it again.
    ++doc.wLastLine;
    if (AppendLine()) return true;
    --doc.wLastLine;
    return false;
}

}  // namespace

void UpdateCaret() {
    if (!IsCaretLinePresent()) return;
    SetCaret(ClampToDocument(CaretPosition()));
    ScrollCaretIntoView();
    UpdateSelectionHighlight();
    UpdateVerticalScrollRange();
    ShowCaretState();
}

void RefreshCaret() {
    if (!IsCaretLinePresent()) return;
    if (placedWindow == hwndCurDoc && placedPosition != CaretPosition()) return UpdateCaret();
    ShowCaretState();
}

void SetCaretAtColumn() {
    // Noted even if the window lacks the focus, so that RefreshCaret can still tell whether the
    // position has moved.
    placedWindow = hwndCurDoc;
    placedPosition = CaretPosition();
    if (caretOwner != hwndCurDoc) return;
    const std::optional<Rect> band = GetLineTop(doc.wCaretLine);
    if (!band || doc.fPictureSelected || doc.fObjectSelected) return ShowCaret(caretOwner, false);
    if (band->Height() != caretHeight) {
        caretHeight = band->Height();
        CreateCaret(caretOwner, {kCaretWidth, caretHeight});
    }
    SetCaretPos({GetPositionX(placedPosition), band->top});
    ShowCaret(caretOwner);
}

void CreateDocumentCaret(Window window) {
    caretOwner = window;
    // A line is at least one pixel high, so 0 makes the next placing create a caret for the new
    // window.
    caretHeight = 0;
}

void DestroyDocumentCaret() {
    caretOwner = {};
    DestroyCaret();
}

void ExtendToPoint(Point point) {
    // With the text ending at 60, a line height of 20 and a point at y = 90, two lines are added:
    // bottom goes to 80, then to 100.
    int bottom = GetTextArea().top;
    for (int index = doc.wTopLine; index <= doc.wLastLine; ++index) bottom += GetHeightOfLine(index);
    while (bottom <= point.y && AppendEmptyLine()) bottom += GetHeightOfLine(doc.wLastLine);

    const int index = LineFromY(point.y);
    if (const LockedLine line = LockLine(index)) {
        const int origin = GetLineStartX(*line, IsContinuationLine(index));
        // The edges are measured again after each blank. A line that reaches kMaxLineLength stops
        // the filling short of the point.
        while (line->Length() < kMaxLineLength &&
               origin + GetColumnEdges(*line, origin).back() - doc.nHScroll + 1 < point.x)
            line->text += ' ';
    }
    MoveCaretTo(PositionFromPoint(point));
    InvalidateDocumentView();
}
