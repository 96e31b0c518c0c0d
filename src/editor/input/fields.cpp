/*
 * Finds the fields of a form by scanning the document's text for two marks, the header's field
 * character, which opens a value when a blank follows, and the "]" that may close it. No list of
 * fields is kept, so the answers follow each edit of the text. The position tests build on two
 * searches, back and ahead to the nearest mark, while the moves look for an opening and put the
 * caret behind its blank. The editing state decides whether these rules bind the caret, and it
 * changes together with the menu check and the status line.
 */
#include "editor/input/fields.h"

#include "editor/view/caret.h"
#include "shell/bars/status_line.h"
#include "shell/command_states.h"
#include "shell/commands.h"
#include "store/lines/line_store.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

// The field character and its blank.
constexpr int kOpeningLength = 2;

// Made anew on each call because the field character belongs to the current document. Pass the
// result straight on: a view of it dies with the temporary string.
std::string FieldMarks() { return {doc.header.chField, kFieldEnd}; }

// Within its line, the last of the characters before the position.
std::optional<TextPosition> FindLastBefore(TextPosition position, std::string_view characters) {
    // The character at the position itself is left out, unlike in `FindNextFieldMark`, which
    // counts it.
    const size_t column = ViewLine(position.line).text.substr(0, position.column).find_last_of(characters);
    if (column == kNone) return {};
    return TextPosition{position.line, static_cast<int>(column)};
}

std::optional<TextPosition> FindPreviousFieldMark(TextPosition position) {
    for (; position.line >= 0; position = LineEnd(position.line - 1))
        if (const auto mark = FindLastBefore(position, FieldMarks())) return mark;
    return {};
}

bool Opens(std::optional<TextPosition> mark) { return mark && CharAt(*mark) == doc.header.chField; }
bool Closes(std::optional<TextPosition> mark) { return mark && CharAt(*mark) == kFieldEnd; }

// Puts the caret into the value that the field character at `mark` opens, if a blank follows it.
bool EnterValueBehind(TextPosition mark) {
    // A field character at column 4 needs its blank at 5, and the value starts at 6.
    const TextPosition start{mark.line, mark.column + kOpeningLength};
    if (CharBefore(start) != ' ') return false;
    MoveCaretTo(start);
    return true;
}

// Only the first field character met on each line counts.
bool FindField(TextPosition from) {
    for (; from.line <= doc.wLastLine; from = {from.line + 1, 0}) {
        const size_t column = ViewLine(from.line).text.find(doc.header.chField, from.column);
        if (column != kNone && EnterValueBehind({from.line, static_cast<int>(column)})) return true;
    }
    // A failed search moves the caret too, so callers that get false must place it themselves if
    // the document's end will not do.
    MoveCaretTo(DocumentEnd());
    return false;
}

void SetEditState(EditState state) {
    doc.wEditState = state;
    SetCommandChecked(cmd::kDataEntry, state == EditState::kDataEntry);
    RefreshStatusIndicators();
}

}  // namespace

// A mark right at the position counts, so a caret on the "]" still belongs to the value that ends
// there.
std::optional<TextPosition> FindNextFieldMark(TextPosition position) {
    for (; position.line <= doc.wLastLine; position = {position.line + 1, 0}) {
        const size_t column = ViewLine(position.line).text.find_first_of(FieldMarks(), position.column);
        if (column != kNone) return TextPosition{position.line, static_cast<int>(column)};
    }
    return {};
}

bool IsInFieldOnLine(TextPosition position) { return Opens(FindLastBefore(position, FieldMarks())); }

bool IsInOpenFieldBehind(TextPosition position) {
    if (FindLastBefore(position, {&doc.header.chField, 1})) return false;
    // Searching from column 0 leaves just the earlier lines, so true implies that there is a line
    // above; `FieldUp` depends on it.
    return Opens(FindPreviousFieldMark({position.line, 0}));
}

