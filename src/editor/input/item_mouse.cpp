/*
 * Finds the picture or object under the pointer from the rectangle kept with each one, then picks
 * its cursor, selects it or stores its new size. A hit carries the run, its anchor and any handle,
 * so the later steps need no second search. ResizeItem finishes an edit but begins none, so the
 * caller must have the right to change the document first.
 */
#include "editor/input/item_mouse.h"

#include <algorithm>

#include "base/text.h"
#include "editor/input/editing.h"
#include "editor/view/resolution.h"
#include "editor/view/view.h"
#include "store/lines/line_store.h"

namespace {

std::optional<Rect> DrawnRect(const AttributeRun& run) {
    if (run.code == RunCode::kPicture)
        if (const PictureEntry* picture = doc.pictures->Find(run.value)) return picture->drawn;
    if (run.code == RunCode::kObject)
        if (const OleObjectRecord* object = doc.objects->Find(run.value)) return object->position;
    return {};
}

// A new item stays new when it is resized; the state would otherwise no longer tell that it is
// new.
void NoteChange(ItemState& state) {
    if (state != ItemState::kNew) state = ItemState::kChanged;
}

}  // namespace

std::optional<ItemHit> ItemFromPoint(Point point) {
    // The handles come first: they reach into the neighbouring lines and items.
    const std::optional<Rect> selected = doc.wEditState == EditState::kReadOnly ? std::nullopt : SelectedItemRect();
    const std::optional<ItemHandle> handle = selected ? HandleAt(*selected, point) : std::nullopt;
    // SelectItem left the caret at the selected item's anchor, so a handle leads to the caret's
    // line, even where the pointer is over a neighbouring one.
    const int index = handle ? doc.wCaretLine : LineFromY(point.y);
    for (const AttributeRun& run : ViewLine(index).runs) {
        const std::optional<Rect> rect = DrawnRect(run);
        if (rect && (handle ? rect == selected : rect->Inflated(kHandleReach, kHandleReach).Contains(point)))
            return ItemHit{run, {index, run.column}, *rect, handle};
    }
    return {};
}

Cursor CursorOver(const ItemHit& hit) {
    if (!hit.handle) return Cursor::kArrow;
    if (!hit.handle->IsCorner()) return hit.handle->dx != 0 ? Cursor::kSizeWE : Cursor::kSizeNS;
    return hit.handle->dx == hit.handle->dy ? Cursor::kSizeNWSE : Cursor::kSizeNESW;
}

void SelectItem(const ItemHit& hit) {
    MoveCaretTo(hit.anchor);
    doc.fPictureSelected = hit.item.code == RunCode::kPicture;
    doc.fObjectSelected = !doc.fPictureSelected;
    (doc.fPictureSelected ? doc.nSelectedPicture : doc.nSelectedObject) = hit.item.value;
}

void ResizeItem(const AttributeRun& item, const Rect& rect) {
    if (item.code == RunCode::kPicture) {
        if (PictureEntry* picture = doc.pictures->Find(item.value)) {
            // At least one point each way, so a frame dragged to nothing leaves no size of zero.
            picture->points = {std::max(DevicePixelsToPointsX(rect.Width()), 1),
                               std::max(DevicePixelsToPointsY(rect.Height()), 1)};
            NoteChange(picture->state);
        }
    } else if (OleObjectRecord* object = doc.objects->Find(item.value)) {
        // Objects are kept in screen units: with wDpiX at twice kScreenDpi, a frame 300 pixels
        // wide is stored as 150.
        object->bounds = {0, 0, MulDiv(rect.Width(), kScreenDpi, wDpiX), MulDiv(rect.Height(), kScreenDpi, wDpiY)};
        NoteChange(object->state);
    }
    FinishEdit();
}
