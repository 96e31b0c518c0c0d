/*
 * Writes the opening of an RTF document, with its font and colour tables, and wraps copied ranges
 * and objects in it. A font's number in RTF is its position in the RtfFontMap, so the header and
 * the text after it must be written from the same map. The header leaves its outermost group open,
 * and whoever calls WriteRtfHeader adds the closing brace after the content.
 */
#include "transfer/rtf/export_rtf.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "shell/colors.h"
#include "shell/font_table.h"
#include "shell/settings.h"
#include "store/file/header_update.h"
#include "store/lines/file_fonts.h"
#include "store/lines/line_store.h"
#include "transfer/rtf/control_words.h"
#include "transfer/rtf/group_writer.h"

namespace {

constexpr int kPaperWidth = 12240, kPaperHeight = 15840;  // US letter, in twips
constexpr int kColorsPerLine = 4;

// Adds at the end and only once, so numbers already given to fonts stay valid.
void AddFont(RtfFontMap& fonts, int font) {
    if (std::ranges::find(fonts, font) == fonts.end()) fonts.push_back(font);
}

std::string WriteRtfFontTable(const RtfFontMap& fonts) {
    std::string table = "{\\fonttbl";
    for (size_t number = 0; number < fonts.size(); ++number) {
        const FontTableEntry& font = GetFontEntry(fonts[number]);
        table +=
            fmt::format("\r\n{{\\f{}\\{} {};}}", number, rtf::WriteRtfFontFamily(font.family), rtf::Escape(font.name));
    }
    return table + "}\r\n";
}

// The whole palette behind the empty entry, so that a colour's number is the same on both sides.
std::string WriteRtfColorTable() {
    std::string table = "{\\colortbl;";
    for (int index = 0; index < kColorCount; ++index) {
        const Color color = rgColorTable[index].color;
        table += fmt::format("\\red{}\\green{}\\blue{};", color.red, color.green, color.blue);
        // Index 0 does not break the line, so the first line holds five colours (0 to 4) and later
        // ones four.
        if (index > 0 && index % kColorsPerLine == 0) table += "\r\n";
    }
    return table + "}\r\n";
}

}  // namespace

// Goes by whole lines: a font in the first or last line is listed even if it lies outside the
// span's columns.
RtfFontMap MarkRangeFonts(const TextSpan& range) {
    RtfFontMap fonts;
    for (int index = range.first.line; index <= range.last.line; ++index) {
        const LineView line = ViewLine(index);
        AddFont(fonts, line.format.font);
        for (const AttributeRun& run : line.runs)
            if (run.code == RunCode::kFont) AddFont(fonts, run.value);
    }
    return fonts;
}

RtfFontMap BuildRtfFontTable() {
    // Other stations may have added fonts to a shared file, so its table is reloaded before
    // fileFonts is read.
    if (doc.fSharedOpen) {
        RefreshHeaderTail();
        LoadFileFontTable();
    }
    // Placed first to become font 0, the one that \deff0 in the header names.
    RtfFontMap fonts{doc.newTextFormat.font};
    for (const FileFontEntry& entry : doc.fileFonts) AddFont(fonts, entry.installed);
    for (const int font : MarkRangeFonts({{}, DocumentEnd()})) AddFont(fonts, font);
    return fonts;
}

std::string WriteRtfHeader(const RtfFontMap& fonts, RtfPurpose purpose) {
    std::string header = "{\\rtf1\\ansi \\deff0" + WriteRtfFontTable(fonts) + WriteRtfColorTable();
    if (purpose == RtfPurpose::kExport) {
        header += fmt::format("\\paperw{}\\paperh{} \\margl{}\\margr{} ", kPaperWidth, kPaperHeight,
                              defaultCharFormat.leftMargin * rtf::kTwipsPerUnit,
                              std::max(kPaperWidth - defaultCharFormat.rightMargin * rtf::kTwipsPerUnit, 0));
    }
    return header;
}

std::string WriteRtfText(std::string_view text) {
    std::string written;
    // Pairs are reduced to one "\r" first, or the "\n" would stay at the start of the next line.
    const std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\r"), '\r');
    // The first line is known by its address, so the loop must go by reference. "a\r\nb" becomes
    // "a\par b".
    for (const std::string& line : lines) written += (&line == &lines.front() ? "" : "\\par ") + rtf::Escape(line);
    return written;
}

std::string CopyRangeAsRtf(const TextSpan& range) {
    const RtfFontMap fonts = MarkRangeFonts(range);
    return WriteRtfHeader(fonts, RtfPurpose::kCopy) + WriteRtfRange(fonts, range, RtfPurpose::kCopy) + '}';
}

std::string CopyObjectAsRtf(const OleObjectRecord& object) {
    // The single font of the map becomes font 0.
    return WriteRtfHeader({doc.newTextFormat.font}, RtfPurpose::kCopy) + rtf::WriteRtfObject(object) + '}';
}
