#pragma once

#include <compare>
#include <string>

// The caret and the selection of the current document, as values. Nothing here draws: UpdateCaret shows the result.

struct TextPosition {
    int line = 0, column = 0;
    auto operator<=>(const TextPosition&) const = default;
};

// A stretch of the document; `first` is never behind `last`.
struct TextSpan {
    TextPosition first, last;

    bool IsEmpty() const { return first == last; }
    bool IsWithinLine() const { return first.line == last.line && first.column < last.column; }  // and not empty
    bool operator==(const TextSpan&) const = default;
};

TextPosition CaretPosition();
TextPosition SelectionAnchor();
TextPosition SelectionEnd();  // the moving end
TextPosition LineEnd(int line);
TextPosition DocumentEnd();

// 0 beyond the ends of the line.
char CharAt(TextPosition position);
char CharBefore(TextPosition position);

// The nearest position that the document has.
TextPosition ClampToDocument(TextPosition position);

// The two ends in document order; both are the caret when nothing is selected.
TextSpan GetOrderedSelection();
bool HasSelection();

// Whether text, a picture or an object is selected.
bool HasSelectionOrItem();

void DeselectItem();

// The selected text when it lies within one line, else nothing.
std::string SelectedTextInLine();

void SetCaret(TextPosition position);                      // leaves the selection alone
void SetSelection(TextPosition anchor, TextPosition end);  // leaves the caret alone
void CollapseSelection();                                  // to the caret
void MoveCaretTo(TextPosition position);                   // and collapses the selection there

// Selects from `anchor` to `end`, where the caret goes.
void SelectRange(TextPosition anchor, TextPosition end);
