/*
 * Puts each text that a request writes where the export mode wants it. AppendOutputText chooses: a
 * comma or tab export strings the values together in one row, a grid export writes into rows of
 * characters, and otherwise the line formatter takes the text. The methods for moving and spacing
 * prepare `position` for the text that comes next, so they have to be called before it.
 */
#include "search/engine/output.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "search/engine/plain_text.h"
#include "store/lines/document_state.h"

namespace search {
namespace {

constexpr int kMaxTabWidth = 32, kDefaultTabWidth = 5;

bool IsDelimited() { return bExportMode == ExportMode::kComma || bExportMode == ExportMode::kTab; }

}  // namespace

void RequestOutput::DropRows() { rows_.clear(); }

void RequestOutput::AppendOutputText(std::string_view text) {
    const FileHeader& file = doc.header;
    if (IsDelimited()) {
        AppendDelimitedText(text);
    } else if (text.empty()) {
        position.fJustifyNext = false;
    } else if (bExportMode == ExportMode::kNone) {
        formatter_.WrapReportText(text, {file.fImageOutput, file.bLeftMargin, file.bRightMargin, source}, position);
    } else {
        // A justified text ends where the position stood: 5 characters at column 20 start at 15.
        // The unsigned difference may wrap; max<int> makes it negative again and holds it at 0.
        if (std::exchange(position.fJustifyNext, false))
            position.wOutCol = std::max<int>(position.wOutCol - text.size(), 0);
        if (file.fImageOutput) PlaceInGrid(text);
        else StreamIntoGrid(text);
    }
}

void RequestOutput::MoveBelow(const OutputPosition& first) {
    if (!position.fLineUsed) return;
    position.MoveToRow(position.wOutRow + 1);
    position.MoveToColumn(first.wOutCol);
}

void RequestOutput::ReturnToRow(int row) {
    lowestRow_ = std::max(lowestRow_, position.wOutRow);
    position.wOutRow = row;
    position.MoveToColumn(position.wOutCol);
}

void RequestOutput::MoveDown(int rows) {
    // From a used row 4, with 7 as the lowest row, one row down is 8.
    MoveToRow(std::max(position.wOutRow, lowestRow_) + rows - (position.fLineUsed ? 0 : 1));
}

void RequestOutput::MoveToRow(int row) {
    lowestRow_ = 0;
    position.MoveToRow(row);
}

void RequestOutput::SetSpacing(int blanks) {
    if (!position.fLineUsed) return;
    // WriteInGrid has already left one blank behind the text, hence the - 1: 0 blanks move the
    // column back by one, 3 move it on by two.
    if (bExportMode != ExportMode::kNone) position.wOutCol = std::max(position.wOutCol + blanks - 1, 0);
    else if (blanks == 0) formatter_.RemoveTrailingBlank(position);
    else position.extraBlanks = blanks - 1;
}

void RequestOutput::MoveToNextTabStop() {
    const int setting = doc.header.tabWidth;
    const int width = setting >= 1 && setting <= kMaxTabWidth ? setting : kDefaultTabWidth;
    // At width 5, column 12 goes on to 15. At a stop the step is a whole width, which a used line
    // does not take.
    const int step = width - position.wOutCol % width;
    if (position.fLineUsed && step == width) return;
    if (position.wOutCol + step < kOutputGridWidth) position.MoveToColumn(position.wOutCol + step);
}

// A tab-separated value is quoted only when it holds a quote, as spreadsheets do, so that it reads back as it was.
void RequestOutput::AppendDelimitedText(std::string_view text) {
    const bool comma = bExportMode == ExportMode::kComma, quoted = comma || Contains(text, '"');
    // An empty first value can leave the row empty, so it is the row's existence that tells
    // whether a separator is due.
    if (rows_.empty()) rows_.emplace_back();
    else rows_.back() += comma ? ',' : '\t';

    std::string& row = rows_.back();
    if (quoted) row += '"';
    for (const char c : text) row.append(quoted && c == '"' ? 2 : 1, IsSpace(c) ? ' ' : c);
    if (quoted) row += '"';
}

// Each line of the text keeps a row of its own.
void RequestOutput::PlaceInGrid(std::string_view text) {
    const OutputPosition first = position;
    for (size_t at = 0; at <= text.size();) {
        const Extent line{at, EndOfLine(text, at)};
        if (at > 0) MoveBelow(first);
        const bool fits = position.wOutCol + line.size() <= kOutputGridWidth;
        // A line too long for a whole row stays in an unused one and is cut there.
        if (!fits && (position.fLineUsed || position.wOutCol >= kOutputGridWidth))
            position.MoveToRow(position.wOutRow + 1);
        WriteInGrid(line.In(text), kOutputGridWidth);
        at = line.end + 1;
    }
}

void RequestOutput::StreamIntoGrid(std::string_view text) {
    const int right = std::clamp<int>(doc.header.bRightMargin, 1, kOutputGridWidth);
    const int left = std::min<int>(doc.header.bLeftMargin, right - 1);
    const auto moveDown = [&](int rows) {
        position.MoveToRow(position.wOutRow + rows);
        position.MoveToColumn(left);
    };
    for (size_t at = SkipBlanks(text, 0); at < text.size();) {
        const Extent word{at, WordEnd(text, at)};
        // A word at the left margin stays even when it is too long, since a new row would give it
        // no more room.
        if (position.wOutCol + std::ssize(word) > right && position.wOutCol > left) moveDown(1);
        WriteInGrid(word.In(text), right);
        at = SkipBlanks(text, word.end);
        // Two or more line ends mean an empty line, kept as one empty row; a single one merely
        // parts words.
        if (std::ranges::count(Extent{word.end, at}.In(text), kLineEnd) > 1) moveDown(2);
    }
}

// Cuts the text at the limit.
void RequestOutput::WriteInGrid(std::string_view text, int limit) {
    text = text.substr(0, limit - position.wOutCol);
    if (std::ssize(rows_) <= position.wOutRow) rows_.resize(position.wOutRow + 1);
    std::string& row = rows_[position.wOutRow];
    // Pads a short row with blanks up to the column but never shortens a longer one, so what
    // stands behind the new text is kept.
    row.resize(std::max(row.size(), position.wOutCol + text.size()), ' ');
    row.replace(position.wOutCol, text.size(), text);
    position.wOutCol += text.size() + 1;
    position.fLineUsed = true;
}

}  // namespace search
