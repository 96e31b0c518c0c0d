#include "store/file/assignments.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "search/engine/error_box.h"
#include "store/file/chains.h"
#include "store/file/file_access.h"
#include "store/file/file_errors.h"
#include "store/file/header_update.h"
#include "store/file/record_writer.h"
#include "store/file/records.h"
#include "store/file/strings.h"
#include "store/file/text_replacement.h"
#include "store/lines/document_state.h"
#include "store/lines/record_text.h"

namespace {

constexpr char kWildcard = '*';
constexpr char kFieldEnd = ']';

// What is to stand where, in the line that holds a match.
struct Replacement {
    ColumnRange range;
    std::string text;
    FreedColumns freed = FreedColumns::kJoinBlanks;
};

// Gets the line as plain text, and the match in it.
using ReplacementRule = std::function<Replacement(std::string_view line, ColumnRange match)>;

std::string_view Columns(std::string_view line, int start, int end) { return line.substr(start, end - start); }

int WordStart(std::string_view line, int column) { return static_cast<int>(line.substr(0, column).rfind(' ') + 1); }

int FindOrEnd(std::string_view line, char c, int from) {
    return static_cast<int>(std::min(line.find(c, from), line.size()));
}

// A term that is only part of a word stands for all of it. What follows a field's name is its value, and stays.
ColumnRange FindReplaceSpan(const Term& term, std::string_view line, ColumnRange match) {
    const bool toWordEnd =
        term.bFieldMode == FieldMode::kNextWord || (!term.wordEnd && term.bFieldMode != FieldMode::kField);
    return {term.wordStart ? match.start : WordStart(line, match.start),
            toWordEnd ? FindOrEnd(line, ' ', match.end) : match.end};
}

Replacement BuildReplacement(const Term& term, std::string_view value, std::string_view line, ColumnRange match) {
    const bool keepsStart = value.starts_with(kWildcard), keepsEnd = value.ends_with(kWildcard);
    if (keepsStart) value.remove_prefix(1);
    if (value.ends_with(kWildcard)) value.remove_suffix(1);

    Replacement replacement{FindReplaceSpan(term, line, match)};
    if (keepsStart) replacement.text = Columns(line, replacement.range.start, match.start);
    replacement.text += value;
    if (keepsEnd) replacement.text += Columns(line, match.end, replacement.range.end);
    if (replacement.range.end == static_cast<int>(line.size()))
        replacement.text.erase(replacement.text.find_last_not_of(' ') + 1);
    return replacement;
}

// The value is padded to the width that the field had, and closed.
Replacement BuildFieldValue(std::string_view value, std::string_view line, ColumnRange name) {
    const int end = std::min(FindOrEnd(line, kFieldEnd, name.end) + 1, static_cast<int>(line.size()));
    const bool blankFirst = name.end == end || line[name.end] == ' ';
    std::string text = std::string(blankFirst ? " " : "").append(value);
    text.resize(std::max(static_cast<int>(text.size()), end - name.end - 1), ' ');
    return {{name.end, end}, text + kFieldEnd, FreedColumns::kCloseUp};
}

// The lines of one record, addressed by offsets into their joined text as a search gives them.
class RecordEdit {
  public:
    // False when the trailer is damaged.
    bool Begin(const Record& record) {
        text_ = record.text;
        return SplitRecordLines(record.text, record.groups, lines_);
    }

    std::string_view text() const { return text_; }

    // Returns the offset behind the new text; nothing when the line has no room for it.
    std::optional<size_t> Replace(Extent match, const ReplacementRule& rule) {
        const Position start = PositionOf(match.start), end = PositionOf(match.end);
        const std::string line = RecordTextToText(lines_[start.line].text);
        const bool oneLine = end.line == start.line;
        const Replacement change = rule(line, {start.column, oneLine ? end.column : static_cast<int>(line.size())});
        if (!ReplaceRecordText(lines_[start.line], change.range, change.text, change.freed)) return std::nullopt;
        // A phrase can run on into the next line. The line end stays, since that line's format hangs on it.
        if (!oneLine) ReplaceRecordText(lines_[end.line], {0, end.column}, {}, FreedColumns::kCloseUp);

        JoinLines();
        return OffsetOf({start.line, change.range.start + static_cast<int>(change.text.size())});
    }

    // Writes the lines over the current record, and what does not fit into new ones behind it. The last of them ends up
    // current. False when a line is too long for any record.
    bool End() {
        DropEmptiedLastLines();
        const std::vector<RecordBuilder> records = SplitLongRecord(lines_);
        if (records.empty()) return false;

        // The new records come first: cut off in between, the file has some lines twice rather than not at all.
        const FileAddress first = doc.lCurRecAddr;
        for (const RecordBuilder& record : std::span(records).subspan(1)) AppendRecord(record.text, record.groups);
        const FileAddress last = std::exchange(doc.lCurRecAddr, first);
        WriteBackRecord(records[0].text, records[0].groups);
        if (last != first) FetchRecord(last);
        return true;
    }

