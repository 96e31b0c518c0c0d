/*
 * Reads, builds and lays out the coded text of page headers and footers. ParseHeaderFormat and
 * LayOutLine both pass codes to ApplyFormatCode, which changes a HeaderFormat and returns how many
 * characters it used. LayOutHeaderText carries one HeaderFormat through the lines in order, which
 * is how a code reaches later lines. A line takes the format that stands at its end, so a code
 * acts on the text before it as well.
 */
#include "report/print/header_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "editor/format/line_changes.h"
#include "shell/colors.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/line_store.h"

namespace {

constexpr char kCodeMark = '^';
constexpr std::string_view kPrefixBracket = "^@";
constexpr std::string_view kLineEnds = "\r\n";
constexpr int kLeastOneDigitSize = 8;
constexpr size_t kLeastColumnGap = 3;

constexpr std::pair<char, uint8_t ParagraphFormat::*> kStyleCodes[] = {{'B', &ParagraphFormat::bold},
                                                                       {'I', &ParagraphFormat::italic},
                                                                       {'U', &ParagraphFormat::underline},
                                                                       {'K', &ParagraphFormat::strikeout}};

// These take a code from its letter on, and return its length: 0 when it is malformed or none of theirs.

size_t ApplyNumberCode(uint8_t& value, std::string_view code, int leastOneDigit, int most) {
    std::string_view digits(code.begin() + 1, std::find_if_not(code.begin() + 1, code.end(), IsDigit));
    digits = digits.substr(0, fmt::formatted_size("{}", most));
    if (digits.size() > 2 && LeadingInt(digits) > most) digits.remove_suffix(1);
    if (digits.empty() || (digits.size() == 1 && LeadingInt(digits) < leastOneDigit)) return 0;
    value = static_cast<uint8_t>(LeadingInt(digits));
    return 1 + digits.size();
}

size_t ApplyFaceCode(uint8_t& font, std::string_view code) {
    constexpr size_t kFaceStart = 2;
    const size_t end = code.find('"', kFaceStart);
    // The order counts: a quote found at index 2 or later proves that code[1] exists. For A"Arial"
    // the closing quote is at 7 and the length is 8. A face that is not installed keeps the font,
    // but its code is still used up.
    if (end == code.npos || code[1] != '"') return 0;
    font = static_cast<uint8_t>(FindInstalledFont(code.substr(kFaceStart, end - kFaceStart)).value_or(font));
    return end + 1;
}

size_t ApplyFormatCode(HeaderFormat& format, std::string_view code) {
    if (code.empty()) return 0;
    const char letter = ToUpper(code.front());
    for (const auto& [styleLetter, field] : kStyleCodes) {
        if (letter != styleLetter) continue;
        format.text.*field = true;
        return 1;
    }
    if (const std::optional<Alignment> alignment = AlignmentCode(letter)) {
        format.text.alignment = *alignment;
        return 1;
    }
    switch (letter) {
        case 'A': return ApplyFaceCode(format.text.font, code);
        case 'S': return ApplyNumberCode(format.text.size, code, kLeastOneDigitSize, kMaxPointSize);
        case 'O': return ApplyNumberCode(format.text.color, code, 0, kColorCount);
        case 'M': format.tabColumns = true; return 1;
        // These two are used up without changing the format. The "." can part a number from digits
        // that follow: "^O1^.5" sets colour 1 and prints "5".
        case '@':
        case '.': return 1;
        default: return 0;
    }
}

// The length of the blanks that the text begins with, if they lead to a column; else 0.
size_t ColumnGap(std::string_view text) {
    // Blanks that run to the end of the text lead to no column and give 0.
    const size_t length = std::ranges::find_if(text, [](char c) { return c > ' '; }) - text.begin();
    return length >= kLeastColumnGap && length < text.size() ? length : 0;
}

// The source has twelve columns to the inch. False when the line can take no more stops.
bool AppendColumnTab(WorkingLine& line, size_t sourceColumn) {
    // Turns twelfths of an inch into sixteenths, rounded to the nearest: column 30 gives 121 / 3 =
    // 40, column 10 gives 41 / 3 = 13.
    const size_t position = (sourceColumn * 4 + 1) / 3;
    if (position > kMaxPosition || line.tabs.size() == kMaxTabStops || line.Length() >= kMaxLineLength) return false;
    line.tabs.push_back({static_cast<uint8_t>(position), TabType::kLeft});
    line.text += '\t';
    AddItemRuns(line, line.Length() - 1, RunCode::kTab, kTabItemValue);
    return true;
}

WorkingLine LayOutLine(std::string_view source, HeaderFormat& format, PageNumbers numbers) {
    WorkingLine line;
    // The place behind the last format code, from which columns count, so that the codes take up
    // no width. In "^MName   Total" the origin is 2 and "Total" starts at 9, which makes column 7
    // and tab position 9.
    size_t columnOrigin = 0;
    for (size_t at = 0; at < source.size();) {
        if (source[at] == '\t') {
            ++at;
        } else if (source[at] == kCodeMark) {
            const std::string_view code = source.substr(++at);
            // Format codes are tried before text codes. When neither knows the letter, just the
            // mark is dropped, as at has already passed it, and the letter prints as text.
            if (const size_t length = ApplyFormatCode(format, code)) {
                columnOrigin = at += length;
            } else if (const auto text = code.empty() ? std::nullopt : PageCodeText(code.front(), numbers)) {
                line.text += *text;
                ++at;
            }
        } else if (const size_t gap = format.tabColumns ? ColumnGap(source.substr(at)) : 0;
                   gap > 0 && AppendColumnTab(line, at + gap - columnOrigin)) {
            at += gap;
        } else {
            line.text += source[at++];
        }
    }
    // No tab run is cut off here, because AppendColumnTab refuses a line that is already full.
    line.text.resize(std::min(line.Length(), kMaxLineLength));
    line.format = format.text;
    return line;
}

}  // namespace

