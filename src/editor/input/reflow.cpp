#include "editor/input/reflow.h"

#include <algorithm>

#include "editor/input/line_edits.h"
#include "editor/view/line_layout.h"
#include "shell/dialog_kit.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"

namespace {

// A line may break behind one of these.
bool IsBreakChar(char c) { return c == ' ' || c == '-'; }

bool WrapsIntoNext(int index) { return index < doc.wLastLine && (GetLineFlags(index) & kSoftWrap); }

// Lets the caret and both ends of the selection follow their text.
void MovePositions(auto&& follow) {
    SetCaret(follow(CaretPosition()));
    SetSelection(follow(SelectionAnchor()), follow(SelectionEnd()));
}

// A line's text against the room between its margins.
class LineFit {
  public:
    LineFit(const LineView& line, int index)
        : edges_(GetColumnEdges(line, GetIndentX(line, IsContinuationLine(index)))),
          available_(GetAvailableWidth(line, IsContinuationLine(index))) {}

    // Of the text before the column.
    bool Fits(int column) const { return edges_[column] <= available_; }
    bool LeavesRoom(int column) const { return edges_[column] < available_; }

  private:
    std::vector<int> edges_;
    int available_;
};

int SkipBack(std::string_view text, int column, bool overBreakChars) {
    while (column > 0 && IsBreakChar(text[column - 1]) == overBreakChars) --column;
    return column;
}

// Where an overflowing line is to be broken; 0 when it is to stay whole.
int FindBreak(std::string_view text, const LineFit& fit) {
    // Blanks at the end may stick out, and so may those before the last word once that has gone.
    const int textEnd = SkipBack(text, static_cast<int>(text.size()), true);
    if (fit.Fits(textEnd)) return 0;
    int wordStart = SkipBack(text, textEnd, false);
    if (wordStart > 1 && fit.Fits(SkipBack(text, wordStart, true))) return wordStart;
    for (; wordStart > 1; wordStart = SkipBack(text, SkipBack(text, wordStart, true), false))
        if (fit.Fits(wordStart)) return wordStart;

    int column = textEnd;
    while (column > 0 && !fit.Fits(column)) --column;
    return column;
}

// Moves the text from the column on to a new line. False when the document is full.
bool WrapLine(int index, int column) {
    const WorkingLine line = ViewLine(index).Copy();
    WorkingLine tail = TailOf(line, column);
    tail.format.flags = line.format.flags & (kSoftWrap | kHardPageBreak);  // both speak of the line's end
    if (!AddLine(index + 1, tail)) return false;
    WorkingLine head = HeadOf(line, column);
    head.format.flags = (head.format.flags & ~kHardPageBreak) | kSoftWrap;
    ReplaceLine(index, head);
    MovePositions([&](TextPosition position) -> TextPosition {
        if (position.line > index) return {position.line + 1, position.column};
        if (position.line == index && position.column >= column) return {index + 1, position.column - column};
        return position;
    });
    return true;
}

// The line with the first `count` characters of the next.
WorkingLine WithPulledText(int index, int count) {
    WorkingLine line = ViewLine(index).Copy();
    AppendText(line, HeadOf(ViewLine(index + 1), count));
    return line;
}

// How many characters of the next line have room on this one, in whole words.
int CountPullable(int index) {
    const int length = GetLineLength(index);
    const std::string_view next = ViewLine(index + 1).text;
    // An empty line takes all, even a word that must then be broken anew.
    if (length == 0) return static_cast<int>(next.size());

    const int most = std::min<int>(next.size(), kMaxLineLength - length);
    const LineFit fit(WithPulledText(index, most), index);
    const size_t firstWord = next.find_first_not_of(' ');
    for (int count = most; count > 0; --count) {
        const bool endsWord = count == std::ssize(next) || (IsBreakChar(next[count - 1]) && size_t(count) > firstWord);
        if (endsWord && fit.LeavesRoom(length + count) && IsWithinLimits(WithPulledText(index, count))) return count;
    }
    return 0;
}

enum class Pulled { kNothing, kPart, kWholeLine };

Pulled PullWords(int index) {
    const int next = index + 1;
    const int length = GetLineLength(index);
    const int count = CountPullable(index);
    const bool whole = count == GetLineLength(next);
    // A line has room for one bookmark only.
    const bool bothMarked = !ViewLine(index).bookmark.empty() && !ViewLine(next).bookmark.empty();
    if (whole ? bothMarked : count == 0) return Pulled::kNothing;

    if (whole) {
        ReplaceLine(index, LineWithout({{index, length}, {next, 0}}));
        RemoveMovedLine(next);
    } else {
        ReplaceLine(index, WithPulledText(index, count));
        ReplaceLine(next, LineWithout({{next, 0}, {next, count}}));
    }
    MovePositions([&](TextPosition position) -> TextPosition {
        if (position.line > next && whole) return {position.line - 1, position.column};
        if (position.line != next) return position;
        if (whole || position.column <= count) return {index, length + std::min(position.column, count)};
        return {next, position.column - count};
    });
    return whole ? Pulled::kWholeLine : Pulled::kPart;
}

// Reflows the lines from `index` to `last`, and those behind them for as long as text moves.
bool Reflow(int index, int last) {
    if (!fWordWrap) return false;
    bool moved = false;
    while (index <= std::min(last, doc.wLastLine)) {
        const LineView line = ViewLine(index);
        const LineFit fit(line, index);
        if (!fit.Fits(line.Length())) {
            const int column = FindBreak(line.text, fit);
            if (column > 0) {
                // A document that has all its lines can take no more of them.
                if (!WrapLine(index, column)) {
                    WarningBeep();
                    return moved;
                }
                moved = true;
                ++last;
            }
            ++index;
            continue;
        }
        const Pulled pulled = WrapsIntoNext(index) ? PullWords(index) : Pulled::kNothing;
        moved = moved || pulled != Pulled::kNothing;
        if (pulled == Pulled::kWholeLine) {
            last = std::max(last - 1, index);
        } else {
            ++index;
            if (pulled == Pulled::kPart) last = std::max(last, index);
        }
    }
    return moved;
}

}  // namespace

bool ReflowAfterEdit() {
    const TextSpan span = GetOrderedSelection();
    return ReflowLines(span.first.line, span.last.line);
}

bool ReflowLines(int firstLine, int lastLine) { return Reflow(ParagraphStart(firstLine), ParagraphEnd(lastLine)); }
bool ReflowParagraph(int line) { return Reflow(IsContinuationLine(line) ? line - 1 : line, line); }

int ParagraphStart(int line) {
    while (IsContinuationLine(line)) --line;
    return line;
}

int ParagraphEnd(int line) {
    while (WrapsIntoNext(line)) ++line;
    return line;
}
