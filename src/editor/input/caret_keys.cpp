/*
 * Turns a key press into a caret move by way of a table that gives each listed key, with or
 * without Ctrl, one mover for normal editing and one for data entry. A mover takes the caret's
 * position and returns the new one, or nothing when the caret is stuck; some also scroll the
 * window or set the caret on the way. `MoveByKey` readies the caret and the selection, runs the
 * mover and selects up to its result, so the movers need not know about Shift. Keys without a
 * table entry may still scroll the view.
 */
#include "editor/input/caret_keys.h"

#include <algorithm>

#include "editor/format/character_format.h"
#include "editor/input/fields.h"
#include "editor/view/caret.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "report/print/pagination.h"
#include "shell/dialog_kit.h"

namespace {

// Up and Down scroll by so many lines when the caret steps off the window's edge. A caret that lies further out of
// view than that takes its line to the top, as after every other move.
constexpr int kScrollStep = 2;

// Where a key takes the caret; nothing when it cannot move.
using Target = std::optional<TextPosition>;

// ---- Steps of one character. In data entry they do not leave the value.

Target StepLeft(TextPosition from) {
    if (from.column > 0)
        return IsDataEntry() && IsAtValueStart(from) ? Target() : TextPosition{from.line, from.column - 1};
    // From column 0 the caret goes to the end of the line above; in data entry that needs a value
    // that began on an earlier line.
    if (from.line == 0 || (IsDataEntry() && !IsInOpenFieldBehind(from))) return {};
    return LineEnd(from.line - 1);
}

Target StepRight(TextPosition from) {
    if (IsDataEntry() && CharAt(from) == kFieldEnd) return {};
    if (from != LineEnd(from.line)) return TextPosition{from.line, from.column + 1};
    if (from.line == doc.wLastLine || (IsDataEntry() && !IsInOpenFieldAhead(from))) return {};
    return TextPosition{from.line + 1, 0};
}

// The ends of a line count as blanks.
bool IsGap(char c) { return c == ' ' || c == 0; }

TextPosition SkipLeft(TextPosition at, bool overGaps) {
    // A step that fails ends the loop as well, which keeps word moves inside the value in data
    // entry and stops them at the document's start.
    for (Target next; IsGap(CharBefore(at)) == overGaps && (next = StepLeft(at));) at = *next;
    return at;
}

TextPosition SkipRight(TextPosition at, bool overGaps) {
    for (Target next; IsGap(CharAt(at)) == overGaps && (next = StepRight(at));) at = *next;
    return at;
}

// In "ab cd", column 5 leads to 3: there is no gap to skip, then the word "cd" is crossed.
Target WordLeft(TextPosition from) { return SkipLeft(SkipLeft(from, true), false); }
Target WordRight(TextPosition from) { return SkipRight(SkipRight(from, false), true); }
// From column 2 of "ab cd" this gives 5, behind the word, where `WordRight` gives 3, before it. As
// all three return a position even if no step was possible, word moves do not beep.
Target WordEnd(TextPosition from) { return SkipRight(SkipRight(from, true), false); }

// ---- Lines and pages

Target LineUp(TextPosition from) {
    if (from.line == 0) return {};
    if (from.line == doc.wTopLine) ScrollToLine(doc.wTopLine - kScrollStep);
    return ClampToDocument({from.line - 1, from.column});
}

Target LineDown(TextPosition from) {
    if (from.line == doc.wLastLine) return {};
    if (from.line + 1 >= doc.wTopLine + CountLinesThatFit(doc.wTopLine)) ScrollToLine(doc.wTopLine + kScrollStep);
    return ClampToDocument({from.line + 1, from.column});
}

Target LineStart(TextPosition from) { return TextPosition{from.line, 0}; }
Target EndOfLine(TextPosition from) { return LineEnd(from.line); }

void JumpToLine(int line) {
    if (line != doc.wTopLine) SetRepagination(Repagination::kRequest);
    ScrollToLine(line);
}

Target DocumentTop(TextPosition) {
    JumpToLine(0);
    return TextPosition{};
}

Target DocumentBottom(TextPosition) {
    JumpToLine(std::max(doc.wTopLine, doc.wLastLine + 1 - std::max(CountLinesAtEndThatFit(), 1)));
    return DocumentEnd();
}

Target PageUp(TextPosition from) {
    if (from.line == 0) return {};
    // With the top in view already, the caret goes there.
    const int lines = doc.wTopLine == 0 ? from.line : std::max(CountLinesAboveThatFit(), 1);
    ScrollToLine(doc.wTopLine - lines);
    return ClampToDocument({from.line - lines, from.column});
}

Target PageDown(TextPosition from) {
    if (from.line == doc.wLastLine) return {};
    // At least one line, so that the key makes headway even when no whole line fits. Window and
    // caret move by the same count, which keeps the caret's height in the window unless the
    // document ends first.
    const int lines = std::max(CountLinesThatFit(doc.wTopLine), 1);
    ScrollToLine(doc.wTopLine + lines);
    return ClampToDocument({from.line + lines, from.column});
}

// ---- Data entry. A move into another field collapses the selection.

Target FieldLeft(TextPosition from) { return from == TextPosition{} ? Target() : StepLeft(from).value_or(from); }
// Falling back to the caret's own position makes the key stay put at the value's edge without a
// beep.
Target FieldRight(TextPosition from) { return StepRight(from).value_or(from); }

Target FieldUp(TextPosition from) {
    if (!IsInOpenFieldBehind(from)) {
        GoToPreviousField();
        return CaretPosition();
    }
    // The value began on an earlier line, so there is a line above. If it opens there at column 4,
    // the caret may go no further left than column 6, where the value starts.
    const size_t opening = ViewLine(from.line - 1).text.rfind(doc.header.chField);
    if (opening != std::string_view::npos) from.column = std::max(from.column, static_cast<int>(opening) + 2);
    return LineUp(from);
}

Target FieldDown(TextPosition from) {
    if (!IsInOpenFieldAhead(from)) {
        CycleToNextField();
        return CaretPosition();
    }
    return std::min(*LineDown(from), *FindNextFieldMark(from));
}

Target ValueStart(TextPosition from) {
    while (from.column > 0 && !IsAtValueStart(from)) --from.column;
    return from;
}

// Behind what has been typed, before the padding.
Target ValueEnd(TextPosition from) {
    const size_t end = ViewLine(from.line).text.find(kFieldEnd, from.column);
    if (end == std::string_view::npos) return LineEnd(from.line);
    // Walks back from the "]" over the padding. The blank behind the field character looks like
    // padding too, so an empty value needs the check for its start.
    from.column = static_cast<int>(end);
    while (CharBefore(from) == ' ' && !IsAtValueStart(from)) --from.column;
    return from;
}

Target FirstField(TextPosition) {
    GoToFirstField();
    return CaretPosition();
}

Target LastFieldEnd(TextPosition) {
    // The caret must be set first, as `GoToPreviousField` searches from it. That leads to the
    // start of the last value, and if a "]" closes the value, the caret then goes on to that mark.
    SetCaret(*DocumentBottom({}));
    if (!IsAtValueStart(CaretPosition())) GoToPreviousField();
    if (IsInMultiLineField(CaretPosition())) SetCaret(*FindNextFieldMark(CaretPosition()));
    CollapseSelection();
    return CaretPosition();
}

struct CaretKey {
    Key key;
    bool control;
    Target (*normal)(TextPosition);
    Target (*dataEntry)(TextPosition);
};

// Up, Down and the page keys have no entry with Ctrl; `OnCaretKey` relies on that to scroll with
// them instead.
constexpr CaretKey kCaretKeys[] = {
    {VK_LEFT, false, StepLeft, FieldLeft},    {VK_LEFT, true, WordLeft, WordLeft},
    {VK_RIGHT, false, StepRight, FieldRight}, {VK_RIGHT, true, WordRight, WordRight},
    {VK_UP, false, LineUp, FieldUp},          {VK_DOWN, false, LineDown, FieldDown},
    {VK_HOME, false, LineStart, ValueStart},  {VK_HOME, true, DocumentTop, FirstField},
    {VK_END, false, EndOfLine, ValueEnd},     {VK_END, true, DocumentBottom, LastFieldEnd},
    {VK_PRIOR, false, PageUp, PageUp},        {VK_NEXT, false, PageDown, PageDown},
};

void MoveByKey(const CaretKey& entry, bool extend) {
    const Key key = entry.key;
    // Up and Down in data entry are the exception: a format chosen for the next typing outlives
    // them.
    if (!IsDataEntry() || (key != VK_UP && key != VK_DOWN)) ClearPendingFormat();
    if (IsDataEntry() && (key == VK_LEFT || key == VK_RIGHT)) SnapCaretToField();
    if (!HasSelection()) CollapseSelection();

    auto* move = IsDataEntry() ? entry.dataEntry : entry.normal;
    if (move == WordRight && extend) move = WordEnd;
    const Target target = move(ClampToDocument(CaretPosition()));
    // A failed move still goes on below: the caret stays, but without Shift the selection
    // collapses to it.
    if (!target) WarningBeep();

    DeselectItem();
    const TextPosition caret = target.value_or(CaretPosition());
    // The anchor is read after the mover has run, so a selection that the mover collapsed is not
    // extended from its old anchor.
    SelectRange(extend ? SelectionAnchor() : caret, caret);
    // The page movers know nothing of fields and may land outside any value, so the caret is
    // brought into one afterwards.
    if (IsDataEntry() && (key == VK_PRIOR || key == VK_NEXT)) {
        SnapCaretToField();
        CollapseSelection();
    }
    UpdateCaret();
}

}  // namespace

void OnCaretKey(Key key, unsigned modifiers) {
    const bool control = modifiers & kCtrl;
    for (const CaretKey& entry : kCaretKeys)
        if (entry.key == key && entry.control == control) return MoveByKey(entry, modifiers & kShift);
    // Reached with Ctrl held, since without it the table has caught these keys. The caret stays
    // where it is.
    if (key == VK_UP || key == VK_DOWN) OnVerticalScroll(key == VK_UP ? SB_LINEUP : SB_LINEDOWN);
    // On a horizontal bar the line codes mean left and right.
    if (key == VK_PRIOR || key == VK_NEXT) OnHorizontalScroll(key == VK_PRIOR ? SB_LINEUP : SB_LINEDOWN);
}
