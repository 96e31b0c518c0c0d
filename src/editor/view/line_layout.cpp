/*
 * Measures a line in device pixels: its height and baseline, the edges of its columns, and where
 * it starts for its indent and alignment. SplitIntoPieces supplies the stretches of one format,
 * whose font metrics and item sizes are combined here. No result is kept, so each call measures
 * the line again, at the resolution then in force.
 */
#include "editor/view/line_layout.h"

#include <algorithm>
#include <numeric>

#include "editor/view/line_pieces.h"
#include "editor/view/resolution.h"
#include "shell/settings.h"
#include "store/lines/line_store.h"

namespace {

// Wider spacing makes a line at least as high as text of these sizes.
constexpr int kOneAndAHalfPoints = 16;
constexpr int kDoublePoints = 24;

struct LineBox {
    int height = 0, baseline = 0;
};

int SpacingHeight(LineSpacing spacing) {
    if (spacing == LineSpacing::kOneAndAHalf) return PointsToDeviceHeight(kOneAndAHalfPoints);
    return spacing == LineSpacing::kDouble ? PointsToDeviceHeight(kDoublePoints) : 0;
}

LineBox MeasureLineBox(const LineView& line) {
    int ascent = 0, descent = 0, tallestItem = 0;
    const auto makeRoomFor = [&](ParagraphFormat format) {
        // Superscript and subscript are measured at full size, so they do not make a line lower
        // than plain text would.
        format.script = kNoScript;
        const Font font = FontOf(format);
        ascent = std::max(ascent, font.Metrics().ascent + font.Metrics().externalLeading);
        descent = std::max(descent, font.Metrics().descent);
    };
    makeRoomFor(line.format);
    for (const LinePiece& piece : SplitIntoPieces(line)) {
        makeRoomFor(piece.format);
        if (piece.item) tallestItem = std::max(tallestItem, ItemSize(*piece.item).height);
    }
    const int height = std::max(
        {ascent + descent, tallestItem, SpacingHeight(line.format.spacing), PointsToDeviceHeight(line.format.size), 1});
    // Extra height goes above the text: with ascent 12, descent 4 and a picture 40 high, the
    // height is 40 and the baseline 36.
    return {height, height - descent};
}

// How much of the text behind the tab at `column` stands before the stop.
int WidthBeforeStop(const LineView& line, const std::vector<int>& widths, int column, TabType type) {
    // A decimal tab measures up to the separator or the next tab, other types up to the next tab.
    // The final 0 ends the string for find_first_of.
    const char ends[] = {'\t', type == TabType::kDecimal ? numberFormat.decimalSeparator : '\t', 0};
    const size_t end = std::min(line.text.find_first_of(ends, column + 1), line.text.size());
    const int width = std::accumulate(widths.begin() + column + 1, widths.begin() + end, 0);
    return type == TabType::kCenter ? width / 2 : width;
}

// `pen` is where the tab begins, from the left edge of the text area.
int TabWidth(const LineView& line, const std::vector<int>& widths, int column, int pen) {
    // The first stop that is not left of the pen is taken, so the stops have to be in ascending
    // order.
    for (const TabStop& stop : line.tabs) {
        if (UnitsToPixels(stop.position) < pen) continue;
        const int gap = static_cast<int>(UnitsToPixels(stop.position)) + 1 - pen;
        if (stop.type <= TabType::kLeft) return gap;
        // With the pen at 30 and a stop at pixel 100, gap is 71. A right tab before 40 pixels of
        // text is then 32 wide; text too wide for the gap makes it 0.
        return std::max(gap + 1 - WidthBeforeStop(line, widths, column, stop.type), 0);
    }
    // With no stop left, tabs step by half an inch: at 96 dots per inch and pen 100, interval is
    // 48 and the tab runs 44 pixels to 144, or one more if the line has stops.
    const int interval = std::max(wDpiX / 2, 1);
    return interval - pen % interval + (line.tabs.empty() ? 0 : 1);
}

}  // namespace

int GetLineHeight(const LineView& line) { return MeasureLineBox(line).height; }
int GetLineBaseline(const LineView& line) { return MeasureLineBox(line).baseline; }

std::vector<int> GetColumnEdges(const LineView& line, int origin) {
    std::vector<int> widths(line.text.size());
    std::vector<int> tabColumns;
    for (const LinePiece& piece : SplitIntoPieces(line)) {
        if (piece.item) {
            widths[piece.from] = ItemSize(*piece.item).width;
            if (piece.item->code == RunCode::kTab) tabColumns.push_back(piece.from);
            continue;
        }
        const Font font = FontOf(piece.format);
        const auto& table = font.Metrics().widths;
        for (int column = piece.from; column < piece.to; ++column) widths[column] = table[line.text[column]];
    }
    // Tabs come last and from left to right, since a tab's width depends on where it begins, hence
    // on earlier tabs, and on the text behind it.
    for (const int column : tabColumns)
        widths[column] =
            TabWidth(line, widths, column, std::accumulate(widths.begin(), widths.begin() + column, origin));

    std::vector<int> edges(widths.size() + 1);
    std::partial_sum(widths.begin(), widths.end(), edges.begin() + 1);
    return edges;
}

int GetColumnX(const LineView& line, int from, int to, int origin) {
    const std::vector<int> edges = GetColumnEdges(line, origin);
    return std::abs(edges[std::clamp(to, 0, line.Length())] - edges[std::clamp(from, 0, line.Length())]);
}

int GetIndentX(const LineView& line, bool continued) {
    return static_cast<int>(UnitsToPixels(continued ? line.format.leftIndent : line.format.firstIndent));
}

int GetAvailableWidth(const LineView& line, bool continued) {
    return static_cast<int>(UnitsToPixels(line.format.rightIndent)) - GetIndentX(line, continued);
}

int GetLineStartX(const LineView& line, bool continued) {
    const int indent = GetIndentX(line, continued);
    const Alignment alignment = line.format.alignment;
    if (alignment != Alignment::kCenter && alignment != Alignment::kRight) return indent;
    // Text wider than the room gives 0 and so starts at the indent. With 100 spare pixels, centred
    // text moves 50 and right-aligned text 100.
    const int spare = std::max(GetAvailableWidth(line, continued) - GetColumnEdges(line, indent).back(), 0);
    return indent + (alignment == Alignment::kCenter ? spare / 2 : spare);
}

bool IsContinuationLine(int index) { return index > 0 && (GetLineFlags(index - 1) & kSoftWrap); }
