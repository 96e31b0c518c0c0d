/*
 * Lays pieces of text into the rows of one output block, measuring them in screen pixels.
 * WrapReportText makes a Piece, which works directly on the formatter's lines, insertion point and
 * width, and finally moves the caller's position on. Within a piece, Begin finds the row and
 * column, the Place methods add blanks, line ends and words, and NextLine carries on below. Once
 * the row limit is reached, full_ is set and the rest of the text is dropped.
 */
#include "report/output/line_formatter.h"

#include <algorithm>

#include "base/scoped.h"
#include "editor/view/resolution.h"
#include "store/file/record.h"
#include "store/lines/document_state.h"

namespace {

constexpr int kPixelsPerUnit = kScreenDpi / kUnitsPerInch;
constexpr int kImageWidth = 14 * kScreenDpi;
// The highest position that fits the single byte of a tab stop.
constexpr int kLastTabPosition = 255;

}  // namespace

// The placing of one piece of text.
class LineFormatter::Piece {
  public:
    // The widths are those of cfCurrent at this moment, so the format must not change while the
    // piece is being placed.
    Piece(LineFormatter& formatter, const OutputLayout& layout, OutputPosition& position)
        : lines_(formatter.lines_),
          cell_(formatter.cell_),
          width_(formatter.nOutLineWidth_),
          widths_(formatter.CurrentMetrics().widths),
          layout_(layout),
          position_(position),
          justified_(position.fJustifyNext && position.wOutCol > 0),
          laterColumn_(position.atColumn && position.wOutCol > 0 ? position.wOutCol : layout.leftMargin) {
        // A column at or beyond the right margin leaves no room to wrap in.
        const bool wraps = !layout.image && (justified_ || laterColumn_ < layout.rightMargin);
        // Without wrapping the limit lies far out. At 96 pixels to the inch, thus 6 to a unit,
        // column 160 gives the larger of 14 * 96 = 1344 and 160 * 6 * 2 = 1920.
        limit_ = wraps ? layout.rightMargin * kPixelsPerUnit : std::max(kImageWidth, laterColumn_ * kPixelsPerUnit * 2);
    }

    void Place(std::string_view text) {
        // Begin and End run for an empty text too, so it can still leave a tab or a blank and
        // marks the row as used.
        Begin();
        for (size_t at = 0; at < text.size() && !full_;) {
            if (text[at] == kLineEnd) {
                at = PlaceLineEnds(text, at);
            } else if (text[at] <= ' ') {
                PlaceBlank(cfCurrent);
                ++at;
            } else {
                const auto end = std::find_if(text.begin() + at, text.end(), [](char c) { return c <= ' '; });
                const std::string_view word(text.begin() + at, end);
                PlaceWord(word);
                at += word.size();
            }
        }
        End();
    }

  private:
    OutputLine& Line() { return lines_[position_.wOutRow]; }

    void Begin() {
        if (!ReachRow()) return;
        // A row at its limits for tabs, runs or length is passed over, and the piece starts in a
        // later one.
        if (!HasRoomForPiece(Line(), cfCurrent, position_.atColumn && position_.wOutCol > 0)) return NextLine();
        if (position_.atColumn) return StartAtColumn(position_.wOutCol);
        // The insertion point may date from a longer line; beyond this line's end it would not be
        // a valid place to insert.
        cell_ = std::min(cell_, Line().cells.size());
        for (int i = 0; i < position_.extraBlanks; ++i) PlaceBlank(cfDefault);
    }

    void End() {
        // Right-justified text is measured from zero and ends at its column, so the position is
        // that column unless the text is wider.
        if (justified_) width_ = std::max(width_, laterColumn_ * kPixelsPerUnit);
        else PlaceBlank(cfCurrent);
        // The extra blanks and the justification were for this piece alone and fall back to their
        // defaults. The column is rounded down to whole units.
        position_ = {
            .wOutRow = position_.wOutRow, .wOutCol = width_ / kPixelsPerUnit, .atColumn = false, .fLineUsed = true};
    }

    bool ReachRow() {
        // Rows skipped by the position are added as empty lines: going to row 3 when one line
        // exists adds three.
        full_ = position_.wOutRow >= kMaxLines;
        if (full_) return false;
        while (std::ssize(lines_) <= position_.wOutRow) lines_.push_back(NewOutputLine());
        Line().source = layout_.source;
        return true;
    }

    // The text goes in front of whatever the line already has at later columns.
    void StartAtColumn(int column) {
        // Columns count from the left indent but tab stops from before it, so the indent is added.
        const uint8_t stop = std::min(Line().format.leftIndent + column, kLastTabPosition);
        const auto isLater = [&](const OutputCell& cell) { return cell.IsTab() && cell.stop.position > stop; };
        // With tabs at 10 and 40, a new stop at 20 goes in front of the tab at 40. Text at an
        // equal stop goes behind what is there, and without a later tab it goes to the end.
        cell_ = std::ranges::find_if(Line().cells, isLater) - Line().cells.begin();
        width_ = justified_ ? 0 : column * kPixelsPerUnit;
        if (column > 0) Insert({'\t', cfDefault, {stop, justified_ ? TabType::kRight : TabType::kLeft}});
    }

    void NextLine() {
        do ++position_.wOutRow;
        while (ReachRow() && !HasRoomForPiece(Line(), cfCurrent, laterColumn_ > 0));
        if (!full_) StartAtColumn(laterColumn_);
    }

