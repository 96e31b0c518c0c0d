/*
 * Brings clipboard content in at the caret. The Paste command takes the first available form in a
 * fixed order and hands it to the same dispatcher that Paste Special uses, which ends in one
 * routine for each form. Those routines ask for permission to change the document themselves, so
 * they do not depend on the command having asked. Text and pictures go through a caret insertion
 * that has to be finished, while rich text is left to the RTF import and objects to the object
 * code.
 */
#include "base/bytes.h"
#include "editor/clipboard/clipboard.h"
#include "editor/clipboard/paste_formats.h"
#include "editor/input/keyboard.h"
#include "editor/objects/object_commands.h"
#include "editor/view/resolution.h"
#include "editor/window/gates.h"
#include "platform/clipboard.h"
#include "shell/frame.h"
#include "shell/frame_timers.h"
#include "transfer/rtf/import_rtf.h"
#include "transfer/unheld_characters.h"

bool IsOnClipboard(PasteFormat format) {
    switch (format) {
        case PasteFormat::kRichText: return IsClipboardFormatAvailable(ClipboardFormat::kRichText);
        case PasteFormat::kText: return IsClipboardFormatAvailable(ClipboardFormat::kText);
        case PasteFormat::kObject: return CanPasteObject();
        case PasteFormat::kBitmap: return IsClipboardFormatAvailable(ClipboardFormat::kBitmap);
    }
    return false;
}

void PasteAs(PasteFormat format) {
    const BusyScope busy;
    switch (format) {
        case PasteFormat::kRichText: return PasteRichText(GetClipboardRichText()).ReportPaste();
        case PasteFormat::kText: return PastePlainText();
        case PasteFormat::kObject: return PasteClipboardObject();
        case PasteFormat::kBitmap: return PasteBitmap(GetClipboardBitmap());
    }
}

bool PrepareClipboardCommand() {
    if (!MayChangeDocument()) return false;
    StopChangeTimers();
    return true;
}

void PasteFromClipboard() {
    using enum PasteFormat;
    if (!hwndCurDoc) return;
    for (const PasteFormat format : {kRichText, kText, kObject, kBitmap}) {
        if (!IsOnClipboard(format)) continue;
        if (format == kText && CanPasteObjectLink()) continue;  // the text is only the name of a copied file
        // Leaving before the deletion below keeps the selection when a report design refuses the
        // form.
        if (doc.fReportDesign && (format == kObject || format == kBitmap)) return;
        // When OnDeleteKey returns false nothing is pasted, and no later form is tried either way.
        if (!HasSelection() || OnDeleteKey()) PasteAs(format);
        return;
    }
}

void PasteText(std::string_view text) {
    if (!PrepareClipboardCommand()) return;
    CaretInsertion insertion(CaretPosition());
    insertion.AddText(UpToNul(text));
    insertion.Finish();
}

void PastePlainText() {
    if (!PrepareClipboardCommand()) return;
    UnheldCharacters unheld;
    size_t count = 0;
    CaretInsertion insertion(CaretPosition());
    insertion.AddText(GetClipboardText(count));
    insertion.Finish();
    // The count is set during GetClipboardText, so it is added after that call, and the report
    // waits for the finished insertion.
    unheld.Add(count);
    unheld.ReportPaste();
}

UnheldCharacters PasteRichText(std::string_view rtf) {
    if (!PrepareClipboardCommand()) return {};
    return InsertRtf(rtf, CaretPosition(), InsertionKind::kPaste);
}

void PasteBitmap(const Bitmap& bitmap) {
    if (!bitmap || !PrepareClipboardCommand()) return;
    const Size pixels = bitmap.GetSize();
    CaretInsertion insertion(CaretPosition());
    insertion.AddPicture(
        {.bitmap = bitmap, .points = {ScreenPixelsToPoints(pixels.width), ScreenPixelsToPoints(pixels.height)}});
    insertion.Finish();
}

void PasteClipboardObject() {
    if (PrepareClipboardCommand() && !doc.fReportDesign) PasteOleObject();
}