  private:
    struct Position {
        size_t line;
        int column;
    };

    Position PositionOf(size_t offset) const {
        size_t line = 0;
        for (; line + 1 < lines_.size() && offset > lines_[line].text.size(); ++line)
            offset -= lines_[line].text.size() + 1;
        return {line, CountColumns(std::string_view(lines_[line].text).substr(0, offset))};
    }

    // Of the first code at or behind the position.
    size_t OffsetOf(Position position) const {
        size_t lineStart = 0, offset = 0;
        for (size_t line = 0; line < position.line; ++line) lineStart += lines_[line].text.size() + 1;
        const std::string_view text = lines_[position.line].text;
        for (int column = 0; offset < text.size() && column < position.column;) {
            const size_t codeLength = text[offset] == kBlankRunEscape ? 2 : 1;
            column += CountColumns(text.substr(offset, codeLength));
            offset += codeLength;
        }
        return lineStart + offset;
    }

    void JoinLines() {
        const bool hadLastLine = !text_.ends_with(kLineEnd) || lines_.size() == 1;
        text_.clear();
        for (const RecordLine& line : lines_) (text_ += line.text) += kLineEnd;
        text_.pop_back();
        lastLineEmptied_ |= hadLastLine && lines_.back().text.empty();
    }

    // Text removed from the very end takes the empty lines in front of it along, unless they carry formatting.
    void DropEmptiedLastLines() {
        while (lastLineEmptied_ && lines_.size() > 1 && lines_.back() == RecordLine{}) lines_.pop_back();
    }

    std::vector<RecordLine> lines_;
    std::string text_;
    bool lastLineEmptied_ = false;
};

struct Outcome {
    int replaced = 0;
    int refused = 0;  // for lack of room

    bool Matched() const { return replaced + refused > 0; }
};

void ReplaceInRecord(const Term& target, const ReplacementRule& rule, bool all, Outcome& outcome) {
    std::optional<Extent> match = FindTermInRecord(target, doc.curRecord.text, 0);
    if (!match) return;
    RecordEdit edit;
    if (!edit.Begin(doc.curRecord)) return AskPackAfterFileError();

    int replaced = 0;
    while (match && match->size() > 0) {
        const std::optional<size_t> behind = edit.Replace(*match, rule);
        ++(behind ? replaced : outcome.refused);
        if (!all) break;
        match = FindTermInRecord(target, edit.text(), behind.value_or(match->end));
    }
    if (replaced == 0) return;
    if (edit.End()) outcome.replaced += replaced;
    else ++outcome.refused;
}

Outcome ReplaceAsOneUpdate(const Term& target, const ReplacementRule& rule, bool all) {
    Outcome outcome;
    FileUpdate update;
    if (!update) return outcome;
    GoToDocumentStart();
    for (DocumentRecords records;;) {
        ReplaceInRecord(target, rule, all, outcome);
        if ((outcome.Matched() && !all) || !records.Next()) break;
    }
    update.Commit();
    return outcome;
}

bool ReplaceInDocument(const Term& target, const ReplacementRule& rule, bool all) {
    // A station that holds the file read-only writes only the document that it added, never one that a search reaches.
    const Outcome outcome = IsHeldReadOnly(doc) ? Outcome{} : ReplaceAsOneUpdate(target, rule, all);
    if (outcome.refused > 0) ShowErrorBox(strings::kNoRoomOnLine);
    GoToDocumentStart();
    return outcome.replaced > 0;
}

}  // namespace

void ApplyAssignment(const Term& target, std::optional<std::string_view> value) {
    const std::string plainValue = RecordTextToText(value.value_or(""));
    const auto rule = [&](std::string_view line, ColumnRange match) -> Replacement {
        if (value) return BuildReplacement(target, plainValue, line, match);
        return {{match.start, FindReplaceSpan(target, line, match).end}};
    };
    ReplaceInDocument(target, rule, doc.header.fAllOccurrences);
}

bool ReplaceAtMatch(const Term& target, std::string_view value) {
    Term wholeWord = target;
    wholeWord.wordEnd = false;
    const auto rule = [&](std::string_view line, ColumnRange match) {
        if (target.bFieldMode == FieldMode::kField) return BuildFieldValue(value, line, match);
        return BuildReplacement(wholeWord, value, line, match);
    };
    return ReplaceInDocument(wholeWord, rule, false);
}
