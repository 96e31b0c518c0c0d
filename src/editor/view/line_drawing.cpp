/*
 * Draws one line of text with its pictures and objects at a point that the caller chooses.
 * DrawLineRuns splits the line into pieces of one format, cuts them at the borders of the colour
 * overrides, and then makes two passes over them, first for backgrounds and then for contents. The
 * cutting must come before colours are looked up, as a piece gets one colour pair. Drawing also
 * has a lasting effect: it writes the place of pictures and objects into the document's records,
 * where the selection code finds it.
 */
#include <algorithm>

#include "editor/view/line_layout.h"
#include "editor/view/line_pieces.h"
#include "platform/objects.h"
#include "shell/colors.h"
#include "store/lines/document_state.h"

namespace {

constexpr Color kLinkColor{0, 128, 0};

// Cuts the pieces so that none lies across `column`.
void CutPiecesAt(std::vector<LinePiece>& pieces, int column) {
    // Both comparisons are strict, so a column on the border of two pieces cuts nothing and no
    // empty piece arises.
    const auto across =
        std::ranges::find_if(pieces, [&](const LinePiece& piece) { return piece.from < column && column < piece.to; });
    if (across == pieces.end()) return;
    LinePiece front = *across;
    // A cut of piece 2 to 8 at 5 makes front 2 to 5 and leaves 5 to 8 in place. Front goes in
    // before it, which keeps the pieces in order.
    front.to = across->from = column;
    pieces.insert(across, front);
}

ColorOverride ColorsOf(const LinePiece& piece, std::span<const ColorOverride> overrides) {
    // The first override that covers the whole piece wins, even over the colour of a link.
    for (const ColorOverride& colors : overrides)
        if (colors.from <= piece.from && piece.to <= colors.to) return colors;
    const ParagraphFormat& format = piece.format;
    return {piece.from, piece.to, format.link ? kLinkColor : ColorFromNumber(format.color),
            ColorFromNumber(format.background, kWhite)};
}

// Superscript hangs from the top of the line, and subscript stands on its bottom.
int BaselineOf(const LinePiece& piece, const Font& font, const Rect& box, int baseline) {
    if (piece.format.script == kNoScript) return box.top + baseline;
    const FontMetrics& metrics = font.Metrics();
    return piece.format.script == kSuperscript ? box.top + metrics.ascent : box.bottom - metrics.descent;
}

// A picture hangs from the top of the line; an object stands on its bottom. Both note where they were drawn.
void DrawLineItem(Surface& surface, const AttributeRun& item, const Rect& box, Color background) {
    const int height = ItemSize(item).height;
    if (item.code == RunCode::kPicture) {
        PictureEntry* picture = doc.pictures->Find(item.value);
        if (!picture) return;
        picture->drawn = {box.left, box.top, box.right, box.top + height};
        surface.DrawBitmap(picture->drawn, picture->bitmap, background != kWhite && !doc.fPictureSelected);
    } else if (item.code == RunCode::kObject) {
        OleObjectRecord* object = doc.objects->Find(item.value);
        if (!object) return;
        object->position = {box.left, box.bottom - height, box.right, box.bottom};
        DrawObject(surface, object->data, object->position);
    }
}

}  // namespace

void DrawLineRuns(Surface& surface, Point topLeft, const LineView& line, int origin,
                  std::span<const ColorOverride> overrides) {
    std::vector<LinePiece> pieces = SplitIntoPieces(line);
    for (const ColorOverride& colors : overrides) {
        CutPiecesAt(pieces, colors.from);
        CutPiecesAt(pieces, colors.to);
    }
    const std::vector<int> edges = GetColumnEdges(line, origin);
    const int height = GetLineHeight(line);
    const int baseline = GetLineBaseline(line);
    const auto boxOf = [&](const LinePiece& piece) {
        // Edges count from the first column: with edges 0, 8, 16 and a topLeft.x of 30, the piece
        // from 1 to 2 spans x 38 to 46.
        return Rect{edges[piece.from], 0, edges[piece.to], height}.Offset(topLeft.x, topLeft.y);
    };

    // The backgrounds come first, so that none cuts off a glyph that leans into it.
    for (const LinePiece& piece : pieces) {
        const Color background = ColorsOf(piece, overrides).background;
        if (background != kWhite) surface.FillRect(boxOf(piece), background);
    }
    for (const LinePiece& piece : pieces) {
        const Rect box = boxOf(piece);
        const ColorOverride colors = ColorsOf(piece, overrides);
        if (piece.item) {
            DrawLineItem(surface, *piece.item, box, colors.background);
        } else {
            const Font font = FontOf(piece.format);
            surface.DrawText({box.left, BaselineOf(piece, font, box, baseline)},
                             line.text.substr(piece.from, piece.to - piece.from), font, colors.text);
        }
    }
}
