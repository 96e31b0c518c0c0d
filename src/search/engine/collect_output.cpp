/*
 * Steps through the matching documents of a started run and gathers their output in one list. For
 * each match it first makes the break that the request left in the shared requestOutput, then
 * moves the output lines over and adds the file's separator. Long lists leave through the callback
 * on the way, and its false ends the run with an empty result.
 */
#include "search/engine/collect_output.h"

#include <algorithm>
#include <utility>

#include "editor/view/resolution.h"
#include "search/engine/output.h"
#include "search/engine/scan.h"
#include "store/lines/document_state.h"

using search::RequestOutput;
using search::requestOutput;

namespace {

constexpr size_t kLinesPerPart = 10'000;

// A negative count must not reach insert, which would take it as a huge size.
void AppendEmptyLines(std::vector<WorkingLine>& lines, int count) {
    if (count > 0) lines.insert(lines.end(), count, ToWorkingLine(NewOutputLine()));
}

// The break is a flag on the line in front of it, so with no line gathered none is made.
void BreakPage(std::vector<WorkingLine>& lines) {
    if (!lines.empty()) lines.back().format.flags |= kHardPageBreak;
}

// As many of the character as reach from indent to indent.
WorkingLine SeparatorLine(char character) {
    const int room = (bParaRight - bParaLeft) * kScreenDpi / kUnitsPerInch;
    const int width = std::max(SelectReportFont(cfDefault).Metrics().widths[character], 1);
    // Rounds up, so that the line reaches the right indent: a room of 600 at width 7 takes 86
    // characters.
    const int count = (room + width - 1) / width;
    WorkingLine line = ToWorkingLine(NewOutputLine());
    line.text.assign(count > kMaxLineLength ? kMaxLineLength - 1 : std::max(count, 0), character);
    return line;
}

void AppendSeparator(std::vector<WorkingLine>& lines) {
    const FileHeader& file = doc.header;
    const bool byCharacter = file.bSkipLines == header::kSeparateByCharacter;
    // A mail merge breaks the page whatever separator the file has.
    if (doc.fMailMerge || (byCharacter && file.bLineChar == header::kPageBreakSeparator)) BreakPage(lines);
    else if (!byCharacter) AppendEmptyLines(lines, file.bSkipLines);
    else if (file.bLineChar >= ' ') lines.push_back(SeparatorLine(file.bLineChar));
}

void MarkDocumentBreak(std::vector<WorkingLine>& lines) {
    // Taking the break resets it, so one request for a break works once.
    switch (std::exchange(requestOutput.groupBreak, RequestOutput::GroupBreak::kNone)) {
        case RequestOutput::GroupBreak::kNone: break;
        case RequestOutput::GroupBreak::kEmptyLine: AppendEmptyLines(lines, 1); break;
        case RequestOutput::GroupBreak::kPageBreak: BreakPage(lines); break;
    }
}

}  // namespace

std::vector<WorkingLine> CollectOutput(std::vector<WorkingLine> lines,
                                       const std::function<bool(std::vector<WorkingLine>)>& takePart) {
    while (NextMatchingDocument() != ScanAnswer::kEnd) {
        MarkDocumentBreak(lines);
        // Comes after the break, which may have to mark the last line gathered so far.
        if (lines.size() > kLinesPerPart && !takePart(std::exchange(lines, {}))) return {};
        std::ranges::move(requestOutput.Lines(), std::back_inserter(lines));
        AppendSeparator(lines);
        // One document's output can hold several parts' worth; what is left over stays in front of
        // the next document's.
        while (lines.size() > kMaxLines) {
            std::vector<WorkingLine> rest(lines.begin() + kMaxLines, lines.end());
            lines.resize(kMaxLines);
            if (!takePart(std::exchange(lines, std::move(rest)))) return {};
        }
    }
    return lines;
}
