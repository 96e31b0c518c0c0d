#include "editor/input/drag_drop.h"

#include "editor/input/reflow.h"
#include "editor/view/view.h"
#include "shell/commands.h"
#include "shell/frame.h"
#include "shell/settings.h"
#include "store/lines/document_state.h"

namespace {

// Where a position behind the span lies once the span is gone.
TextPosition CloseUp(TextPosition position, const TextSpan& span) {
    if (position.line != span.last.line) return {position.line - (span.last.line - span.first.line), position.column};
    return {span.first.line, span.first.column + position.column - span.last.column};
}

void PasteAt(TextPosition target) {
    MoveCaretTo(target);
    SendCommand(hwndFrame, cmd::kPaste);
}

void MoveSelection(const TextSpan& span, TextPosition target) {
    {
        // The gap is closed only after the paste, since wrapping would shift the target.
        const ScopedValue noWrap(fWordWrap, false);
        SendCommand(hwndFrame, cmd::kCut);
    }
    if (HasSelection()) return;  // the cut was refused
    const bool forward = target > span.last;
    const int linesBehindGap = doc.wLastLine - span.first.line;
    PasteAt(forward ? CloseUp(target, span) : target);
    const int gapLine = forward ? span.first.line : doc.wLastLine - linesBehindGap;
    const int line = ClampToDocument({gapLine, 0}).line;
    if (ReflowLines(line, line)) InvalidateDocumentView();
}

}  // namespace

void DropSelectionAt(TextPosition target, bool copy) {
    const TextSpan span = GetOrderedSelection();
    if (span.IsEmpty() || (span.first <= target && target <= span.last)) return MoveCaretTo(target);
    SetCaret(SelectionEnd());
    if (!copy) return MoveSelection(span, target);
    SendCommand(hwndFrame, cmd::kCopy);
    PasteAt(target);
}
