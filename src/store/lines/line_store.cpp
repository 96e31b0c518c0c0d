/*
 * Adds, deletes and flags the lines in doc.lines and builds the format a new line starts with.
 * EmptyLine begins with ResetAttributeState, which mixes the format for new text, the default
 * character format and the indents in the file header, and overrides parts of it for reports.
 * Deleting also releases what hangs on the lines, item by item in DeleteLine and by whole tables
 * in FreeAllLines.
 */
#include "store/lines/line_store.h"

#include "report/output/report_run.h"
#include "report/print/pagination.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/lines/attribute_runs.h"

namespace {

constexpr uint8_t kReportPointSize = 10;

LineView EmptyLine(bool forReport) {
    LineView line;
    line.format = ResetAttributeState();
    line.format.alignment = static_cast<Alignment>(defaultCharFormat.alignment);
    if (forReport) {
        line.format.font = static_cast<uint8_t>(wCourierFont);
        line.format.size = kReportPointSize;
        line.format.leftIndent = bParaLeft;
        line.format.rightIndent = bParaRight;
    }
    return line;
}

// An appended line takes the report format also while a report runs; InsertLine does so just in
// report design.
LineView AppendedLine() { return EmptyLine(doc.fReportDesign || fReportRunning); }

}  // namespace

ParagraphFormat ResetAttributeState() {
    return {.font = doc.newTextFormat.font,
            .size = doc.newTextFormat.size,
            .color = defaultCharFormat.color,
            .background = defaultCharFormat.backgroundColor,
            .bold = doc.newTextFormat.bold,
            .italic = doc.newTextFormat.italic,
            .underline = defaultCharFormat.underline,
            .strikeout = defaultCharFormat.strikeout,
            .spacing = static_cast<LineSpacing>(defaultCharFormat.lineSpacing),
            .leftIndent = doc.header.lineLeftMargin,
            .firstIndent = doc.header.lineFirstMargin,
            .rightIndent = doc.header.lineRightMargin};
}

ParagraphFormat NewLineFormat() { return AppendedLine().format; }

bool AppendLine() { return AppendLine(AppendedLine()); }

bool AppendLine(const LineView& line) { return doc.lines->Fill(doc.wLastLine, line); }

bool InsertLine(int index) { return index <= doc.wLastLine && doc.lines->Insert(index, EmptyLine(doc.fReportDesign)); }

bool DeleteLine(int index) {
    // Items must go first, since Erase frees the runs that name them.
    for (const AttributeRun& run : ViewLine(index).runs) FreeItem(run);
    return doc.lines->Erase(index);
}

void FreeAllLines() {
    SetRepagination(Repagination::kCancel);
    doc.lines->Clear();
    doc.pictures->Clear();
    doc.objects->Clear();
    doc.links->Clear();
}

void SetLineFlag(int index, LineFlag flag, bool set) {
    // Leaving early avoids a lock, which would mark the line changed and store it again.
    if (bool(GetLineFlags(index) & flag) == set) return;
    // The test above has shown that the flag differs, so flipping it gives the wanted value.
    if (LockedLine line = LockLine(index)) line->format.flags ^= flag;
}

void FreeAreaLines(LineTable& area) {
    SetRepagination(Repagination::kCancel);
    area.Clear();
}
