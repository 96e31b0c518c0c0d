#include "editor/input/editing.h"

#include <algorithm>

#include "editor/format/pending_format.h"
#include "editor/input/fields.h"
#include "editor/input/keyboard.h"
#include "editor/input/line_edits.h"
#include "editor/input/reflow.h"
#include "editor/input/spelling.h"
#include "editor/view/caret.h"
#include "editor/view/scrolling.h"
#include "editor/view/view.h"
#include "editor/window/gates.h"
#include "report/print/pagination.h"
#include "shell/dialog_kit.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

// Typing stops one character short of a full line.
constexpr int kMaxTypedLength = kMaxLineLength - 1;
constexpr int kRunsPerItem = 2;
constexpr int kWrapScrollStep = 2;

bool EndsWord(char c) { return c == ' ' || c == kNonBreakingBlank; }

// Removes the character, and the picture or object that it stands for.
void RemoveCharacter(WorkingLine& line, int column) {
    DeleteCharRuns(line, column, 1);
    line.text.erase(column, 1);
    NormalizeRuns(line);
}

void Overwrite(WorkingLine& line, int column, char character) {
    // Put behind the old character, the new one takes over its attributes.
    const bool item = line.text[column] == kItemAnchor || line.text[column] == '\t';
    if (item) {
        InsertText(line, column + 1, {&character, 1});
        RemoveCharacter(line, column);
    }
    line.text[column] = character;
}

// False when there is no room for the character.
bool PutCharacter(WorkingLine& line, int column, char character) {
    if (line.Length() >= kMaxLineLength) return false;
    if (!fInsertMode && column < line.Length()) {
        Overwrite(line, column, character);
        return true;
    }
    if (line.Length() >= kMaxTypedLength) return false;
    // A field keeps its width: it gives up the blank before its end.
    if (const size_t end = line.text.find(kFieldEnd, column); IsDataEntry() && end != std::string::npos) {
        if (line.text[end - 1] != ' ') return false;
        RemoveCharacter(line, static_cast<int>(end) - 1);
    }
    InsertText(line, column, {&character, 1});
    return true;
}

bool TypeAtCaret(char character) {
    const TextPosition caret = CaretPosition();
    if (IsDataEntry() && (CharAt(caret) == kFieldEnd || !IsInFieldValue(caret))) return false;
    WorkingLine line = ViewLine(caret.line).Copy();
    if (!PutCharacter(line, caret.column, character)) return false;
    ReplaceLine(caret.line, line);

    const TextPosition behind{caret.line, caret.column + 1};
    ApplyPendingFormat({caret, behind});
    MoveCaretTo(behind);
    if (EndsWord(character)) CheckWordBeforeCaret(line.text, behind.column);
    return true;
}

// A value that no "]" closes would be left behind by its wrapped part.
bool ReflowAtCaret() {
    return (!IsDataEntry() || IsInMultiLineField(CaretPosition())) && ReflowParagraph(doc.wCaretLine);
}

void ShowEdit(std::optional<Rect> changedArea = {}) {
    DeselectItem();
    MarkDocumentChanged();
    InvalidateDocumentView(changedArea);
    if (!changedArea) SetRepagination(Repagination::kRequest);
    UpdateCaret();
}

// From a value that does not go on below, Enter goes to the next field.
void EnterNextField() {
    CycleToNextField();
    UpdateCaret();
}

// The lines of a value share the indents of its later lines.
void TakeValueIndents(WorkingLine& line, int splitIndex) {
    const ParagraphFormat model = ViewLine(std::min(splitIndex + 1, doc.wLastLine)).format;
    line.format.firstIndent = model.firstIndent;
    line.format.leftIndent = model.leftIndent;
}

void SplitLine(TextPosition at) {
    const WorkingLine line = ViewLine(at.line).Copy();
    WorkingLine head = HeadOf(line, at.column);
    WorkingLine tail = TailOf(line, at.column);
    if (at.column == 0 && !line.text.empty()) {
        // The line moves down whole, with its bookmark and page break. The empty line before it starts as it does.
        tail = line;
        head = line;
        head.text.clear();
        head.runs.clear();
        head.bookmark.clear();
        head.format.flags = 0;
    } else {
        if (!tail.text.empty()) tail.format.flags = line.format.flags & kSoftWrap;
        head.format.flags &= ~kSoftWrap;
        if (IsDataEntry()) TakeValueIndents(tail, at.line);
    }
    if (!AddLine(at.line + 1, tail)) return;
    ReplaceLine(at.line, head);
    MoveCaretTo({at.line + 1, 0});
}

}  // namespace

bool BeginEdit() {
    if (!MayChangeDocument()) return false;
    if (!doc.rgHitHighlights.empty()) InvalidateDocumentView();
    ResetHitHighlights();
    SetCaret(ClampToDocument(CaretPosition()));
    return true;
}

void FinishEdit() {
    if (ReflowAtCaret()) ScrollDownToCaret(kWrapScrollStep);
    ShowEdit();
}

bool CheckRoomAtCaret(int characters, int runs) {
    const WorkingLine line = LineWithout(GetOrderedSelection());
    if (line.Length() + characters <= kMaxLineLength && std::ssize(line.runs) + runs <= kMaxRuns) return true;
    WarningBeep();
    return false;
}

void TypeCharacter(char character) {
    const bool replacing = HasSelection();
    if (replacing && !(CheckRoomAtCaret(1 + kMaxLineLength - kMaxTypedLength) && DeleteSelectedText())) return;
    const std::optional<Rect> band = GetLineTop(doc.wCaretLine);
    if (!TypeAtCaret(character)) {
        WarningBeep();
        if (!replacing) return;
    }
    const bool wrapped = ReflowAtCaret();
    if (wrapped) ScrollDownToCaret(kWrapScrollStep);
    // Mostly only the one line has changed.
    const bool lineAlone = !replacing && !wrapped && band && band == GetLineTop(doc.wCaretLine);
    ShowEdit(lineAlone ? band : std::nullopt);
}

void TypeTab() {
    if (!CheckRoomAtCaret(1, kRunsPerItem) || !DeleteSelectedText()) return;
    const auto [index, column] = CaretPosition();
    WorkingLine line = ViewLine(index).Copy();
    InsertText(line, column, "\t");
    AddItemRuns(line, column, RunCode::kTab, kTabItemValue);
    NormalizeRuns(line);
    ReplaceLine(index, line);
    MoveCaretTo({index, column + 1});
    CheckWordBeforeCaret(line.text, column + 1);
    FinishEdit();
}

void TypeEnter() {
    if (IsDataEntry()) {
        CollapseSelection();
        if (!IsInFieldValue(CaretPosition()) || !IsInOpenFieldAhead(CaretPosition())) return EnterNextField();
    }
    const TextSpan selection = GetOrderedSelection();
    if (doc.wLastLine + 1 - (selection.last.line - selection.first.line) >= kMaxLines) return WarningBeep();
    if (!DeleteSelectedText()) return;

    SplitLine(CaretPosition());
    // Both halves may have to be wrapped anew, but an empty first half must not be drawn up into the line above.
    if (GetLineLength(doc.wCaretLine - 1) > 0) ReflowParagraph(doc.wCaretLine - 1);
    ReflowAtCaret();
    ScrollDownToCaret(1);
    ShowEdit();
}