    void Insert(const OutputCell& cell) {
        Line().cells.insert(Line().cells.begin() + cell_++, cell);
        // A tab adds nothing here, as StartAtColumn has already set the width to its column.
        if (!cell.IsTab()) width_ += widths_[cell.character];
    }

    bool Fits(int width, size_t cells) {
        return width_ + width <= limit_ && Line().cells.size() + cells <= kMaxLineLength;
    }

    // Blanks stop at the margin, but for the one that parts two words.
    void PlaceBlank(const CharFormat& format) {
        if (full_ || Line().cells.size() >= kMaxLineLength) return;
        // Past the limit a blank is still taken if the cell before it is not one, so words stay
        // apart.
        if (Fits(widths_[' '], 1) || (cell_ > 0 && Line().cells[cell_ - 1].character != ' ')) Insert({' ', format});
    }

    // In a stream a single line end is a blank.
    size_t PlaceLineEnds(std::string_view text, size_t at) {
        // In a stream, two line ends in a row move down two rows and so leave one empty row
        // between the texts.
        const size_t end = std::min(text.find_first_not_of(kLineEnd, at), text.size());
        if (!layout_.image && end - at == 1) PlaceBlank(cfCurrent);
        else
            for (; at < end && !full_; ++at) NextLine();
        return end;
    }

    void PlaceWord(std::string_view word) {
        int width = 0;
        for (const char c : word) width += widths_[c];
        // The word moves down whole if it can. One too long for a full line is broken between
        // characters by the loop below.
        if (!layout_.image && !Fits(width, word.size())) WrapAtLastBlank();
        for (const char c : word) {
            // At the start of a column a character is placed even if it is too wide; moving down
            // would give no more room and would go on to the last row.
            if (!full_ && !Fits(widths_[c], 1) && !IsAtColumnStart()) NextLine();
            if (full_) return;
            Insert({c, cfCurrent});
        }
    }

    bool IsAtColumnStart() {
        return Line().cells.size() < kMaxLineLength && (cell_ == 0 || Line().cells[cell_ - 1].IsTab());
    }

    // The start of the word, if an earlier piece wrote it, comes along to the next line.
    void WrapAtLastBlank() {
        std::vector<OutputCell>& cells = Line().cells;
        size_t wordStart = cell_;
        while (wordStart > 0 && cells[wordStart - 1].character > ' ') --wordStart;
        // There is no blank to break at, so the line stays as it is and PlaceWord breaks the word
        // itself.
        if (wordStart == 0 || cells[wordStart - 1].IsTab()) return;

        const std::vector<OutputCell> carried(cells.begin() + wordStart, cells.begin() + cell_);
        cells.erase(cells.begin() + wordStart, cells.begin() + cell_);
        // Marked before NextLine, after which Line() is another line. NextLine may also reallocate
        // lines_, so `cells` must not be used from there on.
        Line().format.flags |= kSoftWrap;
        NextLine();
        for (const OutputCell& cell : carried) {
            if (!full_ && Line().cells.size() >= kMaxLineLength) NextLine();
            if (!full_) Insert(cell);
        }
    }

    std::vector<OutputLine>& lines_;
    size_t& cell_;
    int& width_;
    const std::array<int, 256>& widths_;
    const OutputLayout& layout_;
    OutputPosition& position_;
    const bool justified_;
    const int laterColumn_;  // where the piece goes on in the lines after its first
    int limit_;
    bool full_ = false;
};

Font SelectReportFont(const CharFormat& format) {
    // The resolution is set to the screen's while the font is looked up and then restored, which
    // keeps zoom and printer out of the measuring.
    const ScopedValue across(wDpiX, kScreenDpi), down(wDpiY, kScreenDpi);
    const int size = std::clamp<int>(format.size, 1, kMaxPointSize);
    return FindCachedFont(
        {format.font, size, format.bold, format.italic, format.underline, format.strikeout, format.script});
}

void LineFormatter::WrapReportText(std::string_view text, const OutputLayout& layout, OutputPosition& position) {
    Piece(*this, layout, position).Place(text);
}

void LineFormatter::RemoveTrailingBlank(OutputPosition& position) {
    // A position that has been sent to a column, or to a row not yet made, no longer follows the
    // last piece.
    if (position.atColumn || position.wOutRow >= std::ssize(lines_)) return;
    std::vector<OutputCell>& cells = lines_[position.wOutRow].cells;
    if (cell_ == 0 || cell_ > cells.size() || cells[cell_ - 1].character != ' ') return;
    cells.erase(cells.begin() + --cell_);
    // Uses the font of the last piece, which wrote the blank; cfCurrent may have changed since.
    nOutLineWidth_ -= font_.Metrics().widths[' '];
    position.wOutCol = nOutLineWidth_ / kPixelsPerUnit;
}

void LineFormatter::DropLines() { lines_.clear(); }

std::vector<WorkingLine> LineFormatter::Lines() const {
    std::vector<WorkingLine> lines;
    for (const OutputLine& line : lines_) lines.push_back(ToWorkingLine(line));
    return lines;
}

const FontMetrics& LineFormatter::CurrentMetrics() {
    // The font is looked up again only when the format changes. The test for an empty font covers
    // the first call, when the formats might happen to be equal.
    if (!font_ || fontFormat_ != cfCurrent) {
        font_ = SelectReportFont(cfCurrent);
        fontFormat_ = cfCurrent;
    }
    return font_.Metrics();
}
