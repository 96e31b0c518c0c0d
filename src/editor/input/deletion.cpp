#include <algorithm>
#include <set>

#include "editor/clipboard/undelete.h"
#include "editor/input/editing.h"
#include "editor/input/fields.h"
#include "editor/input/line_edits.h"
#include "editor/input/strings.h"
#include "shell/dialog_kit.h"
#include "store/lines/line_store.h"

namespace {

bool IsSoftWrapped(int index) { return GetLineFlags(index) & kSoftWrap; }

TextSpan CharacterAt(TextPosition position) { return {position, {position.line, position.column + 1}}; }

bool DeleteOrBeep(const TextSpan& span) {
    if (DeleteSpan(span)) return true;
    WarningBeep();
    return false;
}

void InsertBlanks(TextPosition position, int count) {
    if (const LockedLine line = LockLine(position.line)) InsertText(*line, position.column, std::string(count, ' '));
}

// The next field mark, if it stands on the line of a value that has only that line: it is to keep its column.
std::optional<TextPosition> FindFixedMark(TextPosition position) {
    if (!IsDataEntry() || IsInSpanningField(position)) return {};
    const auto mark = FindNextFieldMark(position);
    return mark && mark->line == position.line ? mark : std::nullopt;
}

bool DeleteCharacter(TextPosition position) {
    const std::optional<TextPosition> mark = FindFixedMark(position);
    const bool padded = mark && CharAt(*mark) == kFieldEnd;
    if (!DeleteOrBeep(CharacterAt(position))) return false;
    if (padded) InsertBlanks({mark->line, mark->column - 1}, 1);
    return true;
}

// The "]" that ends a value's last line stays there when the rest of that line moves up.
bool MoveUpAllButFieldEnd(TextPosition joint) {
    const int next = joint.line + 1;
    const TextSpan text{{next, 0}, {next, GetLineLength(next) - 1}};
    WorkingLine line = HeadOf(ViewLine(joint.line), joint.column);
    AppendText(line, HeadOf(ViewLine(next), text.last.column));
    if (!IsWithinLimits(line)) {
        WarningBeep();
        return false;
    }
    ReplaceLine(joint.line, line);
    ReplaceLine(next, LineWithout(text));
    MoveCaretTo(joint);
    return true;
}

// Joins the next line to the line of `joint`, dropping what stands behind `joint`.
bool JoinLines(TextPosition joint) {
    const int index = joint.line;
    if (IsDataEntry() && CharBefore(LineEnd(index + 1)) == kFieldEnd) return MoveUpAllButFieldEnd(joint);
    if (GetLineLength(index) > 0) return DeleteOrBeep({joint, {index + 1, 0}});
    // An empty line just goes, so the next one keeps its own format.
    RemoveMovedLine(index);
    MoveCaretTo({index, 0});
    return true;
}

// A soft line end is no character, so the one before it goes instead.
bool DeleteLineEndBackward(int index) {
    const TextPosition end = LineEnd(index);
    const bool dropLast = IsSoftWrapped(index) && end.column > 0 && !(IsDataEntry() && IsAtValueStart(end));
    return JoinLines({index, end.column - (dropLast ? 1 : 0)});
}

// Of a soft line end the blank goes; where a word was broken, the character behind the break.
bool DeleteLineEndForward(int index) {
    const TextPosition behind{index + 1, 0};
    if (!IsSoftWrapped(index) || CharBefore(LineEnd(index)) == ' ') return DeleteLineEndBackward(index);
    if (CharAt(behind) == 0 || (IsDataEntry() && CharAt(behind) == kFieldEnd)) return JoinLines(LineEnd(index));
    return DeleteOrBeep(CharacterAt(behind));
}

bool DeleteBeforeCaret() {
    const TextPosition caret = CaretPosition();
    const TextPosition before{caret.line, caret.column - 1};
    if (IsDataEntry() && !(IsInFieldValue(caret) && (caret.column == 0 || IsInFieldValue(before)))) return false;
    if (caret.column > 0) return DeleteCharacter(before);
    if (caret.line > 0) return DeleteLineEndBackward(caret.line - 1);
    WarningBeep();
    return false;
}

bool DeleteAtCaret() {
    const TextPosition caret = CaretPosition();
    const bool atLineEnd = caret == LineEnd(caret.line);
    if (IsDataEntry()) {
        const bool onMark = CharAt(caret) == kFieldEnd || CharAt(caret) == doc.header.chField;
        if (onMark || !IsInFieldValue(caret) || (atLineEnd && !IsInOpenFieldAhead(caret))) return false;
    }
    if (!atLineEnd) return DeleteCharacter(caret);
    if (caret.line < doc.wLastLine) return DeleteLineEndForward(caret.line);
    WarningBeep();
    return false;
}

// Data entry protects the names and marks of the fields.
bool MayDeleteInDataEntry(const TextSpan& span) {
    if (MayReplace(span)) return true;
    MessageBeep();
    if (!span.IsWithinLine()) ShowMessage(strings::kCannotDeleteFields);
    return false;
}

// The links that the lines name, in their format or their runs.
std::set<int> LinksOnLines(int first, int last) {
    std::set<int> links;
    for (int index = first; index <= last; ++index) {
        const LineView line = ViewLine(index);
        if (line.format.link != 0) links.insert(line.format.link);
        for (const AttributeRun& run : line.runs)
            if (run.code == RunCode::kLink && run.value != 0) links.insert(run.value);
    }
    return links;
}

// Frees the numbers of links that no text names any more. Else each move of a link's text, by Cut and Paste or by
// Delete and Undelete, would take one of the document's numbers for good, and once they were used up a link pasted or
// undeleted would come back as plain text.
void DropUnnamedLinks(std::set<int> links) {
    for (int index = 0; index <= doc.wLastLine && !links.empty(); ++index)
        for (const int link : LinksOnLines(index, index)) links.erase(link);
    for (const int link : links) doc.links->Erase(link);
}

// The blanks that a field ends in, when a "]" closes it on the span's line.
std::optional<int> FieldPadding(const TextSpan& span) {
    const std::optional<TextPosition> mark = FindFixedMark(span.last);
    if (!mark || CharAt(*mark) != kFieldEnd) return std::nullopt;
    const std::string_view rest = ViewLine(span.first.line).text.substr(0, mark->column);
    return static_cast<int>(rest.size()) - std::max<int>(rest.find_last_not_of(' ') + 1, span.last.column);
}

}  // namespace

