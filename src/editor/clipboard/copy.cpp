/*
 * Puts the selection on the clipboard and, for Cut, deletes it afterwards. The content is
 * classified first: an object or picture that is marked in the document state, or that fills a
 * one-column selection, goes as itself, and other selections go as text. The answer of the copy
 * step decides whether the deletion may run. The marks of a clicked item are needed for the
 * classification, so they are cleared last, with a repaint.
 */
#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/strings.h"
#include "editor/input/keyboard.h"
#include "editor/objects/object_commands.h"
#include "editor/view/view.h"
#include "platform/clipboard.h"
#include "shell/commands.h"
#include "shell/dialog_kit.h"
#include "shell/frame.h"
#include "store/lines/line_store.h"
#include "transfer/rtf/export_rtf.h"

namespace {

// What Cut and Copy work on.
struct Source {
    const PictureEntry* picture = nullptr;
    const OleObjectRecord* object = nullptr;
};

// The item that was clicked, or the one that the selection consists of.
Source DetectSelectedItem(const TextSpan& selection) {
    if (doc.fObjectSelected) return {.object = doc.objects->Find(doc.nSelectedObject)};
    if (doc.fPictureSelected) return {.picture = doc.pictures->Find(doc.nSelectedPicture)};
    // An embedded item takes up one column of its line, so only a selection such as columns 4 to 5
    // of one line can consist of it.
    if (!selection.IsWithinLine() || selection.last.column != selection.first.column + 1) return {};
    for (const AttributeRun& run : ViewLine(selection.first.line).runs) {
        if (run.column != selection.first.column) continue;
        if (run.code == RunCode::kObject) return {.object = doc.objects->Find(run.value)};
        if (run.code == RunCode::kPicture) return {.picture = doc.pictures->Find(run.value)};
    }
    return {};
}

std::string PlainText(const TextSpan& span) {
    std::string text;
    for (int index = span.first.line; index <= span.last.line; ++index) {
        const LineView line = ViewLine(index);
        std::string_view part = line.text;
        // The end is cut before the start, since both columns count from the start of the line.
        // For columns 2 to 5 of "abcdefg" this leaves "abcde", then "cde".
        if (index == span.last.line) part = part.substr(0, span.last.column);
        if (index == span.first.line) part.remove_prefix(std::min<size_t>(span.first.column, part.size()));
        text += part;
        // A span that ends where a line begins has its last line end already.
        const bool takesLine = index < span.last.line || (index > span.first.line && span.last.column > 0);
        // Soft-wrapped lines add no line end, so a wrapped paragraph comes out as one line.
        if (takesLine && !(line.format.flags & kSoftWrap)) text += "\r\n";
    }
    return text;
}

// False when nothing was put on the clipboard.
bool CopySelection() {
    const TextSpan selection = GetOrderedSelection();
    const auto [picture, object] = DetectSelectedItem(selection);
    if (object) {
        CopyObject(*object);
    } else if (picture && picture->bitmap) {
        SetClipboard({.bitmap = picture->bitmap});
    } else if (picture) {
        ShowMessage(strings::kPictureNotCopied, MB_OKCANCEL);
        return false;
    } else if (selection.IsEmpty()) {
        return false;
    } else {
        SetClipboard({.text = PlainText(selection), .richText = CopyRangeAsRtf(selection)});
    }
    return true;
}

}  // namespace

void CutOrCopySelection(int command) {
    if (!hwndCurDoc) return;
    const BusyScope busy;
    if (CopySelection() && command == cmd::kCut) OnDeleteKey();
    if (!doc.fPictureSelected && !doc.fObjectSelected) return;
    doc.fPictureSelected = doc.fObjectSelected = false;
    InvalidateDocumentView();
}
