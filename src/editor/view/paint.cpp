/*
 * Repaints the current document window. Each visible line that comes near the update area is first
 * rid of runs that cannot be drawn, then painted with its search hits, page break and end mark;
 * the selection is inverted on top at the end. drawnHighlight remembers what the window was last
 * taken to show as selected, and a difference from the current selection invalidates the view.
 */
#include "editor/view/paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "editor/view/item_handles.h"
#include "editor/view/line_layout.h"
#include "editor/view/line_pieces.h"
#include "editor/view/scrolling.h"
#include "editor/view/strings.h"
#include "editor/view/view.h"
#include "platform/window.h"
#include "shell/activity_log.h"
#include "shell/colors.h"
#include "store/lines/attribute_runs.h"
#include "store/lines/document_reset.h"
#include "store/lines/line_store.h"

namespace {

constexpr int kEndMarkGap = 2;
constexpr int kEndMarkLength = 20;
constexpr Pen kEndMarkPen{kBlack, 2};

// What a window shows as selected.
struct Highlight {
    Window window;
    TextSpan span;
    int picture = -1, object = -1;
    bool operator==(const Highlight&) const = default;
};

Highlight drawnHighlight;

Highlight CurrentHighlight() {
    return {hwndCurDoc, HasSelection() ? GetOrderedSelection() : TextSpan{},
            doc.fPictureSelected ? doc.nSelectedPicture : -1, doc.fObjectSelected ? doc.nSelectedObject : -1};
}

bool IsDamaged(const AttributeRun& run) {
    return !IsKnownRunCode(run.code) || (run.code == RunCode::kObject && !doc.objects->Find(run.value));
}

// Takes out, and logs, the runs that cannot be drawn. Returns the message for the user, if one is due.
std::string RepairLine(int index) {
    if (std::ranges::none_of(ViewLine(index).runs, IsDamaged)) return {};
    std::string warning;
    const LockedLine line = LockLine(index);
    for (auto run = line->runs.begin(); (run = std::find_if(run, line->runs.end(), IsDamaged)) != line->runs.end();) {
        const int code = static_cast<int>(run->code);
        const bool object = run->code == RunCode::kObject;
        // erase returns the run after the erased one, so the search goes on from there without
        // skipping a run.
        run = line->runs.erase(run);
        if (object) {
            // The end marker right behind a lost object goes with it, as it would have nothing
            // left to close.
            if (run != line->runs.end() && run->code == RunCode::kItemEnd) run = line->runs.erase(run);
            WriteActivityLog(strings::kBadObject + PathText(doc.szDocPath));
        } else {
            WriteActivityLog(fmt::format(strings::kFormatCodeLog, strings::kFormatCodesError,
                                         strings::kUnknownFormatCode, code, PathText(doc.szDocPath)));
            // Each unknown code is logged, but a later one replaces this message, so the user is
            // told of the last. A lost object is logged without a message.
            warning =
                fmt::format(strings::kFormatCodeMessage, strings::kFormatCodesError, strings::kUnknownFormatCode, code);
        }
    }
    NormalizeRuns(*line);
    return warning;
}

std::vector<ColorOverride> HitColorsOf(int index) {
    std::vector<ColorOverride> overrides;
    if (!doc.header.fHighlightHits) return overrides;
    // One number holds both colours: with a kColorCount of 16, the value 35 would mean entry 3 for
    // the text and entry 2 for the background.
    const Color text = rgColorTable[doc.header.bHitColors % kColorCount].color;
    const Color background = rgColorTable[doc.header.bHitColors / kColorCount].color;
    for (const HitHighlight& hit : doc.rgHitHighlights)
        if (hit.line == index) overrides.push_back({hit.column, hit.column + hit.length, text, background});
    return overrides;
}

void PaintLine(Surface& surface, int index, const Rect& band) {
    const LineView line = ViewLine(index);
    const int origin = GetLineStartX(line, IsContinuationLine(index));
    DrawLineRuns(surface, {origin - doc.nHScroll, band.top}, line, origin, HitColorsOf(index));

    if (line.format.flags & (kHardPageBreak | kComputedPageBreak)) {
        const LineStyle style = line.format.flags & kHardPageBreak ? LineStyle::kDashDotDot : LineStyle::kDot;
        surface.DrawLine({band.left + 1, band.bottom - 1}, {band.right, band.bottom - 1}, {kBlack, 1, style});
    }
    if (index == doc.wLastLine) {
        const int y = band.bottom + kEndMarkGap;
        surface.DrawLine({1 - doc.nHScroll, y}, {kEndMarkLength - doc.nHScroll, y}, kEndMarkPen);
    }
}

void PaintSelection(Surface& surface) {
    // Inverting twice restores the pixels, so this must run once, on freshly painted lines.
    // Drawing the lines also brings the selected item's rectangle up to date, which the handles
    // need.
    for (const Rect& rect : GetSelectionRects()) surface.InvertRect(rect);
    if (const std::optional<Rect> item = SelectedItemRect())
        for (const ItemHandle handle : kItemHandles) surface.InvertRect(HandleRect(*item, handle));
}

// A selection of the user's making supersedes the marks of the last search.
void DropHitsUnderSelection() {
    // A forward or empty selection within one line keeps the marks; one that spans lines or runs
    // backwards drops them.
    const TextSpan span = GetOrderedSelection();
    if (doc.rgHitHighlights.empty() || (span.first.line == span.last.line && SelectionAnchor() <= SelectionEnd()))
        return;
    ResetHitHighlights();
    InvalidateDocumentView();
}

}  // namespace

void PaintDocumentWindow(const Rect& update) {
    ScrollToLine(doc.wTopLine);  // the document may have shrunk
    DropHitsUnderSelection();

    Surface surface(hwndCurDoc);
    surface.FillRect(update, kWhite);
    for (const auto& [index, band] : GetVisibleLines()) {
        // Glyphs and the end mark reach a little beyond their line.
        if (!band.Inflated(0, band.Height() + kEndMarkGap).Intersects(update)) continue;
        // Repair comes before painting, which reads the line anew. The warning is posted, so it
        // waits in the queue instead of interrupting the painting.
        if (std::string warning = RepairLine(index); !warning.empty())
            PostMessage(hwndCurDoc, {.id = WM_SHOWWARNING, .text = std::move(warning)});
        PaintLine(surface, index, band);
    }
    PaintSelection(surface);

    // A partial repaint may leave an old highlight outside the update area, so only a full one
    // counts as showing the current selection. Otherwise the next call compares with the older
    // state and invalidates the view if they differ.
    if (update == GetClientRect(hwndCurDoc)) drawnHighlight = CurrentHighlight();
    UpdateSelectionHighlight();
    UpdateVerticalScrollRange();
    UpdateHorizontalScrollRange();
}

void UpdateSelectionHighlight() {
    // exchange stores the present selection and hands back the former one, so a change asks for
    // one repaint, not for one at every later call.
    if (std::exchange(drawnHighlight, CurrentHighlight()) != CurrentHighlight()) InvalidateDocumentView();
}