int GrowthOf(const TextSpan& span, std::string_view text) {
    return static_cast<int>(text.size()) - (span.last.column - span.first.column);
}

bool DeleteSelectedText() {
    const TextSpan span = GetOrderedSelection();
    if (span.IsEmpty()) return true;
    if ((IsDataEntry() && !MayDeleteInDataEntry(span)) || !CheckRoomAtCaret(0)) return false;
    const bool blanked = span.IsWithinLine() && FindFixedMark(span.last);
    // A page break behind the first line goes with the selected line end, as Undelete brings it back.
    const bool breakGoes = !span.IsWithinLine() && !(GetLineFlags(span.last.line) & kHardPageBreak);
    TakeUndeleteSnapshot(hwndCurDoc);
    const std::set<int> links = LinksOnLines(span.first.line, span.last.line);
    DeleteSpan(span);
    if (!links.empty()) DropUnnamedLinks(links);
    if (breakGoes) SetLineFlag(span.first.line, kHardPageBreak, false);
    if (blanked) InsertBlanks(span.first, span.last.column - span.first.column);
    return true;
}

void TypeBackspace() {
    if (HasSelection() ? DeleteSelectedText() : DeleteBeforeCaret()) FinishEdit();
}

bool TypeDelete() {
    if (!(HasSelection() ? DeleteSelectedText() : DeleteAtCaret())) return false;
    FinishEdit();
    return true;
}

bool MayReplace(const TextSpan& span) {
    return !IsDataEntry() || (!ContainsFieldMark(span) && IsInFieldValue(span.first));
}

bool HasRoomToReplace(const TextSpan& span, std::string_view text) {
    return GrowthOf(span, text) <= FieldPadding(span).value_or(kMaxLineLength - GetLineLength(span.first.line));
}

bool ReplaceSpan(const TextSpan& span, std::string_view text) {
    const auto [index, column] = span.first;
    const int growth = GrowthOf(span, text);
    const std::optional<TextPosition> mark = FindFixedMark(span.last);
    const bool padded = FieldPadding(span).has_value();
    if (!HasRoomToReplace(span, text)) {
        WarningBeep();
        return false;
    }
    if (padded && growth > 0) DeleteSpan({{index, mark->column - growth}, *mark});
    DeleteSpan(span);
    if (const LockedLine line = LockLine(index)) InsertText(*line, column, text);
    if (padded && growth < 0) InsertBlanks({index, mark->column + growth}, -growth);
    MoveCaretTo({index, column + static_cast<int>(text.size())});
    return true;
}
