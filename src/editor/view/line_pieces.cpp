/*
 * Turns a line's text and attribute runs into consecutive pieces that measuring and drawing share,
 * and gives the font or item size for a piece. Both sides must get the same pieces, or text would
 * be drawn where it was not measured.
 */
#include "editor/view/line_pieces.h"

#include <algorithm>

#include "editor/view/font_cache.h"
#include "editor/view/resolution.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_state.h"

bool IsKnownRunCode(RunCode code) { return !IsAttribute(code) || std::ranges::count(kAttributeCodes, code) != 0; }

std::vector<LinePiece> SplitIntoPieces(const LineView& line) {
    std::vector<LinePiece> pieces;
    ParagraphFormat format = line.format;
    int done = 0;
    const auto addPiece = [&](int to, std::optional<AttributeRun> item = {}) {
        if (to <= done) return;
        pieces.push_back({done, to, format, item});
        done = to;
    };
    for (const AttributeRun& run : line.runs) {
        // A run at or past the end of the text covers no column, so it yields no piece.
        if (run.column >= line.Length() || !IsKnownRunCode(run.code)) continue;
        // The text so far is closed with the old format before the run changes it: in six
        // characters with a bold run at column 2, the pieces are 0 to 2 plain and 2 to 6 bold.
        addPiece(run.column);
        if (IsItem(run.code)) addPiece(run.column + 1, run);
        if (IsAttribute(run.code)) format.*AttributeField(run.code) = run.value;
    }
    addPiece(line.Length());
    return pieces;
}

Font FontOf(const ParagraphFormat& format) {
    return FindCachedFont({.font = format.font,
                           .size = format.size,
                           .bold = format.bold || format.link,
                           .italic = format.italic != 0,
                           .underline = format.underline || format.link,
                           .strikeout = format.strikeout != 0,
                           .script = format.script != kNoScript});
}

Size ItemSize(const AttributeRun& item) {
    Size points;
    if (item.code == RunCode::kPicture) {
        if (const PictureEntry* picture = doc.pictures->Find(item.value)) points = picture->points;
    } else if (item.code == RunCode::kObject) {
        // Object bounds are in screen pixels; going through points lets the size follow the
        // resolution in force.
        if (const OleObjectRecord* object = doc.objects->Find(item.value))
            points = {ScreenPixelsToPoints(object->bounds.Width()), ScreenPixelsToPoints(object->bounds.Height())};
    }
    return {PointsToDeviceWidth(std::abs(points.width)), PointsToDeviceHeight(std::abs(points.height))};
}
