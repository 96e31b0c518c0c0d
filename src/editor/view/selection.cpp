/*
 * Reads and writes the caret and the selection held in `doc`, turning its separate line and column
 * fields into positions and back. The setters store what they are given without checking it;
 * GetOrderedSelection clamps and sorts on reading, and the selection queries rest on it. A
 * selection made backwards therefore keeps its anchor behind its end in `doc`.
 */
#include "editor/view/selection.h"

#include <algorithm>

#include "store/lines/line_store.h"

TextPosition CaretPosition() { return {doc.wCaretLine, doc.nCaretCol}; }
TextPosition SelectionAnchor() { return {doc.wSelAnchorLine, doc.nSelAnchorCol}; }
TextPosition SelectionEnd() { return {doc.wSelEndLine, doc.nSelEndCol}; }
TextPosition LineEnd(int line) { return {line, GetLineLength(line)}; }
TextPosition DocumentEnd() { return LineEnd(doc.wLastLine); }

char CharAt(TextPosition position) {
    const LineView line = ViewLine(position.line);
    // The lower test serves CharBefore, which asks for column -1 at the start of a line.
    return position.column >= 0 && position.column < line.Length() ? line.text[position.column] : 0;
}

char CharBefore(TextPosition position) { return CharAt({position.line, position.column - 1}); }

TextPosition ClampToDocument(TextPosition position) {
    // With min before max the result is 0 even if `wLastLine` is negative, where std::clamp would
    // have invalid bounds.
    const int line = std::max(std::min(position.line, doc.wLastLine), 0);
    return {line, std::clamp(position.column, 0, GetLineLength(line))};
}

TextSpan GetOrderedSelection() {
    // Clamping comes before the comparison: in a line of 5 characters, ends at columns 9 and 12
    // both become 5, and count as no selection.
    const TextPosition anchor = ClampToDocument(SelectionAnchor());
    const TextPosition end = ClampToDocument(SelectionEnd());
    if (anchor != end) return {std::min(anchor, end), std::max(anchor, end)};
    const TextPosition caret = ClampToDocument(CaretPosition());
    return {caret, caret};
}

bool HasSelection() { return !GetOrderedSelection().IsEmpty(); }
bool HasSelectionOrItem() { return HasSelection() || doc.fPictureSelected || doc.fObjectSelected; }

void DeselectItem() { doc.fPictureSelected = doc.fObjectSelected = false; }

std::string SelectedTextInLine() {
    const TextSpan span = GetOrderedSelection();
    if (!span.IsWithinLine()) return {};
    return std::string(ViewLine(span.first.line).text.substr(span.first.column, span.last.column - span.first.column));
}

void SetCaret(TextPosition position) {
    doc.wCaretLine = position.line;
    doc.nCaretCol = position.column;
}

void SetSelection(TextPosition anchor, TextPosition end) {
    doc.wSelAnchorLine = anchor.line;
    doc.nSelAnchorCol = anchor.column;
    doc.wSelEndLine = end.line;
    doc.nSelEndCol = end.column;
}

void CollapseSelection() { SetSelection(CaretPosition(), CaretPosition()); }
void MoveCaretTo(TextPosition position) { SelectRange(position, position); }

void SelectRange(TextPosition anchor, TextPosition end) {
    SetSelection(anchor, end);
    SetCaret(end);
}