void ParseHeaderFormat(HeaderFormat& format, std::string_view text) {
    for (size_t at = text.find(kCodeMark); at != text.npos; at = text.find(kCodeMark, at)) {
        // Stepping over the mark first keeps the loop moving when the code is unknown and its
        // length is 0.
        ++at;
        at += ApplyFormatCode(format, text.substr(at));
    }
}

std::string BuildHeaderFormat(const HeaderFormat& format) {
    std::string styles;
    for (const auto& [letter, field] : kStyleCodes)
        if (format.text.*field) styles += {kCodeMark, letter};
    if (format.tabColumns) styles += "^M";
    const int size = format.text.size;
    // A size below 8 is padded to two digits, since ApplyNumberCode rejects it as one digit: 7 is
    // written "^S07", 8 is "^S8".
    return fmt::format("{0}{1}^S{2:0{3}}^A\"{4}\"^O{5}{0}", kPrefixBracket, styles, size,
                       size < kLeastOneDigitSize ? 2 : 1, GetFontEntry(format.text.font).name, format.text.color);
}

std::string_view WithoutFormatPrefix(std::string_view text) {
    if (!text.starts_with(kPrefixBracket)) return text;
    const size_t end = text.find(kPrefixBracket, kPrefixBracket.size());
    // A prefix that is never closed counts as text and stays.
    return end == text.npos ? text : text.substr(end + kPrefixBracket.size());
}

std::vector<std::string_view> SplitHeaderLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of(kLineEnds)));
        text.remove_prefix(lines.back().size());
        // Removes one line end of at most two characters, so "a\r\n\r\nb" gives "a", "" and "b".
        // The text's size is in the minimum for a text that ends here, where the search returns
        // npos.
        text.remove_prefix(std::min({text.find_first_not_of(kLineEnds), text.size(), kLineEnds.size()}));
    }
    return lines;
}

std::vector<WorkingLine> LayOutHeaderText(std::string_view text, PageNumbers numbers) {
    HeaderFormat format{ResetAttributeState()};
    format.text.alignment = static_cast<Alignment>(defaultCharFormat.alignment);
    format.text.firstIndent = format.text.leftIndent = defaultCharFormat.leftMargin;
    format.text.rightIndent = defaultCharFormat.rightMargin;

    std::vector<WorkingLine> lines;
    for (const std::string_view source : SplitHeaderLines(text)) lines.push_back(LayOutLine(source, format, numbers));
    return lines;
}
