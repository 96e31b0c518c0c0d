#include "editor/clipboard/undelete.h"

#include <utility>

#include "editor/input/reflow.h"
#include "shell/frame.h"
#include "store/lines/line_store.h"
#include "transfer/rtf/export_rtf.h"
#include "transfer/rtf/import_rtf.h"

namespace {

// The deletion wraps its paragraph anew, so the place is kept as if the paragraph were one long line.
TextPosition Unwrapped(TextPosition position) {
    for (const int first = ParagraphStart(position.line); position.line > first;)
        position.column += GetLineLength(--position.line);
    return position;
}

TextPosition Wrapped(TextPosition position) {
    while (position.column > GetLineLength(position.line) && GetLineFlags(position.line) & kSoftWrap)
        position.column -= GetLineLength(position.line++);
    return position;
}

}  // namespace

bool HasUndeleteSnapshot(Window window) { return doc.undelete.owner == window && !doc.undelete.text.empty(); }

void TakeUndeleteSnapshot(Window window) {
    const BusyScope busy;
    const TextSpan selection = GetOrderedSelection();
    const TextPosition place = Unwrapped(selection.first);
    // The deletion keeps the bookmark of the first line, or else takes that of the last.
    const bool moved = !selection.IsWithinLine() && ViewLine(selection.first.line).bookmark.empty();
    const std::string lastBookmark(moved ? ViewLine(selection.last.line).bookmark : "");
    doc.undelete = {window, place.line, place.column, CopyRangeAsRtf(selection), lastBookmark};
}

void RestoreUndeleteSnapshot(Window window) {
    if (!HasUndeleteSnapshot(window)) return;
    const BusyScope busy;
    const UndeleteSnapshot snapshot = std::exchange(doc.undelete, {});
    InsertRtf(snapshot.text, Wrapped({snapshot.line, snapshot.column}), InsertionKind::kUndelete,
              snapshot.movedBookmark);
}
