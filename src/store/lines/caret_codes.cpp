/*
 * Replaces caret codes by their text, in two ways. ExpandEntryFormCodes changes the given line in
 * place and uses up spare blanks behind a code, while ExpandAreaLines works on copies, so that a
 * header or footer can be expanded again for another page. Both find codes with FindCode and swap
 * them through ReplaceColumns, which keeps the runs in step. Both resume behind the text they put
 * in, so a caret inside it is not taken for a code.
 */
#include "store/lines/caret_codes.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/charset.h"
#include "base/text.h"
#include "platform/system.h"
#include "platform/window.h"
#include "search/engine/today.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/line_store.h"

namespace {

constexpr char kCaret = '^';
constexpr int kCodeLength = 2;
constexpr int kNoon = 12;

// A refused lock leaves the counter as it is.
uint32_t NextDocumentNumber() {
    ChangeFileHeader([](FileHeader& file) { ++file.documentCounter; });
    return doc.header.documentCounter;
}

// The column of the next code from `from` on, or -1.
int FindCode(const WorkingLine& line, int from) {
    const size_t at = line.text.find(kCaret, from);
    return at != std::string::npos && at + 1 < line.text.size() ? static_cast<int>(at) : -1;
}

void ReplaceColumns(WorkingLine& line, int column, int count, std::string_view text) {
    const int length = static_cast<int>(text.size());
    // Only the difference in length moves runs. When 10 characters replace a code of 2, runs from
    // the code's end on shift by 8, and the new text takes on the code's attributes.
    if (length < count) DeleteCharRuns(line, column + length, count - length);
    else ShiftRunsAfterCaret(line, column + count, length - count);
    line.text.replace(column, count, text);
}

bool Fits(const WorkingLine& line, int replaced, std::string_view text) {
    return line.Length() - replaced + std::ssize(text) <= kMaxLineLength;
}

// The blanks from the column on that can be given up: two or more, with one format.
int SpareBlanks(const WorkingLine& line, int column) {
    int end = static_cast<int>(std::min(line.text.find_first_not_of(' ', column), line.text.size()));
    for (const AttributeRun& run : line.runs)
        if (run.column > column) end = std::min<int>(end, run.column);
    // A single blank is not given up, so it still separates the code from what follows.
    return end - column > 1 ? end - column : 0;
}

}  // namespace

std::string FormatCurrentTime() {
    const DateTime now = LocalTime();
    const uint8_t forms = doc.header.stampForms;
    if (!(forms & (header::kTwelveHourWithSeconds | header::kTwelveHour)))
        return fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
    const std::string seconds = forms & header::kTwelveHourWithSeconds ? fmt::format(":{:02}", now.second) : "";
    // Adding 11 before the remainder and 1 after it turns hours 0 and 12 into 12, and 13 into 1.
    return fmt::format("{:02}:{:02}{} {}", (now.hour + kNoon - 1) % kNoon + 1, now.minute, seconds,
                       now.hour < kNoon ? "AM" : "PM");
}

std::string ExpandCaretCodes(char code) {
    switch (ToUpper(code)) {
        case 'N': return fmt::format("{} ", NextDocumentNumber());
        case 'T': return FormatCurrentTime() + ' ';
        case 'D': return FormatTodayDate(doc.header.dateCode);
        case 'W': return FormatTodayDate(doc.header.stampForms & header::kShortWeekday ? 'D' : 'C');
        default: return {};
    }
}

bool ExpandEntryFormCodes(WorkingLine& line) {
    bool marked = false;
    for (int at = FindCode(line, 0); at >= 0; at = FindCode(line, at)) {
        const char code = line.text[at + 1];
        std::string text = ExpandCaretCodes(code);
        if (text.empty()) {
            marked = marked || code == kCaret;
            // Skips both characters, so that the second caret of "^^" does not form a code with
            // the letter behind it.
            at += kCodeLength;
            continue;
        }
        // For "^N" before 5 blanks, the text "42 " is padded to 7 characters and what follows
        // stays put. A text longer than code and blanks together replaces the code alone and
        // pushes the rest to the right.
        int replaced = kCodeLength + SpareBlanks(line, at + kCodeLength);
        if (std::ssize(text) <= replaced) text.resize(replaced, ' ');
        else replaced = kCodeLength;

        if (Fits(line, replaced, text)) {
            ReplaceColumns(line, at, replaced, text);
            at += static_cast<int>(text.size());
        } else {
            // Drops the caret and leaves the letter. The search can resume at the same column,
            // since the caret found there is gone.
            ReplaceColumns(line, at, 1, "");
        }
    }
    return marked;
}

std::optional<Alignment> AlignmentCode(char code) {
    switch (ToUpper(code)) {
        case 'L': return Alignment::kLeft;
        case 'C': return Alignment::kCenter;
        case 'R': return Alignment::kRight;
        default: return {};
    }
}

std::optional<std::string> PageCodeText(char code, PageNumbers numbers) {
    // An empty text makes the code vanish from the line, whereas no value leaves it standing.
    if (AlignmentCode(code)) return "";
    switch (ToUpper(code)) {
        case 'D':
        case 'W': return ExpandCaretCodes(code);
        case 'T': return FormatCurrentTime();
        case 'N': return std::to_string(numbers.nPageCount);
        case 'P': return std::to_string(numbers.nCurPage);
        case 'F': {
            const std::string title = GetCaption(hwndCurDoc);
            // Without a "/", rfind returns npos and npos + 1 is 0, so the whole title is taken.
            return FromUtf8(ShownToUtf8(code == 'F' ? title : title.substr(title.rfind('/') + 1)));
        }
        default: return {};
    }
}

std::vector<WorkingLine> ExpandAreaLines(const LineTable& area, PageNumbers numbers) {
    std::vector<WorkingLine> lines;
    // Declared outside the loop because an alignment carries over to the following lines until
    // another code changes it. Within a line the last code decides.
    auto alignment = static_cast<Alignment>(defaultCharFormat.alignment);
    for (int index = 0; area.Has(index); ++index) {
        WorkingLine line = area.View(index).Copy();
        for (int at = FindCode(line, 0); at >= 0; at = FindCode(line, at)) {
            const char code = line.text[at + 1];
            alignment = AlignmentCode(code).value_or(alignment);
            const std::optional<std::string> text = PageCodeText(code, numbers);
            if (text && Fits(line, kCodeLength, *text)) {
                ReplaceColumns(line, at, kCodeLength, *text);
                at += static_cast<int>(text->size());
            } else {
                // One step, not two: in "^^P" the first caret stays, and "^P" still becomes the
                // page number.
                ++at;
            }
        }
        line.format.alignment = alignment;
        NormalizeRuns(line);
        lines.push_back(std::move(line));
    }
    return lines;
}

void ExpandHeaderFooterCodes() {
    for (const WorkingLine& line : ExpandAreaLines(*doc.headerLines, {}))
        if (AppendLine(line)) ++doc.wLastLine;
}
