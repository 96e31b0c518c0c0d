#include "editor/clipboard/undelete.h"

#include <utility>

#include "shell/frame.h"
#include "store/lines/document_state.h"
#include "transfer/rtf/export_rtf.h"
#include "transfer/rtf/import_rtf.h"

bool HasUndeleteSnapshot(Window window) { return doc.undelete.owner == window && !doc.undelete.text.empty(); }

void TakeUndeleteSnapshot(Window window) {
    const BusyScope busy;
    const TextSpan selection = GetOrderedSelection();
    doc.undelete = {window, selection.first.line, selection.first.column, CopyRangeAsRtf(selection)};
}

void RestoreUndeleteSnapshot(Window window) {
    if (!HasUndeleteSnapshot(window)) return;
    const BusyScope busy;
    const UndeleteSnapshot snapshot = std::exchange(doc.undelete, {});
    InsertRtf(snapshot.text, {snapshot.line, snapshot.column}, InsertionKind::kUndelete);
}