bool IsInOpenFieldAhead(TextPosition position) {
    const auto mark = FindNextFieldMark(position);
    // True guarantees both a next mark and a line below, which `FieldDown` dereferences unchecked.
    return Closes(mark) && mark->line > position.line;
}

// The marks on both sides decide, not the lines, so a value closed on its own line passes as well.
bool IsInMultiLineField(TextPosition position) {
    return Opens(FindPreviousFieldMark(position)) && Closes(FindNextFieldMark(position));
}

bool IsInField(TextPosition position) { return IsInFieldOnLine(position) || IsInMultiLineField(position); }
bool IsInSpanningField(TextPosition position) { return IsInOpenFieldBehind(position) || IsInOpenFieldAhead(position); }

bool IsInFieldValue(TextPosition position) {
    // Shuts out the spot between the field character and its blank: with the character at column
    // 4, column 5 is in the field but not in the value.
    return IsInField(position) && !IsAtValueStart({position.line, position.column + 1});
}

bool IsAtValueStart(TextPosition position) {
    return CharBefore(position) == ' ' &&
           CharAt({position.line, position.column - kOpeningLength}) == doc.header.chField;
}

bool ContainsFieldMark(const TextSpan& span) {
    const auto mark = FindNextFieldMark(span.first);
    // The span's end is exclusive, so text may be replaced right up to the "]".
    return mark && *mark < span.last;
}

bool GoToFirstField() { return FindField({0, 0}); }
bool GoToNextField() { return FindField(CaretPosition()); }

bool GoToPreviousField() {
    TextPosition from = CaretPosition();
    // From the value's start, column 6 say, the search begins at 4 and misses the value's own
    // field character. From further inside, the move goes to the start of the same value.
    if (IsAtValueStart(from)) from.column -= kOpeningLength;
    for (; from.line >= 0; from = LineEnd(from.line - 1)) {
        const auto mark = FindLastBefore(from, {&doc.header.chField, 1});
        if (mark && EnterValueBehind(*mark)) return true;
    }
    // With no field before the caret it goes to the first one, yet the result is false even if
    // that exists.
    GoToFirstField();
    return false;
}

void CycleToNextField() {
    if (!GoToNextField()) GoToFirstField();
}

void SnapCaretToField() {
    const TextPosition caret = CaretPosition();
    if (IsInFieldValue(caret)) return;
    // In a field but not in its value means one column before the value's start, so a single step
    // suffices.
    if (IsInField(caret)) return MoveCaretTo({caret.line, caret.column + 1});
    // `GoToFirstField` is asked again because false from `GoToPreviousField` does not tell whether
    // there is a field at all. Without one, data entry is given up unless the file is read-only.
    if (GoToPreviousField() || GoToFirstField() || doc.fReadOnly) return;
    SetEditState(EditState::kNormal);
    MoveCaretTo({0, 0});
}

bool IsDataEntry() { return doc.wEditState == EditState::kDataEntry; }

void ResetEntryStateForDocument() {
    // The search comes last because it moves the caret; it both tests for a field and enters it.
    // After a failed one the caret stands at the document's end, hence the reset below.
    const bool dataEntry = doc.header.fDataEntryDefault && !doc.fReadOnly && GoToFirstField();
    if (!dataEntry) MoveCaretTo({0, 0});
    SetEditState(dataEntry ? EditState::kDataEntry : doc.fReadOnly ? EditState::kReadOnly : EditState::kNormal);
}

void ToggleDataEntry() {
    // Neither a read-only file nor a deleted document becomes editable this way.
    if (doc.fReadOnly || doc.wEditState == EditState::kReadOnly) {
        SetEditState(EditState::kReadOnly);
    } else if (IsDataEntry()) {
        SetEditState(EditState::kNormal);
    } else {
        SetEditState(EditState::kDataEntry);
        if (!IsAtValueStart(CaretPosition())) GoToPreviousField();
    }
    CollapseSelection();
    UpdateCaret();
}
