#include "transfer/import/caret_insertion.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "editor/input/fields.h"
#include "editor/input/line_edits.h"
#include "editor/input/reflow.h"
#include "editor/view/caret.h"
#include "editor/view/line_layout.h"
#include "editor/view/view.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

// They describe a line's end, and so go with the text behind the insertion.
constexpr uint8_t kLineEndFlags = kSoftWrap | kHardPageBreak;

void SetParagraphLayout(int line, const ParagraphLayout& layout) {
    for (int index = ParagraphStart(line), last = ParagraphEnd(line); index <= last; ++index)
        if (LockedLine locked = LockLine(index)) ApplyLayout(layout, *locked);
}

// Wrapping keeps a bookmark on the first line of what it wraps, which may be above the text that the name belongs to.
void MoveBookmarkDown(std::string_view name, int from, int to) {
    if (name.empty() || from >= to || !ViewLine(to).bookmark.empty()) return;
    for (int index = from; index < to; ++index) {
        if (ViewLine(index).bookmark != name) continue;
        if (LockedLine above = LockLine(index)) above->bookmark.clear();
        if (LockedLine below = LockLine(to)) below->bookmark = name;
        return;
    }
}

}  // namespace

CaretInsertion::CaretInsertion(TextPosition position, InsertionKind kind, std::string_view movedBookmark)
    : start_(ClampToDocument(position)) {
    restoring_ = kind == InsertionKind::kUndelete;
    line_ = ViewLine(start_.line).Copy();
    layout_ = LayoutOf(line_);
    layoutHeld_ = start_.column > 0 || IsContinuationLine(start_.line);
    attributes_ = FormatAt(line_, std::max(start_.column - 1, 0));

    tail_ = SplitOffRest(start_.column);
    tail_.format.flags = line_.format.flags & kLineEndFlags;
    line_.format.flags &= ~kLineEndFlags;
    if (start_.column == 0 || (!movedBookmark.empty() && line_.bookmark == movedBookmark))
        tail_.bookmark = std::exchange(line_.bookmark, {});
    // The paragraph may have been wrapped anew since, leaving the name on a line above.
    for (int index = ParagraphStart(start_.line); index < start_.line && !movedBookmark.empty(); ++index) {
        if (ViewLine(index).bookmark != movedBookmark || !tail_.bookmark.empty()) continue;
        if (LockedLine above = LockLine(index)) tail_.bookmark = std::exchange(above->bookmark, {});
    }
    const bool insideLink = start_.column > 0 && !tail_.text.empty() && tail_.format.link == attributes_.link;
    if (!insideLink) EndLink();
    StartLine(start_.line, line_);

    if (doc.wEditState == EditState::kDataEntry) EnterField();
    if (!field_) MayBeginLine();
}

void CaretInsertion::EnterField() {
    layoutFixed_ = layoutHeld_ = true;
    if (IsInOpenFieldAhead(start_) || IsInOpenFieldBehind(start_)) {
        if (start_.line < doc.wLastLine) layout_ = LayoutOf(ViewLine(start_.line + 1));
        return;
    }
    // The tail may have to say each of its attributes again.
    const int tailRuns = std::ssize(tail_.runs) + std::ssize(kAttributeCodes);
    field_ = {.characters = CountFieldPadding(), .runs = kMaxRuns - tailRuns};
    stopped_ = field_->characters == 0;
}

// The column of the tail at which the blanks end that make way: the closing bracket's, unless the text goes back to
// where its deletion left blanks. Nowhere in a field without a bracket.
size_t CaretInsertion::FindPaddingEnd() const {
    const size_t bracket = tail_.text.find(kFieldEnd);
    const bool leftBlanks = restoring_ && bracket != std::string::npos && tail_.text.starts_with(' ');
    return leftBlanks ? tail_.text.find_first_not_of(' ') : bracket;
}

// Without a bracket, as many blanks as there is room for.
int CaretInsertion::CountFieldPadding() {
    const size_t end = FindPaddingEnd();
    if (end != std::string::npos) {
        const size_t lastFilled = std::string_view(tail_.text).substr(0, end).find_last_not_of(' ');
        return lastFilled == std::string::npos ? end : end - lastFilled - 1;
    }
    const WorkingLine whole = ViewLine(start_.line).Copy();
    const int room = GetAvailableWidth(whole, false) - GetColumnX(whole, 0, whole.Length());
    const int blank = std::max(MeasureRtfChar(' '), 1);
    return std::clamp((room + blank - 1) / blank, 0, kMaxLineLength - whole.Length());
}

void CaretInsertion::RemovePadding(int count) {
    const size_t end = FindPaddingEnd();
    if (end == std::string::npos) return;
    DeleteRangeRuns(tail_, end - count, count);
    tail_.text.erase(end - count, count);
}

// One line is kept free, for a tail that does not fit behind the inserted text.
CaretInsertion::NextLine CaretInsertion::WhereIsNextLine() const {
    return doc.wLastLine + 2 < kMaxLines ? NextLine::kHere : NextLine::kNowhere;
}

int CaretInsertion::OpenNextLine() {
    AddLine(index_ + 1, NewParagraphLine());
    return index_ + 1;
}

// False when the two do not fit in one line.
bool CaretInsertion::MergeLineIntoPrevious() {
    WorkingLine joined = line_;
    AppendText(joined, tail_);
    if (!IsWithinLimits(joined)) return false;
    joined.format.flags |= tail_.format.flags;
    if (!tail_.bookmark.empty()) joined.bookmark = tail_.bookmark;
    line_ = std::move(joined);
    return true;
}

void CaretInsertion::Finish() {
    const TextPosition end{index_, line_.Length()};
    if (end == start_) return;
    if (field_) RemovePadding(end.column - start_.column);
    if (IsBookmarkOnOtherLine(tail_.bookmark) || tail_.bookmark == line_.bookmark) tail_.bookmark.clear();

    const bool hasTextBehind = !Trim(tail_.text).empty() || tail_.format.flags & kSoftWrap;
    const ParagraphLayout layout = hasTextBehind && !restoring_ ? LayoutOf(tail_) : LayoutOf(line_);
    if (!MergeLineIntoPrevious()) {
        line_.format.flags |= kSoftWrap;
        CommitLine();
        StartLine(OpenNextLine(), tail_);
    }
    CommitLine();
    if (!layoutHeld_) SetParagraphLayout(index_, layout);

    doc.fDocChanged = true;
    doc.fPictureSelected = doc.fObjectSelected = false;
    ResetHitHighlights();
    MoveCaretTo(end);
    if (!field_) ReflowLines(start_.line, index_);
    MoveBookmarkDown(tail_.bookmark, start_.line, CaretPosition().line);
    InvalidateViewAndRuler();
    UpdateCaret();
}
