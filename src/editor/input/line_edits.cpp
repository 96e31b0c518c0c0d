/*
 * Cuts and joins lines on working copies, then writes the result to the line store. DeleteSpan
 * shows the order to keep: build the joined line, check its limits, and only then free items,
 * remove lines and replace the first one. AddLine and RemoveMovedLine keep doc.wLastLine in step
 * with the store.
 */
#include "editor/input/line_edits.h"

#include "store/lines/attribute_runs.h"
#include "store/lines/line_store.h"

namespace {

WorkingLine WithoutColumns(const LineView& line, int from, int to) {
    WorkingLine rest = line.Copy();
    if (from == to) return rest;
    DropMovedRuns(rest, from, to - from);
    rest.text.erase(from, to - from);
    NormalizeRuns(rest);
    return rest;
}

// Works on a copy that is thrown away: only the freeing of the items counts, as DeleteSpan then
// replaces or removes the line itself.
void FreeItems(int index, int from, int to) {
    WorkingLine line = ViewLine(index).Copy();
    if (from < to) DeleteRangeRuns(line, from, to - from);
}

}  // namespace

WorkingLine HeadOf(const LineView& line, int column) { return WithoutColumns(line, column, line.Length()); }

WorkingLine TailOf(const LineView& line, int column) {
    WorkingLine tail = WithoutColumns(line, 0, column);
    CarryLineFormat(line, column, tail);
    tail.format.flags = 0;
    tail.bookmark.clear();
    return tail;
}

void AppendText(WorkingLine& line, const LineView& tail) {
    if (tail.text.empty()) return;
    // The runs go first, while line.Length() is still the old end: behind a head of 10 characters,
    // the tail's column 0 becomes column 10.
    MoveRunsBetweenLines(tail, 0, tail.Length(), line, line.Length());
    line.text += tail.text;
    NormalizeRuns(line);
}

void InsertText(WorkingLine& line, int column, std::string_view text) {
    line.text.insert(column, text);
    ShiftRunsAfterCaret(line, column, static_cast<int>(text.size()));
}

WorkingLine LineWithout(const TextSpan& span) {
    const LineView first = ViewLine(span.first.line);
    if (span.first.line == span.last.line) return WithoutColumns(first, span.first.column, span.last.column);

    // The joined line ends as the last one did.
    const LineView last = ViewLine(span.last.line);
    WorkingLine joined = HeadOf(first, span.first.column);
    AppendText(joined, TailOf(last, span.last.column));
    // If the first line was soft-wrapped and the last one ends its paragraph, the joined line ends
    // the paragraph too. A hard page break on either line is kept.
    joined.format.flags = (first.format.flags & ~kSoftWrap) | (last.format.flags & (kSoftWrap | kHardPageBreak));
    // A line holds one bookmark, and the first line's wins.
    if (joined.bookmark.empty()) joined.bookmark = last.bookmark;
    return joined;
}

bool IsWithinLimits(const LineView& line) { return line.Length() <= kMaxLineLength && line.runs.size() <= kMaxRuns; }

void ReplaceLine(int index, const WorkingLine& line) {
    if (const LockedLine target = LockLine(index)) *target = line;
}

bool AddLine(int index, const WorkingLine& line) {
    ++doc.wLastLine;
    if (!(index == doc.wLastLine ? AppendLine() : InsertLine(index))) {
        --doc.wLastLine;
        return false;
    }
    ReplaceLine(index, line);
    return true;
}

void RemoveMovedLine(int index) {
    if (doc.lines->Erase(index)) --doc.wLastLine;
}

bool DeleteSpan(const TextSpan& span) {
    const auto [first, last] = span;
    const WorkingLine joined = LineWithout(span);
    if (!IsWithinLimits(joined)) return false;
    for (int index = last.line; index >= first.line; --index) {
        FreeItems(index, index == first.line ? first.column : 0,
                  index == last.line ? last.column : GetLineLength(index));
        if (index != first.line) RemoveMovedLine(index);
    }
    ReplaceLine(first.line, joined);
    MoveCaretTo(first);
    return true;
}
