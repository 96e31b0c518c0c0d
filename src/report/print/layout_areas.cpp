/*
 * Finds, reads and replaces the header or footer lines within the report layout held in doc.
 * FindArea gives a half-open range that includes the marker line. GetLayoutArea takes the marker
 * off again, and SetLayoutArea puts the new lines behind the old range before it deletes that
 * range.
 */
#include "report/print/layout_areas.h"

#include "base/text.h"
#include "editor/input/line_edits.h"
#include "editor/view/selection.h"
#include "report/print/header_text.h"
#include "store/lines/line_store.h"

namespace {

std::string_view MarkerOf(PageArea area) { return area == PageArea::kHeader ? "^Body" : "^End"; }

struct LineRange {
    int first = 0, end = 0;
};

// The area with its marker; else the empty place where it would go.
LineRange FindArea(PageArea area) {
    // With "^Body" at index 2 the header is {0, 3}; with "^End" at 8 of 10 lines the footer is {8,
    // 10}.
    const int count = doc.wLastLine + 1;
    for (int index = 0; index < count; ++index) {
        if (EqualsIgnoringCase(ViewLine(index).text, MarkerOf(area)))
            return area == PageArea::kHeader ? LineRange{0, index + 1} : LineRange{index, count};
    }
    return area == PageArea::kHeader ? LineRange{0, 0} : LineRange{count, count};
}

std::vector<std::string_view> LinesWithMarker(PageArea area, std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view line : SplitHeaderLines(text)) {
        // A line that is too long is split into full pieces and a rest, which is never empty.
        for (; line.size() > kMaxLineLength; line.remove_prefix(kMaxLineLength))
            lines.push_back(line.substr(0, kMaxLineLength));
        lines.push_back(line);
    }
    if (!lines.empty()) lines.insert(area == PageArea::kHeader ? lines.end() : lines.begin(), MarkerOf(area));
    return lines;
}

// The caret stays with its text. From a line that is replaced it goes to the line behind the new ones.
TextPosition CaretAfterReplacing(const LineRange& old, int added) {
    TextPosition caret = CaretPosition();
    if (caret.line >= old.end) caret.line += added - (old.end - old.first);
    else if (caret.line >= old.first) caret = {old.first + added, 0};
    return caret;
}

}  // namespace

std::string GetLayoutArea(PageArea area) {
    LineRange range = FindArea(area);
    // Without a marker the range becomes {0, -1} or {count + 1, count}, so the loop does not run.
    if (area == PageArea::kHeader) --range.end;
    else ++range.first;
    std::string text;
    for (int index = range.first; index < range.end; ++index)
        text.append(index > range.first ? "\r\n" : "").append(ViewLine(index).text);
    return text;
}

bool SetLayoutArea(PageArea area, std::string_view text) {
    // An empty text must go on, because GetLayoutArea is also empty for a marker without lines,
    // and that marker has to be removed.
    if (!text.empty() && text == GetLayoutArea(area)) return true;  // the lines keep their formatting

    const LineRange old = FindArea(area);
    const std::vector<std::string_view> lines = LinesWithMarker(area, text);
    // Tested before the first change. The old lines count as well, since they are still there
    // while the new ones are added.
    if (doc.wLastLine + std::ssize(lines) >= kMaxLines) return false;
    const TextPosition caret = CaretAfterReplacing(old, static_cast<int>(lines.size()));

    int next = old.end;
    for (const std::string_view line : lines) AddLine(next++, {.text = std::string(line), .format = NewLineFormat()});
    // Deleting from the last line backward keeps the lower indexes valid.
    for (int index = old.end - 1; index >= old.first; --index)
        if (DeleteLine(index)) --doc.wLastLine;
    // A document keeps at least one line, even when the area was its whole text.
    if (doc.wLastLine < 0) {
        doc.wLastLine = 0;
        AppendLine();
    }
    MoveCaretTo(ClampToDocument(caret));
    doc.wTopLine = std::min(doc.wTopLine, doc.wLastLine);
    return true;
}
