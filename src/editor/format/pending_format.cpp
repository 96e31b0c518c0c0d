/*
 * Gives character attributes to spans of text and keeps those chosen without a selection until
 * something is typed. A line stores a base format plus runs, each of which switches one attribute
 * to a value from its column on. ApplyAttribute cuts a span into lines and lets SetAttribute
 * rewrite the runs of each. GetFormatAtCaret reads the same data back, with the pending values on
 * top.
 */
#include "editor/format/pending_format.h"

#include <map>
#include <utility>

#include "editor/format/character_format.h"
#include "editor/input/line_edits.h"
#include "platform/dialog.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/file_fonts.h"
#include "store/lines/line_store.h"

namespace {

// Keyed by code, so choosing an attribute a second time replaces the first choice.
std::map<RunCode, uint8_t> pendingFormat;

void SetAttribute(WorkingLine& line, int from, int to, RunCode code, uint8_t value) {
    // Must be read before the runs are erased, since they decide it. Setting an attribute from 0
    // to 1 over columns 3 to 7 leaves runs for 1 at 3 and for 0 at 7; from column 0, the base
    // format takes the 1 instead of a run.
    const uint8_t behind = FormatAt(line, to).*AttributeField(code);
    std::erase_if(line.runs,
                  [&](const AttributeRun& run) { return run.code == code && run.column >= from && run.column <= to; });
    if (from == 0) line.format.*AttributeField(code) = value;
    else line.runs.push_back({static_cast<uint8_t>(from), code, value});
    line.runs.push_back({static_cast<uint8_t>(to), code, behind});
    NormalizeRuns(line);
}

// In a shared file, enters the font in the file's font table at once.
void AddFontToSharedTable(int font) {
    if (doc.bAccessMode == AccessMode::kShared) AddFileFont(font);
}

}  // namespace

void SetPendingAttribute(RunCode code, int value) { pendingFormat[code] = static_cast<uint8_t>(value); }
void ClearPendingFormat() { pendingFormat.clear(); }

void ApplyPendingFormat(const TextSpan& typed) {
    // The exchange empties the map before the first attribute is applied, and the values are gone
    // even if the span is empty.
    for (const auto& [code, value] : std::exchange(pendingFormat, {})) ApplyAttribute(typed, code, value);
}

ParagraphFormat GetFormatAtCaret() {
    const TextSpan span = GetOrderedSelection();
    // The character on the caret's selected side, else the one before the caret.
    const bool atStart = !span.IsEmpty() && CaretPosition() == span.first;
    ParagraphFormat format =
        FormatAt(ViewLine(doc.wCaretLine), atStart ? doc.nCaretCol : std::max(doc.nCaretCol - 1, 0));
    for (const auto& [code, value] : pendingFormat) format.*AttributeField(code) = value;
    return format;
}

void ApplyAttribute(const TextSpan& span, RunCode code, int value) {
    if (span.IsEmpty()) return;
    if (code == RunCode::kFont) AddFontToSharedTable(value);
    for (int index = span.first.line; index <= span.last.line; ++index) {
        // Works on a copy, so that a line whose runs would exceed the limits keeps its old format.
        // That line beeps and the loop goes on with the next.
        WorkingLine line = ViewLine(index).Copy();
        const int from = index == span.first.line ? span.first.column : 0;
        const int to = index == span.last.line ? span.last.column : line.Length();
        // An empty line is formatted when the span goes on behind it.
        if (from == to && (index == span.last.line || from > 0)) continue;
        SetAttribute(line, from, to, code, static_cast<uint8_t>(value));
        if (IsWithinLimits(line)) ReplaceLine(index, line);
        else MessageBeep();
    }
}

void ApplyAttribute(RunCode code, int value) { ApplyAttribute(GetOrderedSelection(), code, value); }
