/*
 * Makes empty output lines, tells whether a line can take another piece, and converts a filled
 * line for storing. While it is filled, a line keeps a format with each cell; ToWorkingLine
 * reduces these to one line format plus runs where an attribute changes. HasRoomForPiece counts
 * the same changes beforehand, so the two have to agree on what costs a run.
 */
#include "report/output/output_line.h"

#include <algorithm>
#include <utility>

#include "store/lines/attribute_runs.h"

namespace {

constexpr int kRunsPerTab = 2;

// Replaces the character attributes alone; indents and flags of the line passed in are kept.
ParagraphFormat WithAttributes(ParagraphFormat line, const CharFormat& format) {
    line.font = format.font;
    line.size = std::clamp<int>(format.size, 1, kMaxPointSize);
    line.color = format.color;
    line.background = format.background;
    line.bold = format.bold;
    line.italic = format.italic;
    line.underline = format.underline;
    line.strikeout = format.strikeout;
    line.script = format.script ? kSuperscript : kNoScript;
    return line;
}

// Calls `action` with the code and new value of each attribute that differs.
template <class Action>
void ForEachChange(const CharFormat& from, const CharFormat& to, Action action) {
    if (from == to) return;
    // Compared after the size is clamped, so sizes 0 and 1 count as equal and give no run.
    const ParagraphFormat before = WithAttributes({}, from), after = WithAttributes({}, to);
    for (const RunCode code : kAttributeCodes)
        if (const auto field = AttributeField(code); before.*field != after.*field) action(code, after.*field);
}

}  // namespace

OutputLine NewOutputLine() {
    const ParagraphFormat indents{.leftIndent = bParaLeft, .firstIndent = bParaLeft, .rightIndent = bParaRight};
    return {.format = WithAttributes(indents, cfDefault)};
}

bool HasRoomForPiece(const OutputLine& line, const CharFormat& format, bool withTab) {
    if (line.cells.empty()) return true;
    int tabs = withTab, runs = 0;
    const auto count = [&](RunCode, uint8_t) { ++runs; };
    // The first cell's format becomes that of the line and costs no run.
    const CharFormat* previous = &line.cells.front().format;
    for (const OutputCell& cell : line.cells) {
        tabs += cell.IsTab();
        ForEachChange(*std::exchange(previous, &cell.format), cell.format, count);
    }
    // At worst the piece is reached by way of the default format, and left for it again.
    ForEachChange(*previous, cfDefault, count);
    // If the line ends in bold, the default is plain and the piece is italic, this adds three
    // runs: bold off, italic on, italic off.
    ForEachChange(cfDefault, format, count);
    ForEachChange(format, cfDefault, count);
    // The strict comparison leaves a column for at least one character behind the tab.
    return tabs <= kMaxTabStops && runs + tabs * kRunsPerTab <= kMaxRuns &&
           std::ssize(line.cells) + withTab < kMaxLineLength;
}

WorkingLine ToWorkingLine(const OutputLine& line) {
    WorkingLine result{.format = line.format, .source = line.source};
    if (line.cells.empty()) return result;
    const CharFormat* previous = &line.cells.front().format;
    result.format = WithAttributes(line.format, *previous);
    result.text.reserve(line.cells.size());
    for (const OutputCell& cell : line.cells) {
        // Taken before the character is added, so that a run starts at the character that brings
        // the change.
        const uint8_t column = result.Length();
        result.text += cell.character;
        ForEachChange(*std::exchange(previous, &cell.format), cell.format, [&](RunCode code, uint8_t value) {
            result.runs.push_back({column, code, value});
        });
        if (!cell.IsTab()) continue;
        // Stops are stored in the order of the tab characters in the text.
        result.tabs.push_back(cell.stop);
        AddItemRuns(result, column, RunCode::kTab, kTabItemValue);
    }
    return result;
}
