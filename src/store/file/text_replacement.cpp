/*
 * Replaces a range of columns in a stored line, and divides lines among several records when one
 * cannot hold them. ReplaceRecordText writes the blank runs out, edits the text, moves the trailer
 * groups to match and packs the line again. Text and groups must move by the same amounts, or
 * styles and items would end up in wrong columns. SplitLongRecord works apart from this, halving
 * the lines until each part fits.
 */
#include "store/file/text_replacement.h"

#include <algorithm>

#include "store/file/record.h"
#include "store/lines/record_text.h"

namespace {

bool HasItem(const TrailerGroup& group) { return group.tab || group.picture || group.object; }

// A line with its blanks written out, so that an offset is a column.
struct PlainLine {
    std::string text;
    std::vector<TrailerGroup> groups;

    int Width() const { return static_cast<int>(text.size()); }

    bool IsItem(int column) const {
        return std::ranges::any_of(groups, [&](const TrailerGroup& g) { return g.column == column && HasItem(g); });
    }

    // An item is stored as a blank, but it is not one.
    bool IsBlank(int column) const { return column >= 0 && column < Width() && text[column] == ' ' && !IsItem(column); }

    bool StartsGroup(int column) const { return std::ranges::count(groups, column, &TrailerGroup::column) > 0; }

    // Gives 0 at or behind the line's end, because IsBlank refuses columns outside the text.
    int BlanksFrom(int column) const {
        int count = 0;
        while (IsBlank(column + count)) ++count;
        return count;
    }

    // A blank run never crosses the column of a group.
    std::string RecordText() const {
        std::string stored;
        // In "a   b" with a group at column 2, the blank at column 1 is stored alone and columns 2
        // and 3 become a run of two.
        for (int column = 0; column < Width();) {
            int count = 1;
            while (IsBlank(column) && IsBlank(column + count) && !StartsGroup(column + count)) ++count;
            if (count > 1) EmitBlankRun(stored, count);
            else stored += text[column];
            column += count;
        }
        return stored;
    }
};

// Lets `later` add its changes to a group that it has met in one column.
void MergeGroup(TrailerGroup& into, const TrailerGroup& later) {
    // A field that `later` leaves unset keeps its earlier value. The braced list compiles only
    // while all these fields have one type.
    for (const auto field :
         {&TrailerGroup::style, &TrailerGroup::font, &TrailerGroup::size, &TrailerGroup::color,
          &TrailerGroup::background, &TrailerGroup::tab, &TrailerGroup::picture, &TrailerGroup::object}) {
        if (later.*field) into.*field = later.*field;
    }
    // Start and end of a link are copied as a pair, so that an earlier end does not linger beside
    // a later start.
    if (later.link || later.linkEnds) {
        into.link = later.link;
        into.linkEnds = later.linkEnds;
    }
}

// Needs groups in column order and a newColumn that never decreases, since only the last group
// kept is compared for a meeting.
template <class NewColumn>
void ShiftTrailerRuns(std::vector<TrailerGroup>& groups, ColumnRange replaced, NewColumn newColumn) {
    std::vector<TrailerGroup> shifted;
    for (TrailerGroup& group : groups) {
        const int old = group.column;
        // Items vanish with the text they stand in, while changes of style stay, as they also
        // govern the text behind.
        if (old >= replaced.start && old < replaced.end) group.tab = group.picture = group.object = std::nullopt;
        group.column = newColumn(old);
        const bool meets = !shifted.empty() && shifted.back().column == group.column;
        if (meets) MergeGroup(shifted.back(), group);
        else if (!group.IsEmpty()) shifted.push_back(std::move(group));
    }
    groups = std::move(shifted);
}

// How many blanks stay behind a text that has become wider by `growth`, which may be negative.
int BlanksLeft(int blanks, int growth, FreedColumns freed) {
    if (blanks == 0 || (growth < 0 && freed == FreedColumns::kCloseUp)) return blanks;
    // Five blanks shrink to 3 for a growth of 2, but to 1 for a growth of 7, so the next word
    // stays apart. A growth of -2 makes them 7, which keeps that word in its column.
    return std::max(blanks - growth, 1);
}

// The number of lines that end in the first half of the text, but neither none nor all.
size_t LinesInFirstHalf(std::span<const RecordLine> lines) {
    // Needs at least two lines. Lines of 10, 10 and 30 bytes give a length of 53 with a separator
    // each; the second ends at 21, within the half of 26, so the result is 2.
    size_t length = 0;
    for (const RecordLine& line : lines) length += line.text.size() + 1;
    size_t count = 1;
    for (size_t end = lines[0].text.size(); count + 1 < lines.size(); ++count) {
        end += 1 + lines[count].text.size();
        if (end > (length - 1) / 2) break;
    }
    return count;
}

bool AppendRecords(std::span<const RecordLine> lines, std::vector<RecordBuilder>& records) {
    RecordBuilder record;
    if (std::ranges::all_of(lines, [&](const RecordLine& line) { return record.Add(line, kMaxRecordBody); })) {
        // Lines without any text still give a record that is not empty.
        if (record.text.empty()) record.text = " ";
        records.push_back(std::move(record));
        return true;
    }
    // A single line that does not fit cannot be divided further, and this ends the recursion.
    if (lines.size() == 1) return false;
    const size_t half = LinesInFirstHalf(lines);
    return AppendRecords(lines.first(half), records) && AppendRecords(lines.subspan(half), records);
}

}  // namespace

bool ReplaceRecordText(RecordLine& line, ColumnRange range, std::string_view replacement, FreedColumns freed) {
    // Work is done on a copy, so a refusal leaves the line untouched.
    PlainLine plain{RecordTextToText(line.text), line.groups};
    const int newEnd = range.start + static_cast<int>(replacement.size());
    const int growth = newEnd - range.end;
    if (growth > 0 && plain.Width() + growth > kMaxLineLength) return false;

    const int blanks = plain.BlanksFrom(range.end);
    const int blanksLeft = BlanksLeft(blanks, growth, freed);
    const bool endsLine = range.end + blanks == plain.Width();
    // Putting "wxyz" for "ab" in "ab   cd" gives "wxyz cd": the blanks take up the growth and "cd"
    // stays at column 5.
    plain.text.replace(range.start, range.end + blanks - range.start, std::string(replacement).append(blanksLeft, ' '));
    ShiftTrailerRuns(plain.groups, range, [&](int column) {
        if (column < range.end) return std::min(column, newEnd);
        if (column < range.end + blanks) return newEnd + std::min(column - range.end, blanksLeft);
        return column + growth + blanksLeft - blanks;
    });

    // Blanks at the end are dropped, though not a blank that stands for an item; groups beyond the
    // new end move back to it.
    if (endsLine && growth < 0) {
        while (plain.IsBlank(plain.Width() - 1)) plain.text.pop_back();
        ShiftTrailerRuns(plain.groups, {}, [&](int column) { return std::min(column, plain.Width()); });
    }
    line = {plain.RecordText(), std::move(plain.groups)};
    return true;
}

std::vector<RecordBuilder> SplitLongRecord(std::span<const RecordLine> lines) {
    std::vector<RecordBuilder> records;
    // A failure may come after some records were appended, so they are cleared: an empty result
    // means that a line fits no record.
    if (!AppendRecords(lines, records)) records.clear();
    return records;
}
